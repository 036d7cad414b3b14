#pragma once
#include "archive/print/recordsheet.h"

#include <QDateTime>
#include <QWidget>

// The printed card of one price-list item, filled from the price-list
// window's controls: what is on screen is printed, saved or not.
namespace servicesheet {

inline const QString kHeading = QStringLiteral("TARIFFA PRODOTTO O SERVIZIO");

const QList<sheet::Row> &rows();
// The template, not yet filled.
report::Page page();

void fill(report::Page &page, const sheet::Lookup &controls, const QDateTime &moment);
// What the print dialog does: from the price-list window's start-up
// instance (or the owner when there is none), at this moment.
void fillNow(report::Page &page, const QWidget *owner);

}  // namespace servicesheet
