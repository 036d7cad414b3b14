#pragma once
#include <QString>

// The card settings file "Tesserini.ini": the organisation's header of the
// membership card ("Dati Ente") and the card's print margins ("Margini
// Stampa"). Each write reads the file afresh and rewrites it whole, so the
// other section and any other line stay.
namespace cardsettings {

QString path();

struct Header {
    QString denominazione;
    QString sottotitolo1;
    QString sottotitolo2;
    QString annotazioni;
    bool operator==(const Header &) const = default;
};

// Missing file, section or keys read as empty texts.
Header readHeader();
// Stores the texts trimmed, only those that differ from the header `shown`
// when the window opened (nothing changed: the file is left untouched);
// false when the file could not be written.
bool writeHeader(const Header &shown, const Header &header);

enum class Margin { Top, Left };
QString keyOf(Margin margin);

// A margin as a whole number of millimetres; anything that is not one
// (empty, blanks, letters, decimals, out of range) counts as 0.
int marginValue(const QString &text);
// The stored margin as shown: its whole number in digits.
QString readMargin(Margin margin);
// Stores the trimmed text; false when the file could not be written.
bool writeMargin(Margin margin, const QString &value);

// The message shown when the file could not be written.
QString saveError();

}  // namespace cardsettings
