/*
 * Builds deadline records for one year, each tied to a freshly generated member: a random day, an
 * hour from 8 to 20 on a quarter hour, and a payee, reason, method and amount taken from the
 * tables below. writeDeadlines passes deadline() to writeRecords, which seeds one generator per
 * file, so each record continues the random sequence of the one before it.
 */
#include "deadlinedata.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "memberdata.h"

#include <QDate>

namespace benchdata {
namespace {

const char *const kReasons[] = {
    "Quota annuale",          "Rinnovo abbonamento",  "Affitto sala",  "Manutenzione attrezzi", "Fornitura integratori",
    "Visita medica sportiva", "Colloquio istruttore", "Assicurazione", "Utenze luce e gas",     "Iscrizione torneo"};
// The trailing empty string leaves Beneficiario blank in about one record in seven.
const char *const kPayees[] = {"Palestra",
                               "Studio medico Verdi",
                               "Immobiliare Centro",
                               "Fitness Service Srl",
                               "Enel Energia",
                               "Assicurazioni Riunite",
                               ""};
// The trailing empty string leaves Officina blank in about one record in five.
const char *const kMethods[] = {"Bonifico", "Contanti", "Assegno", "Carta di credito", ""};

template <class T, std::size_t N>
const T &pick(std::mt19937 &rng, const T (&values)[N]) {
    return values[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

rec::Record deadline(std::mt19937 &rng, int year) {
    using S = rec::TSchedaScadenza;
    // The member is drawn first and uses up its own random numbers, so moving this line changes
    // every later value for the same seed.
    const rec::Record m = member(rng);
    // Offsets 0 to 364 from 1 January, so in a leap year 31 December is never chosen.
    const QDate date = QDate(year, 1, 1).addDays(std::uniform_int_distribution<int>(0, 364)(rng));
    const int hour = std::uniform_int_distribution<int>(8, 20)(rng);
    // Gives 0, 15, 30 or 45.
    const int minutes = std::uniform_int_distribution<int>(0, 3)(rng) * 15;
    // True with odds of one in oneIn: chance(3) is true when the draw from 1..3 is 1.
    const auto chance = [&rng](int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(rng) == 1; };
    rec::Record r(S::layout());
    r.set("Giorno", two(date.day()));
    r.set("Mese", rtl::MonthNames().at(date.month() - 1));
    r.set("Anno", QString::number(year));
    r.set("Data", rtl::DateToStr(date));
    r.set("OreApp", two(hour));
    r.set("MinutiApp", two(minutes));
    r.set("Ora", two(hour) + QLatin1Char(':') + two(minutes));
    r.set("Avviso", QString::number(std::uniform_int_distribution<int>(0, 30)(rng)));
    r.set("Pagatore", m.get("Tesserato"));
    r.set("CodFisc", m.get("CodFisc"));
    r.set("NumTessera", m.get("NumTessera"));
    r.set("Carica", m.get("Attivita"));
    r.set("TelCel", m.get("TelCel"));
    r.set("Recapito", m.get("Recapito"));
    r.set("Beneficiario", QString::fromUtf8(pick(rng, kPayees)));
    r.set("Dettagli", QString::fromUtf8(pick(rng, kReasons)));
    r.set("Officina", QString::fromUtf8(pick(rng, kMethods)));
    // Cents from 1000 to 90000 divided by 100 give amounts from 10.00 to 900.00.
    r.set("Costo", rtl::AmountOf(std::uniform_int_distribution<int>(1000, 90000)(rng) / 100.0));
    r.set("Note", chance(5) ? QStringLiteral("Telefonare il giorno prima") : QString());
    r.setFlag("DaConfermare", chance(6));
    r.setFlag("Effettuata", chance(3));
    return r;
}

bool writeDeadlines(const QString &path, int count, int year, unsigned seed) {
    return writeRecords(path, rec::TSchedaScadenza::layout(), count, seed,
                        [year](std::mt19937 &rng) { return deadline(rng, year); });
}

}  // namespace benchdata
