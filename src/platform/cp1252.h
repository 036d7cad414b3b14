#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the single-byte code page of every stored text.
// Own table so the conversion is byte-exact whatever ICU or iconv does:
// the five bytes that the code page leaves undefined (81 8D 8F 90 9D) map to
// the C1 control characters of the same value and back, and any character
// outside the code page becomes "?".
namespace cp1252 {

QChar toUnicode(unsigned char byte);
// Returns '?' for a character that has no byte in the code page.
char fromUnicode(QChar ch);
// True when the character has its own byte in the code page.
bool representable(QChar ch);
// True when every character of the text has its own byte.
bool representable(const QString &text);

QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
QByteArray encode(const QString &text);

}  // namespace cp1252
