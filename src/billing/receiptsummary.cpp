#include "receiptsummary.h"

#include "archive/recordfile.h"
#include "archive/records.h"
#include "common/routines.h"

namespace receiptsummary {

namespace {

using R = rec::TSchedaDocumento;

const QStringList &monthItems() {
    static const QStringList items = {
        QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
        QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
        QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
        QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
    return items;
}

// The month of a stored date read by position: characters 4 and 5 must be
// "01" .. "12"; 0 otherwise.
int monthAt(const QString &padded) {
    const QString m = rtl::MidStr(padded, 4, 2);
    static const QStringList months = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    return int(months.indexOf(m)) + 1;
}

}  // namespace

QStringList items(Period period) {
    const QStringList &m = monthItems();
    switch (period) {
    case Period::Month: return m;
    case Period::Quarter: {
        QStringList q;
        for (int i = 0; i < 12; i += 3)
            q << m[i] + QStringLiteral(", ") + m[i + 1] + QStringLiteral(", ") + m[i + 2];
        return q;
    }
    case Period::Year: break;
    }
    return {};
}

bool inPeriod(const QString &date, const Selection &selection) {
    const QString d = rtl::Trim(date) + QString(10, QLatin1Char(' '));
    if (rtl::Trim(rtl::MidStr(d, 7, 4)) != rtl::Trim(selection.year))
        return false;
    // The annual summary takes every receipt of the year; the month rule is
    // the monthly and quarterly summaries' own.
    if (selection.period == Period::Year)
        return true;
    const int month = monthAt(d);
    if (month == 0)
        return false;
    switch (selection.period) {
    case Period::Month: return month == selection.index;
    case Period::Quarter: return (month - 1) / 3 + 1 == selection.index;
    case Period::Year: return true;
    }
    return false;
}

Verdict Summary::take(const rec::View &receipt) {
    const QString date = receipt.text(R::field("Data"));
    if (rtl::Trim(date).isEmpty())
        return Verdict::Undated;
    m_anyDated = true;
    if (!inPeriod(date, m_selection))
        return Verdict::Outside;
    const auto tot = rtl::StrToFloat(receipt.text(R::field("TotCorrispettivi")));
    const auto acconti = rtl::StrToFloat(receipt.text(R::field("Acconti")));
    const auto tassa = rtl::StrToFloat(receipt.text(R::field("Tassa")));
    const auto totale = rtl::StrToFloat(receipt.text(R::field("Totale")));
    // One damaged receipt must not leave the sums half made: it is left out
    // whole and named.
    if (!tot || !acconti || !tassa || !totale) {
        m_unreadable << rtl::Trim(receipt.text(R::field("NumRic")));
        return Verdict::Unreadable;
    }
    m_sums.totCorrispettivi += *tot;
    m_sums.acconti += *acconti;
    m_sums.tassa += *tassa;
    m_sums.totale += *totale;
    ++m_listed;
    return Verdict::Listed;
}

QString totalText(double sum) { return QString::fromUtf8("€ ") + rtl::AmountOf(sum, 4); }

std::optional<Summary> summarise(const QString &path, const Selection &selection) {
    rec::RecordFile file(path, R::layout());
    if (!file.open())
        return std::nullopt;
    Summary summary(selection);
    const bool ok = file.scan([&](qint64, const rec::View &r) { summary.take(r); });
    if (!file.close() || !ok)
        return std::nullopt;
    return summary;
}

}  // namespace receiptsummary
