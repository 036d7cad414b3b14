#pragma once
#include <QString>
#include <optional>

// The stateless cipher of the password store: each character's low 8 bits
// XOR the high byte of a 16-bit key that advances with every cipher byte.
class TCrypt {
public:
    // Upper-case hex, two digits per character, of the first
    // (length mod 256) characters.
    static QString Encripta(const QString &s);
    // The inverse; nullopt when a pair of digits is not hexadecimal.
    // A trailing odd digit is ignored.
    static std::optional<QString> Desencripta(const QString &hex);
    // True when Encripta/Desencripta give the text back unchanged:
    // 1..255 characters, none above code 255.
    static bool canCarry(const QString &s);
};
