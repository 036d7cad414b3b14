#include "resultlist.h"

#include "archive/recordfile.h"
#include "common/routines.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <numeric>

namespace resultlist {

QString pad(const QString &text, int width) {
    if (width <= 0)
        return {};
    return rtl::LeftStr(rtl::Trim(text) + QString(width, QLatin1Char(' ')), std::uint16_t(width));
}

namespace {

// a-z folded to A-Z; every other character stands for its byte in the
// code page the texts are stored in ("€" 0x80 and "’" 0x92 come before
// "À" 0xC0, unlike their Unicode values).
QString sortKey(const QString &line) {
    QString key = rtl::UpperCase(line);
    for (QChar &c : key)
        if (c.unicode() >= 0x80 && cp1252::representable(c))
            c = QChar(char16_t(static_cast<unsigned char>(cp1252::fromUnicode(c))));
    return key;
}

}  // namespace

bool lessThan(const QString &a, const QString &b) { return sortKey(a) < sortKey(b); }

void sortLines(std::vector<Line> &lines) {
    // Fold each line once, then sort indices: tens of thousands of lines
    // would otherwise fold both sides of every comparison.
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const Line &l : lines)
        keys.push_back(sortKey(l.text));
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(lines[i]));
    lines = std::move(sorted);
}

FindResult findNext(const std::vector<Line> &lines, int selected, const QString &key, const QString &previousKey) {
    const int n = int(lines.size());
    if (n == 0)
        return {-1, false};
    const int sel = (selected < 0 || selected >= n) ? 0 : selected;
    if (key.isEmpty())
        return {sel, false};
    // A new key tests the first row first; the same key starts after the
    // selected row. Either way every row is tested once.
    const int first = key == previousKey ? (sel + 1) % n : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (lines[std::size_t(i)].text.toLower().contains(key))
            return {i, true};
    }
    return {sel, false};
}

Criteria::Criteria(std::vector<Criterion> criteria) {
    for (Criterion &c : criteria) {
        if (rtl::Trim(c.text).isEmpty())
            continue;
        c.text = c.text.toLower();
        m_criteria.push_back(std::move(c));
    }
    m_active = int(m_criteria.size());
}

bool Criteria::matches(const rec::Record &record) const {
    return std::all_of(m_criteria.begin(), m_criteria.end(), [&record](const Criterion &c) {
        return record.text(c.field).toLower().contains(c.text);
    });
}

std::vector<int> Criteria::fields() const {
    std::vector<int> out;
    for (const Criterion &c : m_criteria)
        out.push_back(c.field);
    return out;
}

Collected collect(const Source &source) {
    Collected out;
    rec::RecordFile file(source.path, *source.layout);
    if (!file.open())
        return out;
    out.ok = file.scan(source.fields, [&](int index, const rec::Record &r) {
        if (source.accept && !source.accept(r))
            return;
        out.lines.push_back({source.line(r), index + 1});
        if (source.listed)
            source.listed(r);
    });
    file.close();
    return out;
}

std::optional<rec::Record> readRecord(const QString &path, const rec::Layout &layout, int position) {
    rec::RecordFile file(path, layout);
    rec::Record r(layout);
    if (!file.open() || !file.read(position - 1, r))
        return std::nullopt;
    file.close();
    return r;
}

}  // namespace resultlist
