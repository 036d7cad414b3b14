#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

// Description of a record type: the ordered fields, packed without padding,
// and the codec of the field encodings every record is built from.
namespace rec {

enum class Kind : unsigned char {
    Text,   // length byte + n bytes; stored trimmed
    Flag,   // Text of width 2 holding "Sì" or "No"
    ZText,  // up to n bytes + a 0 byte; stored as given
    ZFlag,  // ZText of width 2 holding "Sì" or "No"
};

constexpr bool isZeroTerminated(Kind k) { return k == Kind::ZText || k == Kind::ZFlag; }
constexpr bool isFlag(Kind k) { return k == Kind::Flag || k == Kind::ZFlag; }

// One field, or a run of `count` equal fields named base + "01", "02", ...
struct Group {
    std::string_view name;
    int width;  // n: the characters the field holds; it takes n + 1 bytes
    Kind kind = Kind::Text;
    int count = 1;
    // Readers trim the text before using it. Every fixed-width field is read
    // trimmed; zero-terminated fields only where a layout asks for it.
    bool trimOnRead = true;

    constexpr int bytes() const { return (width + 1) * count; }
};

constexpr Group text(std::string_view name, int width) { return {name, width, Kind::Text}; }
constexpr Group texts(std::string_view base, int width, int count) { return {base, width, Kind::Text, count}; }
constexpr Group flag(std::string_view name) { return {name, 2, Kind::Flag}; }
constexpr Group ztext(std::string_view name, int width) { return {name, width, Kind::ZText, 1, false}; }
// Zero-terminated run whose texts are trimmed when read (attachment paths).
constexpr Group ztextsTrimmed(std::string_view base, int width, int count) {
    return {base, width, Kind::ZText, count, true};
}
constexpr Group zflag(std::string_view name) { return {name, 2, Kind::ZFlag, 1, false}; }

constexpr int recordSize(std::span<const Group> groups) {
    int size = 0;
    for (const Group &g : groups)
        size += g.bytes();
    return size;
}

constexpr int fieldCount(std::span<const Group> groups) {
    int n = 0;
    for (const Group &g : groups)
        n += g.count;
    return n;
}

// Index of a field by name ("Nome", "Desc07"), -1 when there is none.
constexpr int fieldIndex(std::span<const Group> groups, std::string_view name) {
    int first = 0;
    for (const Group &g : groups) {
        if (g.count == 1) {
            if (name == g.name)
                return first;
        } else if (name.size() == g.name.size() + 2 && name.substr(0, g.name.size()) == g.name) {
            const char hi = name[g.name.size()], lo = name[g.name.size() + 1];
            if (hi >= '0' && hi <= '9' && lo >= '0' && lo <= '9') {
                const int k = (hi - '0') * 10 + (lo - '0');
                if (k >= 1 && k <= g.count)
                    return first + k - 1;
            }
        }
        first += g.count;
    }
    return -1;
}

struct Field {
    QString name;
    int offset;
    int width;
    Kind kind;
    bool trimOnRead;
    int bytes() const { return width + 1; }
};

// Run-time view of a record type: the flat field list with offsets and a
// lookup by name, so windows can bind controls to fields through a table.
class Layout {
public:
    Layout(std::string_view typeName, std::span<const Group> groups);
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    const QString &typeName() const { return m_typeName; }
    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const Field &field(int index) const { return m_fields[std::size_t(index)]; }
    const std::vector<Field> &fields() const { return m_fields; }

    // -1 for a name the layout does not have.
    int indexOf(const QString &name) const { return m_index.value(name, -1); }
    // Field `i` (1-based) of a run: indexOf("Desc", 7) is "Desc07".
    int indexOf(const QString &base, int i) const;
    // The indices of the named fields, for a scan; unknown names are left out.
    std::vector<int> indices(const QStringList &names) const;
    std::vector<int> all() const;

private:
    QString m_typeName;
    int m_size = 0;
    std::vector<Field> m_fields;
    QHash<QString, int> m_index;
};

// A record type: the derived struct gives kName and kFields.
template <class T>
struct RecordType {
    static const Layout &layout() {
        static const Layout l(T::kName, T::kFields);
        return l;
    }
    static constexpr int size() { return recordSize(T::kFields); }
    // Field index checked while compiling: field("Nome"), field("Desc", 7).
    static consteval int field(std::string_view name) {
        const int i = fieldIndex(T::kFields, name);
        // A name the record type does not have stops the build here.
        if (i < 0)
            throw "no such field";
        return i;
    }
    static consteval int field(std::string_view base, int i) {
        int first = 0;
        for (const Group &g : T::kFields) {
            if (g.name == base && g.count > 1 && i >= 1 && i <= g.count)
                return first + i - 1;
            first += g.count;
        }
        throw "no such field";
    }
};

// A field of record type T named in code: FieldOf<TSchedaIscritto> f = "Nome"
// is checked while compiling, so a misspelt name does not build. A field
// reached by a computed index (the 30 document lines) is checked where it is
// used.
template <class T>
struct FieldOf {
    int index = -1;
    constexpr FieldOf() = default;
    consteval FieldOf(const char *name) : index(T::field(name)) {}
    constexpr explicit FieldOf(int i) : index(i) {}
    constexpr bool valid() const { return index >= 0; }
};

// Field encodings. `dst`/`src` point at the field's first byte; a field
// takes width + 1 bytes and nothing outside them is touched.
namespace codec {
// Trims, converts to Windows-1252 ("?" for what it cannot hold), cuts at
// the width, writes the length byte; the unused bytes are zeroed.
void encodeText(const QString &text, int width, char *dst);
// As given (untrimmed), converted and cut at the width, then a 0 byte.
void encodeZText(const QString &text, int width, char *dst);
// A length byte beyond the width reads as the width.
QString decodeText(const char *src, int width);
// Up to the first 0 byte, or the whole field when there is none.
QString decodeZText(const char *src, int width);

void encode(const Field &f, const QString &text, char *recordStart);
QString decode(const Field &f, const char *recordStart);
// The stored text bytes of a field, untrimmed: bounded by the length byte
// (a damaged one reads as the width) or by the first 0 byte (none: the whole
// field); never outside the field.
// Inline: every list, search and export asks it for every cell.
inline std::string_view lengthBytes(const char *src, int width) {
    return {src + 1, std::size_t(std::min(int(static_cast<unsigned char>(src[0])), width))};
}
inline std::string_view zBytes(const char *src, int width) {
    const void *end = std::memchr(src, 0, std::size_t(width) + 1);
    return {src, end ? std::size_t(static_cast<const char *>(end) - src) : std::size_t(width) + 1};
}
inline std::string_view textBytes(const Field &f, const char *recordStart) {
    const char *src = recordStart + f.offset;
    return isZeroTerminated(f.kind) ? zBytes(src, f.width) : lengthBytes(src, f.width);
}
}  // namespace codec

// The two flag texts.
QString yes();
QString no();

}  // namespace rec
