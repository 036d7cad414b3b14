/*
 * Implements the deadline rules: the imminence test on a date and on a stored record, the
 * warning-days check, a count of a year file split into parts, and the building and appending of
 * an expiry record. scanImminent reads a whole file and appendRecord writes one record. Both open
 * and close the file within the call, so no file stays open between calls.
 */
#include "deadlinerules.h"

#include "archive/store/archivefiles.h"
#include "archive/window/daymonth.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "archive/store/scanparts.h"
#include "common/routines.h"

#include <vector>

namespace deadlines {

using S = rec::TSchedaScadenza;

QString yearFile(int year) { return archivefiles::yearFile(year, archivefiles::Scadenze); }

bool isImminent(const QDate &date, int warningDays, const QDate &today) {
    // Worked example: a deadline on 10 March with 3 warning days is imminent on 7, 8, 9 and 10
    // March, but not on 6 or 11 March. With 0 warning days it is imminent only on the 10th.
    return date.addDays(-qint64(warningDays)) <= today && today <= date;
}

std::optional<bool> isImminent(const rec::View &record, const QDate &today) {
    // The field indices are looked up once, on the first call, and reused.
    static const int data = S::field("Data"), avviso = S::field("Avviso");
    const QDate date = rtl::DateOfBytes(record.trimmed(data));
    const std::optional<int> warning = rtl::IntOfBytes(record.trimmed(avviso));
    if (!date.isValid() || !warning)
        return std::nullopt;
    return isImminent(date, *warning, today);
}

bool isWarningDays(const QString &text) {
    // The width of the Avviso field caps the length, so any text that passes fits that field
    // whole. Only the characters 0 to 9 pass, so "-1", "5 " or "1,5" are refused.
    if (text.isEmpty() || text.size() > S::layout().field(S::field("Avviso")).width)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

Scan scanImminent(const QString &path, const QDate &today) {
    rec::RecordFile f(path, S::layout());
    if (!f.open())
        return {};
    const std::optional<qint64> n = f.count();
    // A count that cannot be read closes the file and gives a Scan with ok false and all counts at
    // zero.
    if (!n) {
        f.close();
        return {};
    }
    // The parts of a large file are counted on threads of their own.
    const int parts = scanparts::count(*n * S::layout().size());
    // There is one Scan per part. Each part's callback writes only its own entry, and the totals
    // are summed once read has returned.
    std::vector<Scan> part(static_cast<std::size_t>(parts));
    scanparts::read(parts, [&](int i) {
        Scan &p = part[std::size_t(i)];
        p.ok = f.scanPart(scanparts::first(*n, parts, i), scanparts::first(*n, parts, i + 1),
                          [&p, &today](qint64, const rec::View &r) {
                              ++p.records;
                              const std::optional<bool> imminent = isImminent(r, today);
                              if (!imminent)
                                  ++p.skipped;
                              else if (*imminent)
                                  ++p.imminent;
                          });
    });
    Scan out;
    // ok holds only when the close and every part succeeded. The counts are summed from all parts
    // even when one of them failed.
    out.ok = f.close();
    for (const Scan &p : part) {
        out.ok = out.ok && p.ok;
        out.records += p.records;
        out.imminent += p.imminent;
        out.skipped += p.skipped;
    }
    return out;
}

bool fitsReceipt(const QString &contatto) {
    return rtl::Trim(contatto).size() <= S::layout().field(S::field("Contatto")).width;
}

rec::Record expiryRecord(const Expiry &e) {
    rec::Record r(S::layout());
    const auto put = [&r](rec::FieldOf<S> field, const QString &value) {
        // Every value is trimmed and cut to its field's width, so an overlong text is stored cut
        // rather than refused. fitsReceipt lets the caller refuse an overlong receipt reference
        // before it gets here.
        r.setText(field.index, rtl::LeftStr(rtl::Trim(value), std::uint16_t(S::layout().field(field.index).width)));
    };
    put("Giorno", e.giorno);
    put("Mese", e.mese);
    put("Anno", e.anno);
    put("Data", daymonth::dateText(e.giorno, e.mese, e.anno));
    put("OreApp", QStringLiteral("00"));
    put("MinutiApp", QStringLiteral("00"));
    put("Ora", QStringLiteral("00:00"));
    put("Avviso", e.avviso);
    put("Pagatore", e.pagatore);
    put("CodFisc", e.codFisc);
    put("NumTessera", e.numTessera);
    put("Recapito", e.recapito);
    put("Dettagli", e.dettagli);
    put("Costo", e.costo);
    put("Contatto", e.contatto);
    r.setFlag(S::field("DaConfermare"), false);
    r.setFlag(S::field("Effettuata"), true);
    return r;
}

std::optional<int> appendRecord(const QString &path, const rec::Record &record) {
    rec::RecordFile f(path, S::layout());
    // The close is attempted even when the open failed. A failed close makes the whole call fail,
    // even after a successful append.
    const std::optional<qint64> index = f.open() ? f.append(record) : std::nullopt;
    if (!f.close() || !index)
        return std::nullopt;
    // append gives a 0-based index, so the first record of a file becomes number 1.
    return rec::fitInt(*index + 1);
}

}  // namespace deadlines
