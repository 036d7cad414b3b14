/*
 * Turns a record type's group table into the flat Layout (field names, byte offsets, a name
 * lookup) and converts field text between QString and Windows-1252 bytes. The constructor lays
 * fields end to end, each taking width + 1 bytes, so offsets depend only on group order. encode
 * and decode pick the length-prefixed or zero-terminated form from the field's kind.
 */
#include "recordlayout.h"

#include "common/routines.h"
#include "platform/cp1252.h"

#include <cstring>

namespace rec {

Layout::Layout(std::string_view typeName, std::span<const Group> groups)
    : m_typeName(QString::fromLatin1(typeName.data(), qsizetype(typeName.size()))) {
    for (const Group &g : groups) {
        const QString base = QString::fromLatin1(g.name.data(), qsizetype(g.name.size()));
        for (int k = 1; k <= g.count; ++k) {
            // A run's fields get a two-digit 1-based suffix: Desc with count 3 gives Desc01,
            // Desc02 and Desc03. A single field keeps its bare name.
            const QString name = g.count == 1 ? base : base + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            m_index.insert(name, int(m_fields.size()));
            m_fields.push_back({name, m_size, g.width, g.kind, g.trimOnRead});
            // The next field starts right after this one's width + 1 bytes: Tesserato at 0 with
            // width 50 puts Attivita at 51.
            m_size += g.width + 1;
        }
    }
}

int Layout::indexOf(const QString &base, int i) const {
    return indexOf(base + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
}

std::vector<int> Layout::indices(const QStringList &names) const {
    std::vector<int> out;
    out.reserve(std::size_t(names.size()));
    for (const QString &n : names) {
        const int i = indexOf(n);
        // Release builds drop an unknown name without a sound, so the result can be shorter than
        // names and its positions need not line up with them.
        Q_ASSERT_X(i >= 0, "Layout::indices", qPrintable(n));
        if (i >= 0)
            out.push_back(i);
    }
    return out;
}

std::vector<int> Layout::all() const {
    std::vector<int> out(m_fields.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = int(i);
    return out;
}

QString yes() { return QStringLiteral("S\u00EC"); }
QString no() { return QStringLiteral("No"); }

namespace codec {
namespace {

// One byte per character, at most `max`; a character outside the code page
// (a surrogate pair counts as one) becomes "?". Composed form first, so an
// accent typed as a combining mark still finds its byte.
int toBytes(const QString &text, char *dst, int max) {
    const QString s = text.normalized(QString::NormalizationForm_C);
    int n = 0;
    for (qsizetype i = 0; i < s.size() && n < max; ++i) {
        const QChar c = s.at(i);
        // The pair writes one byte, so the width counts characters rather than UTF-16 units.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            ++i;
            dst[n++] = '?';
        } else {
            dst[n++] = cp1252::fromUnicode(c);
        }
    }
    return n;
}

}  // namespace

void encodeText(const QString &text, int width, char *dst) {
    std::memset(dst, 0, std::size_t(width) + 1);
    // The length byte is the number of bytes written after it, at most width: "  Rossi " is
    // trimmed to Rossi and stored as 5 followed by the five bytes.
    dst[0] = char(toBytes(rtl::Trim(text), dst + 1, width));
}

void encodeZText(const QString &text, int width, char *dst) {
    std::memset(dst, 0, std::size_t(width) + 1);
    // At most width bytes go into width + 1 zeroed ones, so a 0 byte always ends the text.
    toBytes(text, dst, width);
}

namespace {

QString decodeBytes(std::string_view bytes) { return cp1252::decode(bytes.data(), qsizetype(bytes.size())); }

}  // namespace

QString decodeText(const char *src, int width) { return decodeBytes(lengthBytes(src, width)); }

QString decodeZText(const char *src, int width) { return decodeBytes(zBytes(src, width)); }

void encode(const Field &f, const QString &text, char *recordStart) {
    char *dst = recordStart + f.offset;
    if (isZeroTerminated(f.kind))
        encodeZText(text, f.width, dst);
    else
        encodeText(text, f.width, dst);
}

QString decode(const Field &f, const char *recordStart) {
    const QString t = decodeBytes(textBytes(f, recordStart));
    return f.trimOnRead ? rtl::Trim(t) : t;
}

}  // namespace codec
}  // namespace rec
