#pragma once
#include "archive/print/recordsheet.h"
#include "platform/reportrender.h"

#include <QImage>
#include <QString>

// The quote or receipt on screen as one landscape A4 page, "repDuplice",
// holding two identical copies side by side: the customer's copy at the left
// (objects ending in "_A") and the issuer's copy 140 mm further right ("_B").
// Print, preview and PDF draw this same page; the PDF variant only leaves
// the number boxes untinted and sets the bottom note a little smaller.
// Positions are millimetres from the paper's corner.
namespace documentprint {

enum class Document { Preventivo, Ricevuta };

// The empty page of a quote or a receipt, for the printer and preview or
// for the PDF file.
report::Page page(Document document, bool pdf);

// Fills both copies, customer's first, from the archive window's controls
// (their trimmed texts) and puts the logo into both. Nothing is computed:
// the totals print as the window shows them. What the user typed into the
// number, date and note memos is escaped, so it prints as typed there too.
void fill(report::Page &page, Document document, const sheet::Lookup &lookup, const QImage &logo);

// "Preventivo.pdf" or "Ricevuta.pdf", in the program folder.
QString pdfFileName(Document document);
report::PdfOptions pdfOptions(Document document);

// The archive window the document is read from: "TfrmPreventivi" or
// "TfrmRicevute".
const char *windowClass(Document document);

// How far right the issuer's copy repeats the customer's, mm.
inline constexpr qreal kCopyOffset = 140;

}  // namespace documentprint
