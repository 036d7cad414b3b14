/*
 * Holds the rtl text, number and date helpers: 1-based substring cuts clamped to the text,
 * trimming of codes up to 32, ASCII-only upper-casing, and number and date reading and writing
 * with the decimal comma and day/month/year dates. Amount texts pass through one chain: StrToFloat
 * reads the text, Rounder adds a half and floors, FloatToStr writes it with a comma, and
 * PadDecimals completes the decimals. Dates and whole numbers can be read from QString or from raw
 * single-byte text. The byte readers scan by hand, and IntOfBytes hands anything that is not plain
 * digits to StrToInt.
 */
#include "routines.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace rtl {

QString LeftStr(const QString &s, std::uint16_t count) { return s.left(std::min<qsizetype>(count, s.size())); }

QString RightStr(const QString &s, std::uint16_t count) {
    const qsizetype n = std::min<qsizetype>(count, s.size());
    return s.right(n);
}

QString MidStr(const QString &s, std::uint16_t start, std::uint16_t count) {
    // Start 0 and start 1 both mean the first character, so MidStr("abcd", 2, 2) takes from index
    // 1 and gives "bc". A start past the end or a zero count gives an empty text.
    const qsizetype from = start == 0 ? 0 : start - 1;
    if (from >= s.size() || count == 0)
        return {};
    return s.mid(from, count);
}

// Only ASCII digits pass, so a sign, comma or blank fails, while an empty text passes.
bool IsStrANumber(const QString &s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

namespace {
// `n` characters, each its code through `at(i)`.
template <class At>
QDate dateOf(qsizetype n, At at) {
    // Day and month of one or two digits and a four-digit year, joined by
    // "/", with blanks around allowed. By hand: lists convert a date per
    // record, tens of thousands of times.
    const auto space = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype i = 0;
    while (i < n && space(at(i)))
        ++i;
    while (n > i && space(at(n - 1)))
        --n;
    // Reads from `least` to `most` digits and stops at the first non-digit or at `most`. With
    // "123/…" the day takes "12", and then slash() fails on "3".
    const auto number = [&](int least, int most, int &value) {
        int digits = 0;
        value = 0;
        while (i < n && digits < most && at(i) >= u'0' && at(i) <= u'9') {
            value = value * 10 + (at(i) - u'0');
            ++i;
            ++digits;
        }
        return digits >= least;
    };
    const auto slash = [&] { return i < n && at(i++) == u'/'; };
    int day = 0, month = 0, year = 0;
    // The i != n test rejects any text left after the year, so a five-digit year fails as well as
    // a one-digit day that is longer than two digits.
    if (!number(1, 2, day) || !slash() || !number(1, 2, month) || !slash() || !number(4, 4, year) || i != n)
        return {};
    // Out-of-range parts such as month 13 or day 31 in a 30-day month give an invalid QDate, which
    // IsDate reports as false.
    return QDate(year, month, day);
}
}  // namespace

QDate StrToDate(const QString &s) {
    return dateOf(s.size(), [&s](qsizetype i) { return char16_t(s.at(i).unicode()); });
}

QDate DateOfBytes(std::string_view bytes) {
    // Each byte maps to its code 0–255, so only the ASCII digits, slash and blanks can match.
    return dateOf(qsizetype(bytes.size()),
                  [bytes](qsizetype i) { return char16_t(static_cast<unsigned char>(bytes[std::size_t(i)])); });
}

bool IsDate(const QString &s) { return StrToDate(s).isValid(); }

// f is 10^digits, and digits of zero or less give f = 1. With 2.675 and two digits: 267.5 + 0.5,
// floored to 268, gives 2.68. Negative halves move up: -1.235 gives -123.5 + 0.5 = -123, so the
// result is -1.23.
double Rounder(double value, int digits) {
    double f = 1;
    for (int i = 0; i < digits; ++i)
        f *= 10;
    // Extended precision until the integer part is taken: plain double gives
    // wrong answers on values such as 2.675 with two decimals.
    const long double x = static_cast<long double>(value) * static_cast<long double>(f) + 0.5L;
    return static_cast<double>(std::floor(x)) / f;
}

// Completes a comma text without rounding it: "12" becomes "12,00", "12,5" becomes "12,50", ",5"
// becomes "0,5" and then "0,50", and "12," becomes "12,00".
QString PadDecimals(const QString &text) {
    QString t = text;
    if (!t.contains(QLatin1Char(',')))
        t += QStringLiteral(",00");
    if (Trim(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (t.startsWith(QLatin1Char(',')))
        t = QLatin1Char('0') + Trim(t);
    if (t.endsWith(QLatin1Char(',')))
        t = Trim(t) + QStringLiteral("00");
    // Adds one zero only when exactly one ASCII digit follows the comma.
    if (t.size() >= 2 && t.at(t.size() - 2) == QLatin1Char(',') && t.back().isDigit() && t.back().unicode() < 128)
        t = Trim(t) + QLatin1Char('0');
    return t;
}

std::vector<int> StringGridOrder(const std::vector<QString> &texts) {
    // Folded once per text, not once per comparison.
    std::vector<QString> keys;
    keys.reserve(texts.size());
    for (const QString &t : texts)
        keys.push_back(t.toCaseFolded());
    std::vector<int> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // A stable sort, so texts that compare equal after folding keep their input order. order[k] is
    // the index of the text that goes to position k.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return QString::localeAwareCompare(keys[std::size_t(a)], keys[std::size_t(b)]) < 0;
    });
    return order;
}

QString TrimLeft(const QString &s) {
    qsizetype i = 0;
    // Codes up to 32 cover the space and all C0 controls, while a non-breaking space (160) is
    // kept.
    while (i < s.size() && s.at(i).unicode() <= 32)
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString &s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).unicode() <= 32)
        --n;
    return s.left(n);
}

