#include "receiptsummary.h"

#include "archive/charts/monthlytotals.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "platform/cp1252.h"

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

// The period rule once the year is the selection's: the annual summary
// takes every receipt of the year, the monthly and quarterly ones those
// whose date has a month (monthly::monthAt, 0 for none) in the period.
bool periodHolds(const Selection &selection, int month) {
    switch (selection.period) {
    case Period::Year: return true;
    case Period::Month: return month != 0 && month == selection.index;
    case Period::Quarter: return month != 0 && (month - 1) / 3 + 1 == selection.index;
    }
    return false;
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
    return monthly::inYear(date, selection.year) && periodHolds(selection, monthly::monthAt(date));
}

Summary::Summary(const Selection &selection) : m_selection(selection) {
    const QString year = rtl::Trim(selection.year);
    m_yearInCodePage = cp1252::representable(year);
    if (m_yearInCodePage)
        m_year = cp1252::encode(year);
}

// inPeriod() on the stored bytes of the date, already trimmed: one byte is
// one character of the text.
bool Summary::inPeriod(std::string_view date) const {
    if (!m_yearInCodePage)
        return receiptsummary::inPeriod(cp1252::decode(date.data(), qsizetype(date.size())), m_selection);
    const std::string_view year = rec::trim(date.size() > 6 ? date.substr(6, 4) : std::string_view());
    if (year != std::string_view(m_year.constData(), std::size_t(m_year.size())))
        return false;
    return periodHolds(m_selection, monthly::monthAt(date));
}

namespace {

// The amount in `field` as rtl::StrToFloat reads its text; plain amounts
// straight from the stored bytes.
std::optional<double> amount(const rec::View &r, int field) {
    const std::string_view b = r.bytes(field);
    if (const auto plain = rtl::PlainDecimal(b.data(), b.size()))
        return plain;
    return rtl::StrToFloat(r.text(field));
}

}  // namespace

Verdict Summary::take(const rec::View &receipt) {
    // The date and the amounts straight from the stored bytes.
    const std::string_view date = receipt.bytes(R::field("Data"));
    if (date.empty())
        return Verdict::Undated;
    m_anyDated = true;
    if (!inPeriod(date))
        return Verdict::Outside;
    const auto tot = amount(receipt, R::field("TotCorrispettivi"));
    const auto acconti = amount(receipt, R::field("Acconti"));
    const auto tassa = amount(receipt, R::field("Tassa"));
    const auto totale = amount(receipt, R::field("Totale"));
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
