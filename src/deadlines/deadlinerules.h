#pragma once
#include "archive/store/record.h"
#include "archive/store/recordview.h"

#include <QDate>
#include <QString>

#include <optional>

// The plain rules of the deadlines archive (year + ".sca"): when a deadline
// is imminent, the scan of a year for imminent deadlines, and the record
// that a subscription's expiry becomes. No widgets.
namespace deadlines {

// Program folder + four-digit year + ".sca".
QString yearFile(int year);

// A deadline on `date` warned `warningDays` before is imminent from
// date - warningDays through the date itself, both days included.
bool isImminent(const QDate &date, int warningDays, const QDate &today);

// The rule on a stored record: its date ("dd/mm/yyyy") and its warning
// days (a whole number). nullopt when either cannot be read.
std::optional<bool> isImminent(const rec::View &record, const QDate &today);

// The warning days as typed: one to three digits and nothing else.
bool isWarningDays(const QString &text);

// One pass over a year file for imminent deadlines. A record whose date or
// warning days cannot be read is counted as skipped and the pass goes on.
struct Scan {
    bool ok = false;  // the file was opened and read whole (a missing file is created empty)
    int records = 0;
    int imminent = 0;
    int skipped = 0;
};
Scan scanImminent(const QString &path, const QDate &today);

// A subscription's expiry as a deadline: every text trimmed; the field
// widths are the caller's check (see fitsReceipt).
struct Expiry {
    QString giorno, mese, anno, avviso, pagatore, codFisc, numTessera, recapito, dettagli, costo, contatto;
};
// True when the receipt reference fits the deadline's field whole.
bool fitsReceipt(const QString &contatto);
// The record the insertion appends: time "00:00", not to confirm, paid.
rec::Record expiryRecord(const Expiry &expiry);
// Appends it to `path` (created when missing): its 1-based number, or
// nullopt on any file failure.
std::optional<int> appendRecord(const QString &path, const rec::Record &record);

}  // namespace deadlines
