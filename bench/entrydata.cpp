/*
 * Writes a year of entry records directly through QFile, without the shared record writer. A pool
 * of generated members, each with a count of remaining entries, is built first. Every entry then
 * draws a time, a member and that member's remaining count, and the encoded records are buffered
 * and written in blocks. The rng is seeded once, so the order of the draws decides the file
 * produced for a seed.
 */
#include "entrydata.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "memberdata.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <vector>

namespace benchdata {

namespace {

const char *const kActivities[] = {
    "Sala pesi",
    "Sala pesi e cardio",
    "Nuoto libero",
    "Corso di nuoto adulti",
    "Acquagym",
    "Pilates",
    "Yoga",
    "Spinning",
    "Functional training",
    "Zumba",
    "Pugilato",
    "Allenamento personalizzato",
};
// The two empty strings leave Attrezzature blank in about one entry in five.
const char *const kEquipment[] = {
    "",
    "",
    "Tapis roulant",
    "Panca piana, manubri",
    "Cyclette",
    "Ellittica, vogatore",
    "Bilanciere, dischi",
    "Tappetino, elastici",
    "Kettlebell",
    "Sacco, guantoni",
};
const char *const kStaff[] = {"Bianchi Anna", "Conti Marco", "Ferrari Giulia", "Gallo Paolo", "Romano Sara"};
// Four of the nine values are empty, so most entries have no note.
const char *const kNotes[] = {"",
                              "",
                              "",
                              "",
                              "Prima volta",
                              "Ingresso con ospite",
                              "Rientro dopo infortunio",
                              "Lezione di prova",
                              "Chiede informazioni sui corsi"};

template <class T, std::size_t N>
const T &pick(std::mt19937 &rng, const T (&list)[N]) {
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

int between(std::mt19937 &rng, int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

bool writeEntries(const QString &path, int count, int year, unsigned seed) {
    std::mt19937 rng(seed);
    // The members who come, each with the entries left on their card.
    std::vector<rec::Record> members;
    std::vector<int> left;
    // One member per 40 entries, at least 1 and at most 3000: 10000 entries give 250 members.
    const int people = std::max(1, std::min(count / 40, 3000));
    for (int i = 0; i < people; ++i) {
        members.push_back(member(rng));
        // Each card starts with 10 to 100 entries.
        left.push_back(between(rng, 10, 100));
    }

    // Removing the file first stops old bytes beyond the new end from surviving.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QDate first(year, 1, 1);
    // 365, or 366 in a leap year.
    const int days = first.daysTo(QDate(year, 12, 31)) + 1;
    const rec::Layout &layout = rec::TSchedaIngresso::layout();
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        // Entries spread evenly over the year, in the order of the day.
        const QDate day = first.addDays(qint64(i) * days / std::max(count, 1));
        // Times are drawn independently, so they are not sorted within a day.
        const int hour = between(rng, 7, 21), minute = between(rng, 0, 59);
        const std::size_t who = std::size_t(between(rng, 0, people - 1));
        const rec::Record &m = members[who];
        // An empty card is refilled with a new 10 to 100, and that count is recorded. Otherwise
        // one entry is used: a card at 1 records 0.
        left[who] = left[who] > 0 ? left[who] - 1 : between(rng, 10, 100);

        rec::Record r(layout);
        r.set("GiornoRit", two(day.day()));
        r.set("MeseRit", rtl::MonthNames().at(day.month() - 1));
        r.set("AnnoRit", QString::number(year));
        r.set("DataRit", rtl::DateToStr(day));
        r.set("OreRit", two(hour));
        r.set("MinutiRit", two(minute));
        r.set("OraRit", two(hour) + QLatin1Char(':') + two(minute));
        r.set("Attivita", QString::fromUtf8(pick(rng, kActivities)));
        r.set("Ingressi", QString::number(left[who]));
        r.set("Attrezzature", QString::fromUtf8(pick(rng, kEquipment)));
        for (const char *field : {"Tesserato", "CodFisc", "Recapito", "NumTessera", "Email"})
            r.set(QLatin1String(field), m.get(QLatin1String(field)));
        r.set("Note", QString::fromUtf8(pick(rng, kNotes)));
        r.set("Incaricato", QString::fromUtf8(pick(rng, kStaff)));
        block += r.encode();
        // Flushes once the buffer reaches 1 MiB, so memory stays bounded whatever the count.
        if (block.size() >= (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    // Writes whatever is left in the buffer, which may be empty, then flushes.
    return file.write(block) == block.size() && file.flush();
}

}  // namespace benchdata
