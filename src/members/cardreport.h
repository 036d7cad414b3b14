#pragma once
#include "platform/report.h"

#include <QImage>
#include <QString>

// The membership card as printed: an 86 x 54 mm card 10 mm right of and
// below the printable origin of an A4 portrait page.
namespace cardreport {

// What the card shows, taken from the card window.
struct Values {
    QString associazione, sottotitolo01, sottotitolo02, annotazioni;
    QString tesserato, attivita, numTessera, dataRil, dataScade;
    QImage foto, logo;
};

// The empty template "repTesserino": page margins 0.
report::Page page();
// Fills every object from `values`, each text trimmed.
void fill(report::Page &page, const Values &values);
// The print's top and left margins in millimetres (may be negative): the
// card moves by them from its place on the page.
void setMargins(report::Page &page, int top, int left);

}  // namespace cardreport
