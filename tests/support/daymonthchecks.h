#pragma once
#include "archive/daymonthwindow.h"
#include "testenv.h"

#include <QLineEdit>

// Checks of what the subscriptions and entries windows share through their
// day-and-month base, run by each window's test with its own tag.
namespace daymonthchecks {

// The member picker opens with `tag`; picking a member fills the member's
// five boxes (trimmed) and leaves `untouched`, and the record position, as
// they were.
void memberPickerFills(TestEnv &env, DayMonthWindow *w, const QString &tag, QLineEdit *untouched);

}  // namespace daymonthchecks
