#pragma once
#include <QString>

// Check characters of Italian fiscal codes and VAT numbers.
namespace checkers {

// True when the 16th character of a 16-character code is the check letter
// of the first 15. A character outside the code's tables ("0".."Z") makes
// the code wrong; any other length too.
bool CheckCF(const QString &code);

// True when the text is 11 digits and the 11th is the check digit of the
// first 10.
bool CheckPIVA(const QString &code);

// The tax office of a three-digit office code (digits 8 to 10 of a VAT
// number); empty when no office has that code.
QString UfficioIva(const QString &officeCode);

// Messages of the two checkers.
QString cfLengthWarning();
QString cfValid();
QString cfWrong();
QString pivaLengthWarning();
QString pivaValid(const QString &office);
QString pivaWrong();

}  // namespace checkers
