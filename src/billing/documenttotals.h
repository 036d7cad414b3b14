#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The totals of a quote or receipt, computed from the texts of its amount
// fields as the window shows them (decimal comma). Plain functions, so the
// rules can be checked without a window.
namespace documents {

inline constexpr int kLines = 30;
// Width of every amount field of the record.
inline constexpr int kAmountWidth = 10;

struct AmountInputs {
    std::array<QString, kLines> lines;  // "" for a line left blank
    QString acconti;
    QString tassa;
};

struct Totals {
    QString totCorrispettivi;
    QString acconti;  // "0,00" when it was empty, otherwise as given
    QString tassa;
    QString totale;
    bool converted = true;  // false: an amount was not a number, the totals are "0,00"
};

// The totals button: sum of the lines, stamp duty, total due = sum + stamp
// duty - advances from the unrounded parts; each shown total rounded to two
// decimals. An empty amount counts as 0; a text that is not a number makes
// the three computed fields "0,00".
Totals compute(const AmountInputs &in);

// Leaving a line amount: the exit rule with four decimals, but a blank line
// keeps no amount.
QString lineAmountOnExit(const QString &text);
// Leaving the advances or the stamp duty: the exit rule with four decimals.
QString amountOnExit(const QString &text);

// The field an amount problem is in: a line (1..30), the advances or the
// stamp duty.
struct AmountField {
    enum Kind { Line, Acconti, Tassa } kind;
    int line = 0;
};
// The first amount that is not empty and not a number, if any.
std::optional<AmountField> firstUnreadable(const AmountInputs &in);
// Every amount normalised as leaving its field does; call once
// firstUnreadable() has found nothing.
AmountInputs normalised(const AmountInputs &in);

}  // namespace documents
