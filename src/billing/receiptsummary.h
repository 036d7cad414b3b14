#pragma once
#include "archive/store/recordview.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Which receipts of a year fall in a month, a quarter or the whole year,
// and the four sums of the receipt summaries: consideration (the sum of the
// lines), advances, stamp duty and amount due. No widgets.
namespace receiptsummary {

enum class Period { Month, Quarter, Year };

struct Selection {
    Period period = Period::Year;
    int index = 1;  // month 1..12 or quarter 1..4; unused for the year
    QString year;   // compared trimmed with the date's year
};

// The combo items: "GENNAIO" .. "DICEMBRE", "GENNAIO, FEBBRAIO, MARZO" ..
QStringList items(Period period);

// What one record is to a summary.
enum class Verdict {
    Undated,     // empty date: skipped without a word
    Outside,     // dated, but of another period or year (or not "dd/mm/yyyy")
    Listed,      // in the period, its amounts added
    Unreadable,  // in the period, but an amount is not a number: left out
};

struct Sums {
    double totCorrispettivi = 0, acconti = 0, tassa = 0, totale = 0;
};

// The running summary of one pass in file order.
class Summary {
public:
    explicit Summary(const Selection &selection);

    // Looks at one record; a listed one adds its four amounts.
    Verdict take(const rec::View &receipt);

    const Sums &sums() const { return m_sums; }
    int listed() const { return m_listed; }
    // Whether a dated record was read (the title names the period then).
    bool anyDated() const { return m_anyDated; }
    // The numbers (NumRic, trimmed) of the receipts left out.
    const QStringList &unreadable() const { return m_unreadable; }

private:
    bool inPeriod(std::string_view date) const;

    Selection m_selection;
    QByteArray m_year;  // the selection's year, trimmed, in the code page
    bool m_yearInCodePage = true;
    Sums m_sums;
    int m_listed = 0;
    bool m_anyDated = false;
    QStringList m_unreadable;
};

// True when the date text ("dd/mm/yyyy", read by position) is in the
// selection.
bool inPeriod(const QString &date, const Selection &selection);

// A total as the summary shows it: "€ " + the sum rounded to 4 decimals
// with the decimal comma, completed to at least two decimals.
QString totalText(double sum);

// One pass over the receipts file at `path` (created empty when missing);
// nullopt when it cannot be opened or read.
std::optional<Summary> summarise(const QString &path, const Selection &selection);

}  // namespace receiptsummary
