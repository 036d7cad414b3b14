/*
 * Builds the entry rules that form tables give their rows. Each modifier returns a changed copy,
 * so a chain such as text().centred().holds(...) starts from a kind's plain rule and never alters
 * a rule shared by other rows. The code and number rules pair a kind with the longest value their
 * box must show whole, and longestOf() supplies such a value from a kind and length when a rule
 * names none.
 */
#include "form.h"

#include <algorithm>

namespace form {

// Every modifier works on a copy of the rule and returns it, leaving the original usable as a base
// for other rows.
Rule Rule::max(int n) const {
    Rule r = *this;
    r.maxLength = n;
    return r;
}

Rule Rule::holds(const QString &longestValue) const {
    Rule r = *this;
    r.longest = longestValue;
    return r;
}

Rule Rule::centred() const {
    Rule r = *this;
    r.align = Qt::AlignCenter;
    return r;
}

Rule Rule::list(const QStringList &values) const {
    Rule r = *this;
    r.items = values;
    return r;
}

Rule Rule::kept() const {
    Rule r = *this;
    r.keep = true;
    return r;
}

namespace {
Rule of(Kind k) {
    Rule r;
    r.kind = k;
    return r;
}
}  // namespace

Rule text() { return of(Kind::Free); }
Rule digits() { return of(Kind::Digits); }
Rule amount() { return of(Kind::Amount); }
Rule date(const QString &pickerTag) {
    Rule r = of(Kind::DatePicker);
    r.tag = pickerTag;
    return r;
}
Rule upper() { return of(Kind::Upper); }
Rule email() { return of(Kind::Email); }
Rule choice(const QStringList &values) { return of(Kind::Choice).list(values); }

// Built once on first use and then shared; split on single spaces, so the list keeps the order
// written here.
const QStringList &provinceCodes() {
    static const QStringList codes =
        QStringLiteral(
            "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
            "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
            "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
            "TV UD VA VB VC VE VI VR VT VV")
            .split(QLatin1Char(' '));
    return codes;
}

Rule province() { return of(Kind::Upper).list(provinceCodes()); }
Rule widget() { return of(Kind::Widget); }

Rule fiscalCode() { return upper().holds(QStringLiteral("WWWWWW00M00W000W")); }
Rule vatNumber() { return digits().holds(QString(11, QLatin1Char('0'))); }
Rule iban() { return upper().holds(QStringLiteral("IT00W0000000000WWWWWWWWWWWW")); }
Rule cardNumber() { return digits().holds(QString(19, QLatin1Char('0'))); }
Rule phone() { return text().holds(QString(11, QLatin1Char('0'))); }
Rule postcode() { return text().holds(QStringLiteral("00000")); }
Rule dateText() { return text().centred().holds(QStringLiteral("00/00/0000")); }

QString longestOf(Kind kind, int maxLength) {
    // A zero or negative length, such as the -1 default of Rule::maxLength, yields an empty value.
    if (maxLength <= 0)
        return {};
    switch (kind) {
    case Kind::Digits: return QString(maxLength, QLatin1Char('0'));
    case Kind::Amount: {
        // Amounts below ten million, with cents.
        const int n = std::min(maxLength, 10);
        return n > 3 ? QString(n - 3, QLatin1Char('0')) + QStringLiteral(",00") : QString(n, QLatin1Char('0'));
    }
    case Kind::DatePicker: return QStringLiteral("00/00/0000");
    // Short codes (sex, province); a longer one says what it holds.
    case Kind::Upper: return maxLength <= 2 ? QString(maxLength, QLatin1Char('W')) : QString();
    default: return {};
    }
}

}  // namespace form
