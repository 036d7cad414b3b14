/*
 * Turns a string into uppercase hex and back with a 16-bit running key that starts at
 * install::cryptK0. Each byte is XORed with the key's high byte, and the key then advances from
 * the hex-encoded byte, so decoding rebuilds the same key sequence from its input. canCarry tells
 * which strings survive the round trip.
 */
#include "crypt.h"

#include "installsettings.h"

#include <cstdint>

namespace {
std::uint16_t nextKey(std::uint16_t key, std::uint8_t c) {
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(c + key) * install::cryptM + install::cryptA) &
                                      0xFFFF);
}
int hexValue(QChar ch) {
    const char16_t u = ch.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
}  // namespace

QString TCrypt::Encripta(const QString &s) {
    static const char digits[] = "0123456789ABCDEF";
    std::uint16_t key = install::cryptK0;
    // Only the low byte of each character is kept, and the length counts modulo 256, so 256
    // characters encode to nothing.
    const int n = static_cast<int>(s.size() % 256);
    QString out;
    out.reserve(2 * n);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t b = static_cast<std::uint8_t>(s.at(i).unicode() & 0xFF);
        const std::uint8_t c = b ^ static_cast<std::uint8_t>(key >> 8);
        out += QLatin1Char(digits[c >> 4]);
        out += QLatin1Char(digits[c & 0xF]);
        key = nextKey(key, c);
    }
    return out;
}

std::optional<QString> TCrypt::Desencripta(const QString &hex) {
    std::uint16_t key = install::cryptK0;
    const int m = static_cast<int>(hex.size() / 2);
    const int n = m % 256;
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Upper- or lower-case digits are read; any other character fails the whole decode, and an
        // odd last character is ignored.
        const int hi = hexValue(hex.at(2 * i));
        const int lo = hexValue(hex.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const std::uint8_t c = static_cast<std::uint8_t>(hi * 16 + lo);
        out += QChar(char16_t(c ^ static_cast<std::uint8_t>(key >> 8)));
        key = nextKey(key, c);
    }
    // The result is m characters long; those beyond the 8-bit counter's
    // reach are NULs (trimmed away on use).
    out.resize(m, QChar(0));
    return out;
}

// True only for 1 to 255 characters, each within U+00FF: the strings Encripta keeps whole.
bool TCrypt::canCarry(const QString &s) {
    if (s.isEmpty() || s.size() > 255)
        return false;
    for (QChar c : s)
        if (c.unicode() > 255)
            return false;
    return true;
}
