#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QDate>

// What the instructor lists share: the instructors file, the line of the
// search and picker, the line and rule of the contracts to renew.
namespace instructorlists {

// Surname and first name 28, fiscal code 16, category 24, preferred
// contact 14, then the note.
const resultlist::LineFormat &searchLine();
// Surname and first name 30, preferred contact 12, next expiry 10, total
// 12, instalment 12, then the contract type.
const resultlist::LineFormat &renewLine();

// Listed among the contracts to renew when the next expiry minus the days
// of warning is on or before today. A record whose expiry is not a date or
// whose warning is not a whole number is not listed.
bool isDue(const rec::View &instructor, const QDate &today);

// A sorted list of the instructors file; the caller adds names, titles,
// its line, its rule and its recall.
ResultListDialog::Config config();

}  // namespace instructorlists
