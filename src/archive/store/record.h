#pragma once
#include "recordlayout.h"

#include <QString>

#include <optional>
#include <vector>

namespace rec {

// One record in memory: the texts of its fields, reached by index or by the
// field's name. Encoding and decoding follow the layout.
class Record {
public:
    explicit Record(const Layout &layout);

    const Layout &layout() const { return *m_layout; }
    int fieldCount() const { return int(m_values.size()); }

    const QString &text(int field) const { return m_values[std::size_t(field)]; }
    void setText(int field, const QString &value) { m_values[std::size_t(field)] = value; }
    // By name; an unknown name reads as empty and is not written.
    QString get(const QString &name) const;
    void set(const QString &name, const QString &value);

    // "Sì" ticks, "No" unticks (trimmed text, exact case); anything else
    // gives no answer, and a reader leaves its box as it was.
    std::optional<bool> flag(int field) const;
    std::optional<bool> flag(const QString &name) const;
    void setFlag(int field, bool on) { setText(field, on ? yes() : no()); }
    void setFlag(const QString &name, bool on) { set(name, on ? yes() : no()); }

    // Every field empty.
    void clear();

    QByteArray encode() const;
    // `size` must be the layout's record size; false leaves the record as it was.
    bool decode(const char *data, qsizetype size);
    // Only the given fields; the others keep their texts.
    void decodeFields(const char *recordStart, const std::vector<int> &fields);

    bool operator==(const Record &other) const { return m_layout == other.m_layout && m_values == other.m_values; }

private:
    const Layout *m_layout;
    std::vector<QString> m_values;
};

}  // namespace rec
