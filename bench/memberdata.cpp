/*
 * Generates member records: a name, birth and home towns, dates, phones, an email and a fiscal
 * code whose last letter is the first that checkers::CheckCF accepts. writeRecords is the shared
 * writer behind members and deadlines, and the entry and instructor generators call member() as
 * well. Values are drawn in a fixed order from one rng per file, so adding, removing or reordering
 * a draw in member() changes every later record in every one of those files.
 */
#include "memberdata.h"

#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "dialogs/checkers.h"

#include <QDate>
#include <QFile>

namespace benchdata {
namespace {

// Some surnames have a blank, an apostrophe or an accent. letters() skips any character outside
// A–Z, so "D'Angelo" gives consonants DNGL and the code letters "DNG".
const char *const kSurnames[] = {
    "Rossi",      "Russo",      "Ferrari",   "Esposito",   "Bianchi",    "Romano",    "Colombo",    "Ricci",
    "Marino",     "Greco",      "Bruno",     "Gallo",      "Conti",      "De Luca",   "Mancini",    "Costa",
    "Giordano",   "Rizzo",      "Lombardi",  "Moretti",    "Barbieri",   "Fontana",   "Santoro",    "Mariani",
    "Rinaldi",    "Caruso",     "Ferrara",   "Galli",      "Martini",    "Leone",     "Longo",      "Gentile",
    "Martinelli", "Vitale",     "Lombardo",  "Serra",      "Coppola",    "De Santis", "D'Angelo",   "Marchetti",
    "Parisi",     "Villa",      "Conte",     "Ferraro",    "Ferri",      "Fabbri",    "Bianco",     "Marini",
    "Grasso",     "Valentini",  "Messina",   "Sala",       "De Angelis", "Gatti",     "Pellegrini", "Palumbo",
    "Sanna",      "Farina",     "Rizzi",     "Monti",      "Cattaneo",   "Morelli",   "Amato",      "Silvestri",
    "Mazza",      "Testa",      "Grassi",    "Pellegrino", "Carbone",    "Giuliani",  "Benedetti",  "Barone",
    "Niccolò",    "Sorrentino", "Cristiani", "Bellò",      "Fiorè",      "Casà"};

// female sets Sesso and adds 40 to the birth day in the fiscal code.
struct Name {
    const char *name;
    bool female;
};
// Twenty male names followed by twenty female names. "Maria Grazia" keeps its blank in the name
// and email, and letters() skips it.
const Name kNames[] = {
    {"Francesco", false}, {"Alessandro", false}, {"Lorenzo", false},     {"Andrea", false},   {"Matteo", false},
    {"Leonardo", false},  {"Gabriele", false},   {"Riccardo", false},    {"Tommaso", false},  {"Davide", false},
    {"Giuseppe", false},  {"Marco", false},      {"Luca", false},        {"Niccolò", false},  {"Mattia", false},
    {"Federico", false},  {"Simone", false},     {"Giovanni", false},    {"Antonio", false},  {"Pietro", false},
    {"Sofia", true},      {"Giulia", true},      {"Aurora", true},       {"Alice", true},     {"Ginevra", true},
    {"Emma", true},       {"Giorgia", true},     {"Greta", true},        {"Beatrice", true},  {"Anna", true},
    {"Chiara", true},     {"Martina", true},     {"Sara", true},         {"Francesca", true}, {"Elena", true},
    {"Alessia", true},    {"Noemi", true},       {"Maria Grazia", true}, {"Lucrezia", true},  {"Gaia", true}};

// code is used as it stands as the four characters before the check letter of the fiscal code.
struct Town {
    const char *name;
    const char *province;
    const char *cap;
    const char *code;  // the town's code in fiscal codes
};
// Some names have an accent or several words, and the accented ones are read with fromUtf8.
const Town kTowns[] = {{"Roma", "RM", "00184", "H501"},
                       {"Milano", "MI", "20121", "F205"},
                       {"Napoli", "NA", "80132", "F839"},
                       {"Torino", "TO", "10121", "L219"},
                       {"Palermo", "PA", "90133", "G273"},
                       {"Genova", "GE", "16121", "D969"},
                       {"Bologna", "BO", "40121", "A944"},
                       {"Firenze", "FI", "50122", "D612"},
                       {"Bari", "BA", "70121", "A662"},
                       {"Catania", "CT", "95121", "C351"},
                       {"Venezia", "VE", "30121", "L736"},
                       {"Verona", "VR", "37121", "L781"},
                       {"Padova", "PD", "35121", "G224"},
                       {"Cagliari", "CA", "09124", "B354"},
                       {"Perugia", "PG", "06121", "G478"},
                       {"Forlì", "FC", "47121", "D704"},
                       {"Città di Castello", "PG", "06012", "C745"},
                       {"Cantù", "CO", "22063", "B639"},
                       {"Aosta", "AO", "11100", "A326"},
                       {"Trento", "TN", "38122", "L378"}};

const char *const kStreets[] = {"Via Roma",        "Via Garibaldi",        "Corso Vittorio Emanuele",
                                "Via Mazzini",     "Piazza della Libertà", "Via Verdi",
                                "Viale dei Mille", "Via Cavour",           "Largo Sant'Agostino",
                                "Via XX Settembre"};
const char *const kActivities[] = {"Sala pesi", "Nuoto",          "Pilates",       "Yoga",
                                   "Spinning",  "Karate",         "Danza moderna", "Ginnastica posturale",
                                   "Crossfit",  "Attività libera"};
const char *const kJobs[] = {"Impiegato",  "Insegnante", "Studente",   "Libero professionista",
                             "Artigiano",  "Medico",     "Pensionato", "Commerciante",
                             "Infermiera", "Ingegnere"};
// Three of the eight values are empty. The others include an ampersand and angle-bracket markup
// stored as plain text.
const char *const kNotes[] = {"",
                              "",
                              "",
                              "Certificato medico consegnato",
                              "Pagamento in due rate & sconto famiglia",
                              "Preferisce i corsi serali",
                              "Da ricontattare per il rinnovo",
                              "<b>Allergia</b> al lattice"};

// The index is uniform over 0..N-1. The reference points into a static array, so it stays valid
// after the call.
template <class T, std::size_t N>
const T &pick(std::mt19937 &rng, const T (&a)[N]) {
    return a[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

// Both ends are inclusive.
int between(std::mt19937 &rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Each of the n characters is its own draw, so the result may begin with 0.
QString digits(std::mt19937 &rng, int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + between(rng, 0, 9));
    return s;
}

// Only uppercase vowels match, which is why letters() uppercases first.
bool isVowel(QChar c) { return QStringLiteral("AEIOU").contains(c); }

// Letters of a name as fiscal codes use them: consonants first, then vowels.
QString letters(const QString &text, bool firstName) {
    // Consonants come first, then vowels, padded with X: "Rossi" has consonants RSS and vowels OI,
    // giving "RSS"; a text with two letters, such as "Li", gives "LIX".
    QString consonants, vowels;
    for (QChar c : rtl::UpperCase(text)) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            continue;
        (isVowel(c) ? vowels : consonants) += c;
    }
    // A first name with four or more consonants uses the 1st, 3rd and 4th: "Francesco" has FRNCSC,
    // giving "FNC".
    if (firstName && consonants.size() >= 4)
        return QString(consonants[0]) + consonants[2] + consonants[3];
    return (consonants + vowels + QStringLiteral("XXX")).left(3);
}

QString fiscalCode(const QString &surname, const QString &name, const QDate &birth, bool female, const char *town) {
    // One letter per month, looked up with month - 1.
    static const QString months = QStringLiteral("ABCDEHLMPRST");
    // Surname letters, name letters, a two-digit year, a month letter, then the day with 40 added
    // for women, then the town code: a woman born on the 7th gets "47", a man "07".
    QString code = letters(surname, false) + letters(name, true) +
                   QStringLiteral("%1").arg(birth.year() % 100, 2, 10, QLatin1Char('0')) + months[birth.month() - 1] +
                   QStringLiteral("%1").arg(birth.day() + (female ? 40 : 0), 2, 10, QLatin1Char('0')) +
                   QString::fromLatin1(town);
    // The check letter is the one the program's own checker accepts.
    for (char c = 'A'; c <= 'Z'; ++c)
        if (checkers::CheckCF(code + QLatin1Char(c)))
            return code + QLatin1Char(c);
    // If no letter is accepted, X is appended.
    return code + QLatin1Char('X');
}

}  // namespace

// Later lines depend on earlier draws. Recapito copies TelCel, and the fiscal code reuses the
// drawn surname, name, birth date and birth town.
rec::Record member(std::mt19937 &rng) {
    rec::Record r(rec::TSchedaIscritto::layout());
    const QString surname = QString::fromUtf8(pick(rng, kSurnames));
    const Name &name = pick(rng, kNames);
    const Town &born = pick(rng, kTowns);
    // Three draws in four keep the birth town. The fourth picks again, and that pick can still be
    // the same town.
    const Town &lives = between(rng, 0, 3) ? born : pick(rng, kTowns);
    // 1945-01-01 plus up to 21900 days, which reaches mid-December 2004.
    const QDate birth = QDate(1945, 1, 1).addDays(between(rng, 0, 365 * 60));
    // Up to 1460 days from 1 January 2012, which reaches 31 December 2015.
    const QDate issued = QDate(2012, 1, 1).addDays(between(rng, 0, 365 * 4));
    const QString given = QString::fromUtf8(name.name);

    r.set("Tesserato", surname + QLatin1Char(' ') + given);
    r.set("Attivita", QString::fromUtf8(pick(rng, kActivities)));
    r.set("NumTessera", QString::number(between(rng, 1, 99999)));
    r.set("DataRil", rtl::DateToStr(issued));
    // One year less a day: a card issued on 2013-03-10 expires on 2014-03-09.
    r.set("DataScade", rtl::DateToStr(issued.addYears(1).addDays(-1)));
    r.set("DataNasc", rtl::DateToStr(birth));
    r.set("ComuneNasc", QString::fromUtf8(born.name));
    r.set("ProvNasc", QString::fromLatin1(born.province));
    r.set("Sesso", name.female ? QStringLiteral("F") : QStringLiteral("M"));
    r.set("ComuneRes", QString::fromUtf8(lives.name));
    r.set("ProvRes", QString::fromLatin1(lives.province));
    // CapRes is blank in one member out of twenty.
    r.set("CapRes", between(rng, 0, 19) ? QString::fromLatin1(lives.cap) : QString());
    r.set("IndirizzoRes",
          QString::fromUtf8(pick(rng, kStreets)) + QLatin1Char(' ') + QString::number(between(rng, 1, 180)));
    r.set("Preavviso", QString::number(between(rng, 0, 30)));
    r.set("Documento", QStringLiteral("Carta d'identità n. ") + QStringLiteral("CA") + digits(rng, 5) +
                           QStringLiteral("AB rilasciata dal Comune di ") + QString::fromUtf8(lives.name));
    r.set("TelCasa", QStringLiteral("0") + digits(rng, 9));
    // One member in four gets an office phone. The others leave TelUff unset.
    if (between(rng, 0, 3) == 0)
        r.set("TelUff", QStringLiteral("0") + digits(rng, 9));
    r.set("TelCel", QStringLiteral("3") + digits(rng, 9));
    // Reads back the value set on the line above, so it must stay after TelCel.
    r.set("Recapito", r.get("TelCel"));
    r.set("Email", given.left(1).toLower() + QLatin1Char('.') +
                       QString(surname).remove(QLatin1Char(' ')).remove(QLatin1Char('\'')).toLower() +
                       QStringLiteral("@posta.example"));
    r.set("CodFisc", fiscalCode(surname, given, birth, name.female, born.code));
    // One member in ten gets an eleven-digit PartitaIva.
    if (between(rng, 0, 9) == 0)
        r.set("PartitaIva", digits(rng, 11));
    r.set("Professione", QString::fromUtf8(pick(rng, kJobs)));
    // The fee runs from 200 to 600 in steps of 10, dated on the issue day.
    r.set("Pagamenti", QStringLiteral("Quota annuale € ") + QString::number(between(rng, 20, 60) * 10) +
                           QStringLiteral(",00 versata il ") + rtl::DateToStr(issued));
    r.set("Note", QString::fromUtf8(pick(rng, kNotes)));
    r.set("Peso", QString::number(between(rng, 45, 110)));
    r.set("Statura", QString::number(between(rng, 150, 198)));
    r.set("Gruppo", QStringLiteral("0 Rh+"));
    r.set("Medico", QStringLiteral("Dott. ") + QString::fromUtf8(pick(rng, kSurnames)));
    // About one member in twelve is flagged Annullata.
    r.setFlag("Annullata", between(rng, 0, 11) == 0);
    return r;
}

// Removes any existing file, then appends count records made by make, all from one rng seeded
// once. It stops and returns false at the first failed append; otherwise close() gives the result.
bool writeRecords(const QString &path, const rec::Layout &layout, int count, unsigned seed,
                  const std::function<rec::Record(std::mt19937 &)> &make) {
    QFile::remove(path);
    rec::RecordFile file(path, layout);
    if (!file.open())
        return false;
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i)
        if (!file.append(make(rng)))
            return false;
    return file.close();
}

// Uses member as the record maker, with the member layout for the file.
bool writeMembers(const QString &path, int count, unsigned seed) {
    return writeRecords(path, rec::TSchedaIscritto::layout(), count, seed, &member);
}

}  // namespace benchdata
