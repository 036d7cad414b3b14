#pragma once
#include "recordlayout.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string_view>

namespace rec {

// Blanks and control characters (bytes up to 32) off both ends, as rtl::Trim
// does to the decoded text.
inline std::string_view trim(std::string_view bytes) {
    std::size_t b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return bytes.substr(b, e - b);
}

// One record read in place, straight from the bytes of the file: nothing is
// decoded until asked, so a pass over thousands of records costs little more
// than reading them. Texts are the stored Windows-1252 bytes. A view is only
// valid while the bytes it looks at are (during one visit of a scan).
class View {
public:
    View(const Layout &layout, const char *recordStart) : m_layout(&layout), m_data(recordStart) {}

    const Layout &layout() const { return *m_layout; }
    const char *data() const { return m_data; }

    // The field's text bytes as stored: bounded by the length byte (a damaged
    // one reads as the width) or by the first 0 byte, not trimmed.
    std::string_view stored(int field) const { return codec::textBytes(m_layout->field(field), m_data); }
    // The same, trimmed: what every list, search and export works with.
    std::string_view trimmed(int field) const { return trim(stored(field)); }
    // The bytes of text(field): trimmed where the layout reads the field
    // trimmed (every fixed-width field), as stored otherwise.
    std::string_view bytes(int field) const {
        return m_layout->field(field).trimOnRead ? trimmed(field) : stored(field);
    }
    // The decoded text, exactly as a read into rec::Record gives it.
    QString text(int field) const;
    // The field read as a date (rtl::StrToDate) and as a whole number
    // (rtl::StrToInt), from the stored bytes: what a rule converts for every
    // record of a list.
    QDate date(int field) const;
    std::optional<int> whole(int field) const;
    // By name, for tests and rare uses; an unknown name reads as empty.
    QString get(const QString &name) const;
    // True when the trimmed text is exactly `cp1252` (a flag: rec::kYes,
    // rec::kNo).
    bool is(int field, std::string_view cp1252) const { return trimmed(field) == cp1252; }

private:
    const Layout *m_layout;
    const char *m_data;
};

// The stored bytes of the two flag texts.
inline constexpr std::string_view kYes = "S\xEC";
inline constexpr std::string_view kNo = "No";

}  // namespace rec
