#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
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
// A plain decimal (an optional sign, digits, at most one comma; 1 to 15
// digits in all) read exactly as StrToFloat reads it: the digits and the
// power of ten are exact doubles, so their quotient is the correctly
// rounded value. nullopt for any other text, which StrToFloat may still
// read ("1e3", more digits). `Char` is char (stored bytes) or QChar.
template <class Char>
std::optional<double> PlainDecimal(const Char *s, std::size_t n) {
    const auto code = [](Char c) {
        if constexpr (std::is_same_v<Char, QChar>)
            return int(c.unicode());
        else
            return int(static_cast<unsigned char>(c));
    };
    std::size_t i = 0;
    const bool negative = n > 0 && code(s[0]) == '-';
    if (n > 0 && (code(s[0]) == '-' || code(s[0]) == '+'))
        ++i;
    std::uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    bool comma = false;
    for (; i < n; ++i) {
        const int c = code(s[i]);
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return std::nullopt;
            mantissa = mantissa * 10 + std::uint64_t(c - '0');
            decimals += comma ? 1 : 0;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = double(mantissa) / kPowers[decimals];
    return negative ? -v : v;
}
// Whole numbers (blanks around allowed, optional sign).
std::optional<int> StrToInt(const QString &s);
// The same read from single-byte text (stored Windows-1252 bytes).
std::optional<int> IntOfBytes(std::string_view bytes);

// "dd/mm/yyyy".
QString DateToStr(const QDate &d);
// Reads "d/m/yyyy" or "dd/mm/yyyy"; an invalid date when it is not one.
QDate StrToDate(const QString &s);
// The same read from single-byte text (stored Windows-1252 bytes).
QDate DateOfBytes(std::string_view bytes);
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
