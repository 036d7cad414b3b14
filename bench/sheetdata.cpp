/*
 * Writes course and training-sheet files through one loop that reuses a single record and clears
 * it before each fill function sets its fields. Both fills draw dates first, then names and levels
 * from fixed lists, and build multi-line memos by calling a line maker repeatedly. Derived fields
 * such as the participant count, the collected total and the muscle text come from the same draws
 * as the fields they summarize.
 */
#include "sheetdata.h"

#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "training/sheetrules.h"

#include <QDate>
#include <QFile>

#include <random>

namespace benchdata {
namespace {

const char *const kPeople[] = {"Rossi Anna",     "Bianchi Marco", "Verdi Luca",   "Neri Carla",   "Russo Sara",
                               "Gallo Pietro",   "Conti Elena",   "Greco Davide", "Costa Giulia", "Fabbri Noemi",
                               "Marino Tommaso", "Ricci Aurora",  "Bruno Matteo", "Serra Gaia",   "Villa Simone"};
const char *const kCourses[] = {"Yoga",
                                "Pilates",
                                "Zumba",
                                "Spinning",
                                "Total body",
                                "Ginnastica posturale",
                                "Difesa personale",
                                "Acquagym",
                                "Functional training",
                                "Stretching dolce"};
const char *const kTypes[] = {"Benessere", "Fitness", "Cardio", "Tonificazione", "Arti marziali"};
const char *const kPurposes[] = {"Dimagrimento", "Postura", "Resistenza",
                                 "Rilassamento", "Forza",   "Mobilità articolare"};
const char *const kLevels[] = {"Principiante", "Intermedio", "Avanzato"};
const char *const kExercises[] = {"Squat 4x10",   "Panca piana 3x8", "Affondi 3x12",  "Plank 3x40s",
                                  "Trazioni 4x6", "Crunch 3x20",     "Rematore 3x10", "Saluto al sole"};

// A local pick that returns the entry as a QString decoded from UTF-8, which keeps accented names
// intact.
template <std::size_t N>
QString pick(std::mt19937 &rng, const char *const (&list)[N]) {
    return QString::fromUtf8(list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)]);
}

// Lines joined as the program stores them.
QString memo(std::mt19937 &rng, int lines, QString (*line)(std::mt19937 &)) {
    QStringList out;
    for (int i = 0; i < lines; ++i)
        out << line(rng);
    // Joined with "\n\r" in that order; a memo of one line has no separator.
    return out.join(QStringLiteral("\n\r"));
}

QString participant(std::mt19937 &rng) {
    // Only the name and the card number vary; the fiscal code and phone are the same for every
    // participant.
    return pick(rng, kPeople) + QStringLiteral(", C.F. RSSNNA80A41H501X, tessera n. T-") +
           QString::number(std::uniform_int_distribution<int>(1, 900)(rng)) + QStringLiteral(", tel. 333 1234567");
}

QString exercise(std::mt19937 &rng) { return pick(rng, kExercises); }

// A start in 2015 and an end 1 to 6 months later; one record in fifty has
// no end date.
std::pair<QString, QString> dates(std::mt19937 &rng) {
    const QDate start = QDate(2015, 1, 1).addDays(std::uniform_int_distribution<int>(0, 364)(rng));
    const QDate end = start.addDays(std::uniform_int_distribution<int>(30, 180)(rng));
    // The end is drawn even when it is then dropped, so every record takes the same three draws
    // here.
    const bool noEnd = std::uniform_int_distribution<int>(0, 49)(rng) == 0;
    return {rtl::DateToStr(start), noEnd ? QString() : rtl::DateToStr(end)};
}

bool writeAll(const QString &path, const rec::Layout &layout, int count, unsigned seed,
              void (*fill)(std::mt19937 &, rec::Record &)) {
    QFile::remove(path);
    rec::RecordFile f(path, layout);
    if (!f.open())
        return false;
    std::mt19937 rng(seed);
    rec::Record r(layout);
    for (int i = 0; i < count; ++i) {
        // Clearing first keeps a field set for one record from showing up in the next.
        r.clear();
        fill(rng, r);
        // Closes the file before reporting a failed append.
        if (!f.append(r)) {
            f.close();
            return false;
        }
    }
    return f.close();
}

