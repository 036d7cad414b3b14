#pragma once
#include <QString>

// The body-mass index as the calculator of the members window computes and
// describes it: weight in kilograms, height in centimetres.
namespace bmi {

enum class Sex { Man, Woman };

// weight / (height in metres)^2, unrounded.
double index(double weightKg, double heightCm);
// The index as shown: two decimals by Rounder, decimal comma, no trailing
// zeros added (22,86; 22,8; 23).
QString indexText(double index);
// The category sentence of the unrounded index; an index equal to a bound
// belongs to the next category.
QString sentence(double index, Sex sex);

// One calculation from the two field texts, checked in order. When a check
// fails, `warning` holds the message and `focusOnHeight` says which field
// gets the focus; otherwise `shown` and `sentence` hold the results.
struct Outcome {
    QString warning;
    bool focusOnHeight = false;
    QString shown;
    QString sentence;
    bool ok() const { return warning.isEmpty(); }
};
Outcome calculate(const QString &weightText, const QString &heightText, Sex sex);

}  // namespace bmi
