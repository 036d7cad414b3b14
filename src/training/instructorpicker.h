#pragma once
#include "archive/window/pickers.h"
#include "archive/store/record.h"

#include <QString>
#include <optional>

// What the windows that pick instructors write (targets of
// pickers::instructor() under their caller tags): the instructor's name,
// appended to a list of instructors or put in place of one.
namespace instructorpicker {

// Surname + " " + first name, each trimmed (an empty first name leaves
// the blank).
QString name(const rec::Record &instructor);

// The list with the instructor appended: the name alone into an empty
// list, otherwise after ", ". Nullopt when the result would not fit in
// `width` characters, so a stored list is never cut short.
std::optional<QString> appended(const QString &list, const rec::Record &instructor, int width);

// A courses-style target: appends the name to the control's text, or, when
// the field could not hold it, leaves the control as it is and warns.
void appendInto(QWidget *control, const rec::Record &instructor, int width);
// A training-sheet-style target: the name replaces the control's text.
void replaceIn(QWidget *control, const rec::Record &instructor);

// The warning of a list that cannot take one more name.
QString fullListWarning(const QString &name, int width);

}  // namespace instructorpicker
