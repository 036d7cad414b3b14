#pragma once
#include "archive/print/recordsheet.h"

#include <QDateTime>
#include <QWidget>

// The information sheet of one member, filled from the members window's
// controls: what is on screen is printed, saved or not.
namespace membersheet {

inline const QString kHeading = QStringLiteral("SCHEDA INFORMATIVA ISCRITTO");

const QList<sheet::Row> &rows();
// The template, not yet filled.
report::Page page();

}  // namespace membersheet

void fillMemberSheet(report::Page &page, const sheet::Lookup &controls, const QDateTime &moment);
// From the controls of the members window, by their names.
void fillMemberSheet(report::Page &page, const QWidget &membersWindow, const QDateTime &moment);
// What the print and preview dialogs do: from the members window's start-up
// instance (or the owner when there is none), at this moment.
void fillMemberSheetNow(report::Page &page, const QWidget *owner);
