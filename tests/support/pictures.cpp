/*
 * Builds a JPEG whose frame header claims a size far larger than the data it holds.
 */
#include "pictures.h"

#include <QBuffer>
#include <QImage>

namespace pictures {

QByteArray oversizedJpeg() {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // The baseline frame header: FF C0, length, precision, height, width.
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // If the encoder's output has no baseline frame marker, the result is an empty array.
    if (sof < 0)
        return {};
    const auto put16 = [&bytes](qsizetype at, int value) {
        bytes[at] = char(value >> 8);
        bytes[at + 1] = char(value & 0xFF);
    };
    // Offset 5 skips the two marker bytes, the two length bytes and the precision byte, so height
    // 5000 and then width 7000 land big-endian.
    put16(sof + 5, 5000);
    put16(sof + 7, 7000);
    return bytes;
}

}  // namespace pictures
