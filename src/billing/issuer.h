#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The issuing company's defaults shared by the quotes and receipts windows:
// section "Ditta Emittente" of "Velmora.ini", beside the numbering sections.
namespace issuer {

// The twelve keys, in the order they are read and written.
enum Key {
    Nome,
    Indirizzo,
    CAP,
    Comune,
    Provincia,
    PartitaIva,
    CodiceFiscale,
    Libero1,
    Libero2,
    Tassa,
    Pagamento,
    Banca,
    KeyCount
};

QString section();
QString keyName(Key key);

using Values = std::array<QString, KeyCount>;

// Every key as stored ("" when missing); nullopt when the file exists but
// cannot be read.
std::optional<Values> read();
// Each value trimmed, only where it differs from the one `shown` when the
// window opened; the rest of the file is kept, and nothing changed leaves
// it untouched. False on failure (the file on disk is then untouched).
bool write(const Values &shown, const Values &values);

}  // namespace issuer
