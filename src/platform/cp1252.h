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
// The first character of the text that has no byte, as the user sees it
// (an emoji is one character, not two halves); empty when there is none.
QString firstUnstorable(const QString &text);

// The text for a one-line field: each line break (CR LF, LF CR, a lone CR
// or LF) and every other control character becomes one blank, so a pasted
// or stored value can neither start a new line of a settings file or an
// export nor cut a zero-terminated field.
// `breaks` says how a CR LF or LF CR pair counts: as one line break (text a
// user typed or pasted) or as two control characters, each one blank (the
// settings file's own guard, which keeps every other character in place).
enum class Pairs { OneBreak, EachCharacter };
QString oneLine(const QString &text, Pairs pairs = Pairs::OneBreak);
// True when the character is a control character (C0, DEL or C1).
inline bool isControl(QChar ch) { return ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() < 0xA0); }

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