void course(std::mt19937 &rng, rec::Record &r) {
    const auto [start, end] = dates(rng);
    // This count sets both the memo's line count and TotFrequentatori, so the two always agree.
    const int participants = std::uniform_int_distribution<int>(3, 25)(rng);
    // The level in the course name and Livello come from separate draws and can differ.
    r.set("Corso", pick(rng, kCourses) + QStringLiteral(" ") + pick(rng, kLevels));
    r.set("Tipologia", pick(rng, kTypes));
    r.set("Finalita", pick(rng, kPurposes));
    r.set("Livello", pick(rng, kLevels));
    r.set("Data", start);
    r.set("DataFine", end);
    r.set("Orario", QStringLiteral("Lunedì 18:00-19:00\n\rGiovedì 18:00-19:00"));
    r.set("Requisiti", QStringLiteral("Certificato medico"));
    r.set("Lezioni", QString::number(std::uniform_int_distribution<int>(8, 40)(rng)));
    r.set("Responsabile", pick(rng, kPeople));
    r.set("Frequentatori", memo(rng, participants, participant));
    r.set("TotFrequentatori", QString::number(participants));
    r.set("Quota", QStringLiteral("45,00"));
    // Computed by sheetrules::courseTotal from the same count and fee text that are stored in the
    // record.
    r.set("TotIncassato", sheetrules::courseTotal(QString::number(participants), QStringLiteral("45,00")));
    r.set("Istruttori", pick(rng, kPeople) + QStringLiteral(", ") + pick(rng, kPeople));
    r.set("Esercizi", memo(rng, 8, exercise));
    r.set("Attrezzi", QStringLiteral("Tappetini, manubri, palla medica"));
}

void training(std::mt19937 &rng, rec::Record &r) {
    const auto [start, end] = dates(rng);
    r.set("Allenamento", pick(rng, kPurposes) + QStringLiteral(" ") + pick(rng, kLevels));
    r.set("Tipologia", pick(rng, kTypes));
    r.set("Finalita", pick(rng, kPurposes));
    r.set("Livello", pick(rng, kLevels));
    r.set("Data", start);
    r.set("DataFine", end);
    r.set("Dieta", QStringLiteral("Colazione proteica\n\rPranzo con carboidrati\n\rCena leggera"));
    r.set("Istruttore", pick(rng, kPeople));
    // Each of twelve muscle flags is ticked with a chance of one in three; the flag field names
    // come from sheetrules::muscles(), which must have at least twelve entries.
    std::array<bool, 12> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        ticked[i] = std::uniform_int_distribution<int>(0, 2)(rng) == 0;
        r.setFlag(QString::fromLatin1(sheetrules::muscles()[i].field.data(),
                                      qsizetype(sheetrules::muscles()[i].field.size())),
                  ticked[i]);
    }
    // Built from the same ticked array, so the text and the flags agree.
    r.set("Muscoli", sheetrules::muscleText(ticked));
    r.set("Tesserato", pick(rng, kPeople));
    r.set("CodFisc", QStringLiteral("RSSNNA80A41H501X"));
    r.set("Recapito", QStringLiteral("333 1234567"));
    r.set("Email", QStringLiteral("socio@example.it"));
    r.set("NumTessera", QStringLiteral("T-") + QString::number(std::uniform_int_distribution<int>(1, 900)(rng)));
    r.set("Peso", QStringLiteral("72"));
    r.set("Girovita", QStringLiteral("84"));
    r.set("Risultati", QStringLiteral("Miglioramento della resistenza"));
    r.set("Riscaldamento", QStringLiteral("10 minuti di cyclette"));
    r.set("Esercizi", memo(rng, 10, exercise));
    r.set("Stretching", QStringLiteral("Allungamento dei muscoli lavorati"));
    r.set("Durata", QStringLiteral("60 minuti"));
    r.set("Tempo", QStringLiteral("90 secondi"));
    r.set("Frequenza", QStringLiteral("3 volte a settimana"));
}

}  // namespace

bool writeCourses(const QString &path, int count, unsigned seed) {
    // Runs the shared loop with the course layout and the course fill.
    return writeAll(path, rec::TSchedaCorso::layout(), count, seed, course);
}

bool writeTrainingSheets(const QString &path, int count, unsigned seed) {
    // Runs the shared loop with the training layout and the training fill.
    return writeAll(path, rec::TSchedaAllenamento::layout(), count, seed, training);
}

}  // namespace benchdata
