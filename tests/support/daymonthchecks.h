#pragma once
#include "archive/window/daymonthwindow.h"
#include "testenv.h"

#include "platform/report.h"

#include <QLineEdit>

#include <initializer_list>
#include <utility>

// Checks of what the subscriptions and entries windows share through their
// day-and-month base, run by each window's test with its own tag.
namespace daymonthchecks {

// The member picker opens with `tag`; picking a member fills the member's
// five boxes (trimmed) and leaves `untouched`, and the record position, as
// they were.
void memberPickerFills(TestEnv &env, DayMonthWindow *w, const QString &tag, QLineEdit *untouched);

// The control named `control` exists and its hint sentence is `hint`.
void hintIs(DayMonthWindow *w, const QString &control, const QString &hint);

// The two-copy form: each named text object stands at its top (mm), and a
// dashed cut line runs across the page at `cutY`.
void formTops(const report::Page &p, std::initializer_list<std::pair<const char *, qreal>> tops, qreal cutY);

}  // namespace daymonthchecks
