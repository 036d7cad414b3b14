/*
 * Converts between Windows-1252 bytes and QChar, using the kHigh table for bytes 0x80 to 0x9F and
 * identity for all others. byteFor is the one reverse lookup behind encoding, the representable
 * checks and the lower-case table. It returns -1 for a character outside the code page, which
 * encode turns into '?' and encodeLower into nullopt.
 */
#include "cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ASCII and 0xA0 to 0xFF map to themselves. Anything else is searched for among the 32 table
// entries, where index i gives byte 0x80 + i.
int byteFor(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

}  // namespace

QChar toUnicode(unsigned char byte) {
    // Only bytes 0x80 to 0x9F need the table; every other byte equals its code point.
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

char fromUnicode(QChar ch) {
    const int b = byteFor(ch.unicode());
    return b < 0 ? '?' : char(b);
}

bool representable(QChar ch) { return byteFor(ch.unicode()) >= 0; }

bool representable(const QString &text) {
    for (QChar c : text)
        if (!representable(c))
            return false;
    return true;
}

QString firstUnstorable(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (representable(c))
            continue;
        // A character above U+FFFF takes two UTF-16 units, so both are returned to show the whole
        // character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return text.mid(i, 2);
        return QString(c);
    }
    return {};
}

QString oneLine(const QString &text, Pairs pairs) {
    qsizetype i = 0;
    // Fast path: text with no control character is returned as is, without copying.
    while (i < text.size() && !isControl(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    out.reserve(text.size());
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isControl(c)) {
            out += c;
            continue;
        }
        // A pair of CR and LF, in either order, is one line break.
        if (pairs == Pairs::OneBreak && i + 1 < text.size()) {
            const char16_t a = c.unicode(), b = text.at(i + 1).unicode();
            if ((a == '\r' && b == '\n') || (a == '\n' && b == '\r'))
                ++i;
        }
        out += QLatin1Char(' ');
    }
    return out;
}

QString decode(const char *data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = toUnicode(static_cast<unsigned char>(data[i]));
    return out;
}

const std::array<unsigned char, 256> &lowerTable() {
    // Built once, on first use. A byte whose lower-case character has no byte keeps its own value.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const int l = byteFor(toUnicode(static_cast<unsigned char>(b)).toLower().unicode());
            t[std::size_t(b)] = static_cast<unsigned char>(l < 0 ? b : l);
        }
        return t;
    }();
    return table;
}

std::optional<QByteArray> encodeLower(const QString &text) {
    // The whole QString is lowered first, then encoded; encoding stops at the first character with
    // no byte.
    const QString lowered = text.toLower();
    QByteArray out(lowered.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        const int b = byteFor(lowered.at(i).unicode());
        if (b < 0)
            return std::nullopt;
        out[i] = char(b);
    }
    return out;
}

QByteArray encode(const QString &text) {
    // Works one byte per UTF-16 unit, so a surrogate pair becomes two '?'.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = fromUnicode(text.at(i));
    return out;
}

}  // namespace cp1252
