#pragma once
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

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

// The byte of the lower-case form of each byte's character, by byte: the
// same as QString::toLower() on the decoded text, which never leaves the
// code page. A table, for loops over many bytes.
const std::array<unsigned char, 256> &lowerTable();
inline unsigned char lower(unsigned char byte) { return lowerTable()[byte]; }

// The text lower-cased and in the code page; nullopt when a character has no
// byte (such a text never occurs in stored fields).
std::optional<QByteArray> encodeLower(const QString &text);

}  // namespace cp1252
