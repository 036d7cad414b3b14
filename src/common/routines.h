#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The program's shared text, number and date routines. Texts are 1-based
// where positions appear; counts are 16-bit.
namespace rtl {

QString LeftStr(const QString &s, std::uint16_t count);
QString RightStr(const QString &s, std::uint16_t count);
QString MidStr(const QString &s, std::uint16_t start, std::uint16_t count);
bool IsStrANumber(const QString &s);
bool IsDate(const QString &s);
double Rounder(double value, int digits);
QString PadDecimals(const QString &text);
// The order of StringGridSort (common/stringgridsort.h) for a column held
// anywhere (a grid model): the indices of `texts` in sorted order, A to Z
// without regard to case; equal texts keep theirs.
std::vector<int> StringGridOrder(const std::vector<QString> &texts);

// Blanks and control characters (codes up to 32) off both ends.
QString Trim(const QString &s);
QString TrimLeft(const QString &s);
QString TrimRight(const QString &s);
// Upper-cases only "a" to "z"; accented letters keep their case. The rule
// of every text that is stored or compared.
QString UpperCase(const QString &s);
// Upper-cases every letter, accented ones too: for texts that are only
// shown (titles), never for stored or compared ones.
QString DisplayUpperCase(const QString &s);

// Number texts as the program writes them: general format, at most 15
// significant digits, decimal comma, no thousands separator.
QString FloatToStr(double v);
// Reads a decimal number written with the decimal comma (blanks around it
// allowed); nullopt when the text is not such a number.
std::optional<double> StrToFloat(const QString &s);
// Whole numbers (blanks around allowed, optional sign).
std::optional<int> StrToInt(const QString &s);

// "dd/mm/yyyy".
QString DateToStr(const QDate &d);
// Reads "d/m/yyyy" or "dd/mm/yyyy"; an invalid date when it is not one.
QDate StrToDate(const QString &s);
// "hh:mm".
QString TimeToStr(const QTime &t);

// The exit rule of an amount field: "0,00" for an empty or unreadable text,
// otherwise the value rounded to `digits` decimals and completed.
QString AmountText(const QString &fieldText, int digits = 4);
// A computed value as an amount text with `digits` decimals.
QString AmountOf(double value, int digits = 2);

// "Gennaio" .. "Dicembre" (index 0 .. 11).
const QStringList &MonthNames();
// 1..12 for an Italian month name, 0 when it is none.
int MonthNumber(const QString &name);

}  // namespace rtl
