#pragma once
#include "archive/print/recordsheet.h"

#include <QDateTime>
#include <QWidget>

// The information sheet of one instructor, filled from the instructors
// window's controls: what is on screen is printed, saved or not.
namespace instructorsheet {

inline const QString kHeading = QStringLiteral("SCHEDA INFORMATIVA ISTRUTTORE");

const QList<sheet::Row> &rows();
// The template, not yet filled.
report::Page page();

void fill(report::Page &page, const sheet::Lookup &controls, const QDateTime &moment);
// What the print and preview dialogs do: from the instructors window's
// start-up instance (or the owner when there is none), at this moment.
void fillNow(report::Page &page, const QWidget *owner);

}  // namespace instructorsheet
