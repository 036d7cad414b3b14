/*
 * Holds a record's field texts in a vector sized by the layout's field count. Names are looked up
 * through the layout, and conversion to and from bytes goes field by field through codec against
 * one buffer of the layout's record size.
 */
#include "record.h"

#include "common/routines.h"

namespace rec {

Record::Record(const Layout &layout) : m_layout(&layout), m_values(std::size_t(layout.fieldCount())) {}

QString Record::get(const QString &name) const {
    const int i = m_layout->indexOf(name);
    // Debug builds stop here on an unknown name; release builds fall through to the empty answer.
    Q_ASSERT_X(i >= 0, "Record::get", qPrintable(name));
    return i >= 0 ? text(i) : QString();
}

void Record::set(const QString &name, const QString &value) {
    const int i = m_layout->indexOf(name);
    Q_ASSERT_X(i >= 0, "Record::set", qPrintable(name));
    if (i >= 0)
        setText(i, value);
}

namespace {
std::optional<bool> flagOf(const QString &text) {
    const QString t = rtl::Trim(text);
    if (t == yes())
        return true;
    if (t == no())
        return false;
    return std::nullopt;
}
}  // namespace

std::optional<bool> Record::flag(int field) const { return flagOf(text(field)); }
std::optional<bool> Record::flag(const QString &name) const { return flagOf(get(name)); }

void Record::clear() {
    for (QString &v : m_values)
        v.clear();
}

QByteArray Record::encode() const {
    // Starts all zero, so any byte no field writes stays zero.
    QByteArray bytes(m_layout->size(), '\0');
    char *data = bytes.data();
    for (int i = 0; i < fieldCount(); ++i)
        codec::encode(m_layout->field(i), text(i), data);
    return bytes;
}

bool Record::decode(const char *data, qsizetype size) {
    if (size != m_layout->size())
        return false;
    for (int i = 0; i < fieldCount(); ++i)
        m_values[std::size_t(i)] = codec::decode(m_layout->field(i), data);
    return true;
}

void Record::decodeFields(const char *recordStart, const std::vector<int> &fields) {
    // Indices are not checked here; each must be below the layout's field count.
    for (int i : fields)
        m_values[std::size_t(i)] = codec::decode(m_layout->field(i), recordStart);
}

}  // namespace rec