QString Trim(const QString &s) { return TrimRight(TrimLeft(s)); }

QString UpperCase(const QString &s) {
    QString out = s;
    for (QChar &c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

QString DisplayUpperCase(const QString &s) { return s.toUpper(); }

// Zero, negative zero included, gives "0". 'g' may give an exponent, so 1e20 becomes "1e+20" and
// 2.5 becomes "2,5".
QString FloatToStr(double v) {
    if (v == 0)
        return QStringLiteral("0");
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

std::optional<double> StrToFloat(const QString &s) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    QString t = s;
    // Only spaces are stripped here, not tabs or other controls as Trim strips them.
    while (!t.isEmpty() && t.front() == QLatin1Char(' '))
        t.remove(0, 1);
    while (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.chop(1);
    // Most amounts are plain: read without the pattern.
    if (const auto plain = PlainDecimal(t.constData(), std::size_t(t.size())))
        return plain;
    // Reached for exponents or for more than 15 digits. A trailing comma such as "12," is
    // accepted, and its dot is chopped after the replacement.
    if (!re.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Results that are not finite, such as those of huge exponents, count as unreadable.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> StrToInt(const QString &s) {
    bool ok = false;
    // Text out of int range fails, and the result is nullopt.
    const int v = Trim(s).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<int> IntOfBytes(std::string_view bytes) {
    // Plain digits are read by hand, as a scan reads one per record; any
    // other text goes the way StrToInt reads it.
    std::size_t i = 0, n = bytes.size();
    const auto blank = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]) <= 32; };
    while (i < n && blank(i))
        ++i;
    while (n > i && blank(n - 1))
        --n;
    const bool negative = i < n && bytes[i] == '-';
    if (i < n && (bytes[i] == '-' || bytes[i] == '+'))
        ++i;
    // Nine digits at most fit in an int whatever their value. An empty text, a lone sign or longer
    // digit runs go to StrToInt with the untrimmed bytes, which StrToInt trims itself.
    if (i == n || n - i > 9)
        return StrToInt(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
    int v = 0;
    for (; i < n; ++i) {
        // Any non-digit, such as in "12a" or "+-5", sends the whole text to StrToInt.
        if (bytes[i] < '0' || bytes[i] > '9')
            return StrToInt(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
        v = v * 10 + (bytes[i] - '0');
    }
    return negative ? -v : v;
}

// Day and month always take two digits, a form that StrToDate reads back.
QString DateToStr(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString TimeToStr(const QTime &t) { return t.toString(QStringLiteral("hh:mm")); }

QString AmountText(const QString &fieldText, int digits) {
    if (Trim(fieldText).isEmpty())
        return QStringLiteral("0,00");
    const auto v = StrToFloat(fieldText);
    if (!v)
        return QStringLiteral("0,00");
    // Example with the default four digits: "3,14159" gives 3.1416 and then "3,1416", and "7"
    // gives "7,00".
    return PadDecimals(FloatToStr(Rounder(*v, digits)));
}

QString AmountOf(double value, int digits) { return PadDecimals(FloatToStr(Rounder(value, digits))); }

const QStringList &MonthNames() {
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

// The match is exact and case-sensitive, so "gennaio" gives -1 + 1 = 0.
int MonthNumber(const QString &name) { return MonthNames().indexOf(name) + 1; }

}  // namespace rtl
