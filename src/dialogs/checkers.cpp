/*
 * Computes the check characters of Italian fiscal codes and VAT numbers, finds the issuing tax
 * office from a VAT number's three-digit office code, and supplies the Italian texts the checker
 * dialogs show. CheckCF adds one value per character from one of two tables, chosen by position,
 * and compares the sixteenth character with the letter given by that sum. CheckPIVA applies a
 * Luhn-style digit sum to the first ten digits and compares the result with the eleventh. None of
 * the functions keeps state between calls.
 */
#include "checkers.h"

#include "common/texts.h"

#include <array>
#include <utility>

namespace checkers {
namespace {

// Values of the characters "0" to "Z" (the seven between "9" and "A" count 0)
// in odd and in even positions of a fiscal code.
constexpr char16_t kFirst = u'0';
// kFirst and kLast bound both tables: a character outside this range has no entry and is rejected
// before any indexing.
constexpr char16_t kLast = u'Z';
// Indexed by the character minus kFirst; used for characters at even indexes, which are positions
// 1, 3, 5 and so on when counting from one.
constexpr std::array<int, kLast - kFirst + 1> kOdd = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21,  // 0-9
                                                      0,  0,  0, 0, 0, 0,  0,               // : ; < = > ? @
                                                      1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                                      20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};  // A-Z
// Same indexing as kOdd, used for characters at odd indexes.
constexpr std::array<int, kLast - kFirst + 1> kEven = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,            // 0-9
                                                       0,  0,  0,  0,  0,  0,  0,  // : ; < = > ? @
                                                       0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                       13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};  // A-Z

// UfficioIva searches this table linearly by code. Codes 120 and 121 carry the same names as 101
// and 102.
const std::array<std::pair<const char *, const char *>, 104> kOffices = {{
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forl\u00EC"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
}};

// Accepts only ASCII digits; QChar::isDigit would also accept digits from other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool CheckCF(const QString &code) {
    // Any other length fails at once, before any character is looked at.
    if (code.size() != 16)
        return false;
    int sum = 0;
    // Only the first 15 characters feed the sum; the sixteenth is the check letter. Lowercase
    // letters lie above kLast, so a lowercase code is rejected here.
    for (int i = 0; i < 15; ++i) {
        const char16_t c = code.at(i).unicode();
        if (c < kFirst || c > kLast)
            return false;
        // Position i + 1: odd positions are the even indexes.
        sum += (i % 2 == 0 ? kOdd : kEven)[c - kFirst];
    }
    // sum % 26 picks a letter from A to Z. For example, a sum of 27 leaves 1, so the check letter
    // must be B.
    return code.at(15) == QChar(u'A' + sum % 26);
}

bool CheckPIVA(const QString &code) {
    if (code.size() != 11)
        return false;
    // Every character, the check digit included, is verified before any arithmetic, so each d
    // below is 0 to 9.
    for (QChar c : code)
        if (!isDigit(c))
            return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = code.at(i).unicode() - u'0';
        // Even indexes add the digit itself. Odd indexes add the digit sum of its double: a 7
        // gives 14, which adds 1 + 4 = 5.
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int p = 2 * d;
            sum += p / 10 + p % 10;
        }
    }
    // The check digit is what brings the sum up to a multiple of 10. A sum of 43 leaves 3, so the
    // check is 7; a sum of 40 leaves 0, so the check is 0, not 10.
    int c = sum % 10;
    if (c != 0)
        c = 10 - c;
    return code.at(10).unicode() - u'0' == c;
}

// The match is exact: the code must be written with its leading zeros, such as "015". "15" or a
// longer text yields an empty string.
QString UfficioIva(const QString &officeCode) {
    for (const auto &[code, name] : kOffices)
        if (officeCode == QLatin1String(code))
            return QString::fromUtf8(name);
    return {};
}

QString cfLengthWarning() {
    return QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
}

QString cfValid() { return QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO."); }

QString cfWrong() { return QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO."); }

QString pivaLengthWarning() {
    return QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
}

QString pivaValid(const QString &office) {
    // Two CRLF pairs leave a blank line between the verdict and the sentence that names the
    // office.
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + texts::CRLF + texts::CRLF +
           QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + office + QLatin1Char('.');
}

QString pivaWrong() {
    return QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + texts::CRLF + texts::CRLF +
           QStringLiteral(
               "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
}

}  // namespace checkers
