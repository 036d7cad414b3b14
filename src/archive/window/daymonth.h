#pragma once
#include <QString>
#include <QStringList>

// Dates entered as a day ("01" to "31"), an Italian month name chosen from
// a list and a year, as the subscriptions, entries and deadlines windows
// take them, and the "dd/mm/yyyy" text built from the three at save.
namespace daymonth {

// "01" .. "31": the day combos' list.
const QStringList &days();
// `from` .. `to` as two-digit texts (hours "00" .. "23", minutes "00" .. "59").
QStringList twoDigits(int from, int to);

// 1 .. 12 for a month name compared trimmed and lower-cased, so "MARZO"
// read from a record is March; 0 for any other text.
int monthNumber(const QString &name);
// Trimmed day + "/" + two-digit month number + "/" + trimmed year; the
// month part is empty for a text that names no month. Whether the date
// exists is the caller's check (rtl::IsDate).
QString dateText(const QString &day, const QString &month, const QString &year);

}  // namespace daymonth
