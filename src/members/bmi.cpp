/*
 * Computes the body-mass index from the weight and height field texts and picks a sentence for its
 * category, which depends on sex. calculate checks the weight first and then the height, and
 * returns at the first failure with a warning. Only when both checks pass does it call index,
 * indexText and sentence. The category table is scanned from top to bottom, so for each sex its
 * bounds must stay in increasing order.
 */
#include "bmi.h"

#include "common/routines.h"

#include <array>

namespace bmi {
namespace {

// One table row: an index falls in this category when it is below this row's bound for the given
// sex and not below any earlier row's bound.
struct Category {
    double manBelow;
    const char *man;
    double womanBelow;
    const char *woman;
};

// The last row has no upper bound.
constexpr std::array<Category, 9> kBounded = {{
    {17.5, "SEI ANORESSICO!", 17.5, "SEI ANORESSICA!"},
    {20.7, "SEI SOTTOPESO!", 19.1, "SEI SOTTOPESO!"},
    {26.4, "IL TUO PESO E' NELLA NORMA!", 25.8, "IL TUO PESO E' NELLA NORMA!"},
    {27.8, "SEI LEGGERMENTE SOVRAPPESO!", 27.3, "SEI LEGGERMENTE SOVRAPPESO!"},
    {31.1, "SEI SOVRAPPESO!", 32.3, "SEI SOVRAPPESO!"},
    {35, "SEI OBESO!", 35, "SEI OBESA!"},
    {40, "SEI GRAVEMENTE OBESO!", 40, "SEI GRAVEMENTE OBESA!"},
    {50, "SEI PATOLOGICAMENTE OBESO!", 50, "SEI PATOLOGICAMENTE OBESA!"},
    {60, "SEI SUPER-OBESO!", 60, "SEI SUPER-OBESA!"},
}};
constexpr const char *kGravest = "LA TUA OBESITA' E' GRAVISSIMA!";

}  // namespace

// Example: 70 kg and 175 cm give 70 / (1.75 × 1.75) = 70 / 3.0625 ≈ 22.857; calculate refuses
// heights below 1, so the division never meets zero from there.
double index(double weightKg, double heightCm) { return weightKg / ((heightCm / 100) * (heightCm / 100)); }

QString indexText(double index) { return rtl::FloatToStr(rtl::Rounder(index, 2)); }

QString sentence(double index, Sex sex) {
    for (const Category &c : kBounded) {
        const double below = sex == Sex::Man ? c.manBelow : c.womanBelow;
        // The comparison is strict: an index of exactly 17.5 goes to the second row, and a woman
        // at 26.0 passes 17.5, 19.1 and 25.8 and stops at 27.3, "leggermente sovrappeso".
        if (index < below)
            return QString::fromUtf8(sex == Sex::Man ? c.man : c.woman);
    }
    // Reached for an index of 60 or more, for either sex.
    return QString::fromUtf8(kGravest);
}

Outcome calculate(const QString &weightText, const QString &heightText, Sex sex) {
    Outcome out;
    const QString weight = rtl::Trim(weightText);
    // The fields filter keys, but a prefilled text from a stored record may
    // be anything: a text that is no number counts as not given.
    const auto w = rtl::StrToFloat(weight);
    if (!w) {
        out.warning = QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg.");
        return out;
    }
    // Weights below 1 kg, zero and negatives included, are refused; focusOnHeight is still false
    // here, so the focus goes back to the weight field.
    if (*w < 1) {
        out.warning = QStringLiteral("Attenzione: il peso non può essere uguale a zero.");
        return out;
    }
    const QString height = rtl::Trim(heightText);
    const auto h = rtl::StrToFloat(height);
    // Set before any height check, so every height failure sends the focus to the height field.
    out.focusOnHeight = true;
    if (!h) {
        out.warning = QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm.");
        return out;
    }
    // This bound also keeps index from dividing by zero.
    if (*h < 1) {
        out.warning = QStringLiteral("Attenzione: la statura non può essere uguale a zero.");
        return out;
    }
    const double i = index(*w, *h);
    // The category is decided on the unrounded i, so the shown text can reach a bound while the
    // sentence is the lower category.
    out.shown = indexText(i);
    out.sentence = sentence(i, sex);
    return out;
}

}  // namespace bmi
