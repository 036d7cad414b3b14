#pragma once
#include <QString>
#include <optional>

// The password store "unins000.dll": an INI file, section "Accesso", key
// "Valore", holding TCrypt::Encripta of the trimmed, upper-cased password.
// The program reads and rewrites it but never creates it.
namespace passwordstore {

QString path();
// The deciphered, trimmed stored password; empty when the file, section or
// key is missing; nullopt when the store cannot be read or deciphered.
std::optional<QString> readPassword();
// The stored form of a typed password.
QString normalise(const QString &typed);
// Writes the enciphered form of an already normalised password, keeping
// the rest of the file. False on any failure (nothing half-written).
bool writePassword(const QString &normalised);
// The file content of a fresh installation's store.
QByteArray freshStore();

}  // namespace passwordstore
