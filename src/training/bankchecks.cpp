/*
 * Computes the IBAN remainder modulo 97 and the Luhn check of payment cards with their issuer
 * family, and builds the messages of the two checkers. CheckIBAN removes blanks and calls
 * CalculateDigits. CalculateDigits moves the first four characters to the end, turns letters into
 * numbers through ChangeAlpha and reduces the result in pieces. CheckCard looks at the digits
 * only. The message functions keep no state.
 */
#include "bankchecks.h"

#include "common/texts.h"

namespace bankchecks {

namespace {
constexpr int kIbanPiece = 9;
// Two CRLF pairs end a line and leave an empty one, so the two sentences of a card message are a
// paragraph apart.
const QString kCardEmptyLine = texts::CRLF + texts::CRLF;
}  // namespace

QString ChangeAlpha(const QString &text) {
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out += QString::number(c.unicode() - 'A' + 10);
        else
            out += c;
    }
    return out;
}

int CalculateDigits(const QString &text) {
    QString iban = text.toUpper();
    // Only a leading prefix: the letters "IBAN" may appear inside a real
    // account number.
    if (iban.startsWith(QLatin1String("IBAN")))
        iban.remove(0, 4);
    // For "IT60X…" the text becomes "X…IT60" before conversion, so the number ends with the digits
    // 182960.
    iban = ChangeAlpha(iban.mid(4) + iban.left(4));
    if (iban.isEmpty())
        return 0;
    // A character left that is not a digit, such as a hyphen or other punctuation, gives 0.
    for (const QChar c : iban)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    // Piece by piece, so that no value exceeds nine digits.
    QString prefix;
    int remainder = 0;
    qsizetype at = 0;
    while (at < iban.size()) {
        // The first piece takes nine digits. Each later piece puts the previous remainder (one or
        // two digits, always below 97) in front and takes seven or eight new digits, so no piece
        // ever has more than nine digits.
        const qsizetype take = kIbanPiece - prefix.size();
        const QString piece = prefix + iban.mid(at, take);
        at += take;
        bool ok = false;
        const qlonglong value = piece.toLongLong(&ok);
        if (!ok)
            return 0;
        remainder = int(value % 97);
        prefix = QString::number(remainder);
    }
    return remainder;
}

bool CheckIBAN(const QString &text) {
    QString bare = text;
    bare.remove(QLatin1Char(' '));
    // Only spaces are removed. Any other separator stays in the text and makes CalculateDigits
    // return 0, so the IBAN is reported as wrong.
    return CalculateDigits(bare) == 1;
}

CardCheck CheckCard(const QString &number) {
    QString digits;
    for (const QChar c : number)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    // Issuers number cards with 12 to 19 digits; a shorter run of digits
    // passes the Luhn sum far too easily to mean anything.
    if (digits.size() < 12 || digits.size() > 19)
        return {};
    int sum = 0;
    bool doubled = true;
    // Sums the digits from the one left of the check digit leftward, doubling that first digit and
    // every second one after it. Example 4111111111111111: the doubled digits give 8 + 7×2 = 22
    // and the others give 7. The sum is 29, so expected is (10 − 9) % 10 = 1, which matches the
    // last digit.
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        int d = digits.at(i).digitValue();
        if (doubled) {
            d *= 2;
            // A doubled digit from 5 to 9 gives 10 to 18, and subtracting 9 equals adding its two
            // digits: 7 → 14 → 5.
            if (d >= 10)
                d -= 9;
        }
        sum += d;
    }
    const int expected = (10 - sum % 10) % 10;
    if (digits.back().digitValue() != expected)
        return {};
    const int first = digits.front().digitValue();
    const int two = digits.left(2).toInt();
    const int four = digits.left(4).toInt();
    switch (first) {
    case 2:
        if (four >= 2221 && four <= 2720)
            return {true, QStringLiteral("MasterCard")};
        return {};
    case 3:
        if (two == 30 || two == 36 || two == 38)
            return {true, QStringLiteral("Diner's Club / Carte Blanche")};
        if (two == 34 || two == 37)
            return {true, QStringLiteral("American Express")};
        if (two == 31 || two == 33 || two == 35)
            return {true, QStringLiteral("JCB")};
        return {true, QString()};
    case 4: return {true, QStringLiteral("Visa")};
    case 5: return {true, QStringLiteral("MasterCard")};
    case 6: return {true, QStringLiteral("Discover")};
    default: return {};
    }
}

QString ibanLengthWarning() {
    return QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
}

QString ibanValid() { return QStringLiteral("L'IBAN digitato \u00E8 VALIDO."); }

QString ibanWrong() { return QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!"); }

QString cardEmptyWarning() {
    return QStringLiteral(
        "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
}

QString cardWrong() {
    return QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + kCardEmptyLine +
           QStringLiteral("Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta di credito.");
}

QString cardValid(const QString &number, const QString &family) {
    const QString sentence =
        QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
    if (family.isEmpty())
        return sentence;
    return sentence + kCardEmptyLine + QStringLiteral("La carta di credito \u00E8 del tipo ") + family +
           QLatin1Char('.');
}

}  // namespace bankchecks
