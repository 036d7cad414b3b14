#include "documenttotals.h"

#include "common/routines.h"

namespace documents {
namespace {

const QString kZero = QStringLiteral("0,00");

// Empty counts as 0; nullopt for a text that is not a number.
std::optional<double> valueOf(const QString &text) {
    const QString t = rtl::Trim(text);
    if (t.isEmpty())
        return 0.0;
    return rtl::StrToFloat(t);
}

// A computed value shown as text, then read back and rounded: the shown
// total goes through the number-to-text conversion (15 significant digits)
// before it is rounded to the cent.
QString shownTotal(double value) {
    const auto asShown = rtl::StrToFloat(rtl::FloatToStr(value));
    return rtl::AmountOf(asShown.value_or(value), 2);
}

}  // namespace

Totals compute(const AmountInputs &in) {
    Totals t;
    t.acconti = rtl::Trim(in.acconti).isEmpty() ? kZero : in.acconti;
    double sum = 0;
    bool ok = true;
    for (const QString &line : in.lines) {
        const auto v = valueOf(line);
        ok = ok && v.has_value();
        sum += v.value_or(0);
    }
    const auto acconti = valueOf(t.acconti);
    const auto tassa = valueOf(in.tassa);
    if (!ok || !acconti || !tassa) {
        t.totCorrispettivi = t.tassa = t.totale = kZero;
        t.converted = false;
        return t;
    }
    t.totCorrispettivi = shownTotal(sum);
    t.tassa = rtl::Trim(in.tassa).isEmpty() ? kZero : rtl::AmountOf(*tassa, 2);
    // From the unrounded parts, so it may differ by a cent from the shown ones.
    t.totale = shownTotal(sum + *tassa - *acconti);
    return t;
}

QString lineAmountOnExit(const QString &text) {
    if (rtl::Trim(text).isEmpty())
        return QString();
    return rtl::AmountText(text, 4);
}

QString amountOnExit(const QString &text) { return rtl::AmountText(text, 4); }

std::optional<AmountField> firstUnreadable(const AmountInputs &in) {
    for (int i = 0; i < kLines; ++i)
        if (!valueOf(in.lines[std::size_t(i)]))
            return AmountField{AmountField::Line, i + 1};
    if (!valueOf(in.acconti))
        return AmountField{AmountField::Acconti};
    if (!valueOf(in.tassa))
        return AmountField{AmountField::Tassa};
    return std::nullopt;
}

AmountInputs normalised(const AmountInputs &in) {
    AmountInputs out;
    for (int i = 0; i < kLines; ++i)
        out.lines[std::size_t(i)] = lineAmountOnExit(in.lines[std::size_t(i)]);
    out.acconti = amountOnExit(in.acconti);
    out.tassa = amountOnExit(in.tassa);
    return out;
}

}  // namespace documents
