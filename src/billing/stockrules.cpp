/*
 * Normalises the price list's amount and quantity texts, and computes stock value, stock changes
 * and the under-stock test, all from text. Numbers are parsed through rtl::StrToFloat, except
 * whole numbers: a regex or a byte scan reads those exactly, so large integers keep every digit.
 * The OnExit variants wrap amount and quantity for edit boxes, and change relies on wholeNumber.
 */
#include "stockrules.h"

#include "common/routines.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace stock {

namespace {

bool isWhole(const QString &trimmed) {
    // Allows an optional minus followed by digits only, with no plus sign or inner spaces; callers
    // pass trimmed text.
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+$"));
    return re.match(trimmed).hasMatch();
}

// 9.0e18 stays under the qint64 limit of about 9.22e18, so the cast cannot overflow; 1e19 goes
// through FloatToStr instead.
QString wholeText(double rounded) {
    // Beyond what a 64-bit number holds the general format is all there is.
    if (std::fabs(rounded) < 9.0e18)
        return QString::number(qint64(rounded));
    return rtl::FloatToStr(rounded);
}

}  // namespace

std::optional<QString> amount(const QString &text) {
    if (rtl::Trim(text).isEmpty())
        return QStringLiteral("0,00");
    const auto v = rtl::StrToFloat(text);
    if (!v)
        return std::nullopt;
    return rtl::PadDecimals(rtl::FloatToStr(rtl::Rounder(*v, 4)));
}

std::optional<QString> quantity(const QString &text) {
    const QString t = rtl::Trim(text);
    if (t.isEmpty())
        return QStringLiteral("0");
    // A whole number is returned exactly as typed, so "007" stays "007".
    if (isWhole(t))
        return t;
    const auto v = rtl::StrToFloat(t);
    if (!v)
        return std::nullopt;
    return wholeText(rtl::Rounder(*v, 0));
}

QString amountOnExit(const QString &text, int width) {
    const QString out = amount(text).value_or(QStringLiteral("0,00"));
    // If the normalised text is wider than the box, the raw text is returned instead. For example,
    // an amount that grows past width once ",00" is added stays as typed.
    return out.size() > width ? text : out;
}

QString quantityOnExit(const QString &text, int width) {
    const QString out = quantity(text).value_or(QStringLiteral("0"));
    return out.size() > width ? text : out;
}

std::optional<qint64> wholeNumber(const QString &text) {
    const QString t = rtl::Trim(text);
    // toLongLong fails beyond the qint64 range, for example at 20 digits, and that gives nullopt
    // rather than a rounded float.
    if (isWhole(t)) {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (ok)
            return v;
        return std::nullopt;
    }
    const auto v = rtl::StrToFloat(t);
    if (!v)
        return std::nullopt;
    const double r = rtl::Rounder(*v, 0);
    if (std::fabs(r) >= 9.0e18)
        return std::nullopt;
    return qint64(r);
}

std::optional<QString> value(const QString &cost, const QString &stock) {
    const QString c = rtl::Trim(cost).isEmpty() ? QStringLiteral("0,00") : cost;
    const QString s = rtl::Trim(stock).isEmpty() ? QStringLiteral("0") : stock;
    const auto costValue = rtl::StrToFloat(c);
    const auto stockValue = rtl::StrToFloat(s);
    if (!costValue || !stockValue)
        return std::nullopt;
    // For example, cost "2,50" and stock "4" give 10, shown as "10,00".
    return rtl::AmountOf(*costValue * *stockValue, 2);
}

ChangeResult change(const QString &stockText, const QString &quantityText, Change how) {
    const auto a = wholeNumber(rtl::Trim(stockText).isEmpty() ? QStringLiteral("0") : stockText);
    const auto b = wholeNumber(rtl::Trim(quantityText).isEmpty() ? QStringLiteral("0") : quantityText);
    if (!a || !b)
        return {ChangeResult::Unreadable, {}};
    qint64 total = 0;
    // These GCC/Clang builtins store the wrapped result and report overflow, so a sum past the
    // qint64 range is caught instead of wrapping.
    const bool overflow =
        how == Change::Add ? __builtin_add_overflow(*a, *b, &total) : __builtin_sub_overflow(*a, *b, &total);
    if (overflow)
        return {ChangeResult::TooLong, {}};
    const QString text = QString::number(total);
    // On overflow there is no text, but an over-wide result comes back with its text. For example,
    // 999999999999999 + 1 has 16 digits, which is over kQuantityWidth 15.
    if (text.size() > kQuantityWidth)
        return {ChangeResult::TooLong, text};
    return {ChangeResult::Done, text};
}

bool underStock(const QString &stockText, const QString &warningText) {
    const auto s = rtl::StrToFloat(stockText);
    const auto w = rtl::StrToFloat(warningText);
    // If either text is not a number, the card is not under stock.
    return s && w && *s <= *w;
}

std::optional<qint64> storedWhole(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // The 18-digit cap keeps v * 10 + digit below the qint64 maximum, so the loop cannot overflow.
    // A lone "-" is empty after the prefix is removed and gives nullopt.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

}  // namespace stock
