#pragma once
#include <QString>

#include <cstdint>
#include <cstring>

// The input read as UTF-16 (pairs of bytes, any code unit at all).
inline QString utf16(const std::uint8_t *data, std::size_t size) {
    QString out(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(out.data(), data, size / 2 * 2);
    return out;
}
