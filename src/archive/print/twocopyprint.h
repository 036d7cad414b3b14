#pragma once
#include "archive/print/recordsheet.h"
#include "platform/report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Forms printed twice on one A4 portrait page, one copy above the other:
// the upper copy for the member, the lower one kept by the sports facility.
// Each copy has a title band, one framed row per value (caption at the
// left, value memo at the right), a signature caption with its line and a
// copy label; a cut line runs between the copies and a footer carries the
// moment of printing. The values come from the controls of the archive
// window on screen, named in the rows, so what is on screen prints, saved
// or not.
//
// An area describes its form once, e.g.
//   Form f;
//   f.title = "SCHEDA INGRESSO IN PALESTRA";
//   f.rows = {{"Data ingresso:", "txtDataRit", {"txtGiornoRit", "txtMeseRit", "lblAnnoRit"}},
//             {"Ora ingresso:", "txtOraRit", {"txtOreRit", "txtMinutiRit"}, ":"}, ...};
//   f.signatureTop = 70; f.labelTop = 74; f.cutLine = 95;
//   f.upper = {"_A", 1, "FIRMA DELL'INCARICATO:", "COPIA PER L'ISCRITTO"};
//   f.lower = {"_B", 109, "FIRMA DELL'ABBONATO:", "COPIA PER STRUTTURA SPORTIVA"};
// and its print and preview dialogs build page(f) and, at each use,
// fill() it from the window (controlsOf(window)) at the current moment.
namespace twocopy {

// A row as in the one-record sheets: caption, value memo (each copy adds
// its suffix, "txtNumRic_A"), the controls whose trimmed texts make the
// value and their separator.
using Row = sheet::Row;

// One copy: where its block starts and what its signature and label say.
struct Copy {
    QString suffix;     // added to every named object of the block
    qreal top = 0;      // the title band, mm from the printable origin
    QString signature;  // "FIRMA DELL'INCARICATO:"
    QString label;      // "COPIA PER L'ABBONATO"
};

struct Form {
    QString title;  // the title band of both copies
    QList<Row> rows;
    // Within a block, mm below the top of its title band; the rows start
    // 6 mm below it, one every 5 mm.
    qreal signatureTop = 0;  // the signature caption; its line is 9 mm lower
    qreal labelTop = 0;      // the copy label
    Copy upper, lower;
    qreal cutLine = 0;  // mm from the printable origin
};

// Object names; the per-copy ones carry the copy's suffix ("lblFirma_B").
inline const QString kTitle = QStringLiteral("lblTitolo");
inline const QString kSignature = QStringLiteral("lblFirma");
inline const QString kLabel = QStringLiteral("lblCopia");
using sheet::kFooter;

// The report "repDocumento": A4 portrait, margins of 10 mm, both copies,
// the cut line and the footer (design text "Data e ora stampa").
report::Page page(const Form &form);

// Reading a window's controls, a row's value and the footer text are the
// one-record sheets' own.
using sheet::controlsOf;
using sheet::footerText;
using sheet::Lookup;
using sheet::valueOf;
// Every value memo, row by row copy A then copy B, then the footer.
void fill(report::Page &page, const Form &form, const Lookup &lookup, const QDateTime &moment);

}  // namespace twocopy
