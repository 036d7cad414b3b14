#pragma once
#include <QString>

// Check digits of bank accounts (IBAN, ISO 13616) and payment cards (Luhn,
// ISO/IEC 7812-1), and the messages of their two checkers.
namespace bankchecks {

// Every upper-case letter "A" to "Z" replaced by its number 10 to 35.
QString ChangeAlpha(const QString &text);

// The remainder modulo 97 of the IBAN in its numeric form (country code
// and check digits moved to the end, letters as numbers); 0 when the text
// cannot be converted. A leading "IBAN" is dropped first.
int CalculateDigits(const QString &text);

// True when the IBAN's remainder is 1; blanks anywhere are ignored.
bool CheckIBAN(const QString &text);

// A payment card number judged on all its digits (characters that are not
// digits are skipped): valid when it has 12 to 19 digits, its Luhn check
// digit is right and its leading digits belong to a card issuer the
// checker accepts (first digit 3, 4, 5 or 6, or the MasterCard range 2221
// to 2720). `family` is empty when the prefix names no family (32, 39).
struct CardCheck {
    bool valid = false;
    QString family;
};
CardCheck CheckCard(const QString &number);

// Messages of the checkers; `number` is the text as shown in the box.
QString ibanLengthWarning();
QString ibanValid();
QString ibanWrong();
QString cardEmptyWarning();
QString cardWrong();
QString cardValid(const QString &number, const QString &family);

}  // namespace bankchecks
