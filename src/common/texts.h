#pragma once
#include <QString>

// Text written in the source as UTF-8: captions and messages with accents.
inline QString utf8(const char *text) { return QString::fromUtf8(text); }

// Message texts shared by many windows. Line breaks inside messages are the
// program's own pairs of line feed and carriage return.
namespace texts {

inline const QString LFCR = QStringLiteral("\n\r");
inline const QString CRLF = QStringLiteral("\r\n");

// The archive-access failure: "... all'archivio." + empty line + "...".
inline QString accessError() {
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + LFCR + LFCR +
           QStringLiteral(
               "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

// A file of an archive that a summary or an export could not read.
inline QString archiveUnreadable() {
    return QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");
}

// A document export (RTF, PDF) whose file could not be written.
inline QString documentNotExported() {
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") + LFCR + LFCR +
           QStringLiteral("Accertarsi che il documento non sia già aperto.");
}

// A field holding a character that the Windows-1252 files cannot store:
// nothing is written until it is replaced.
inline QString unstorable(const QString &caption, const QString &character) {
    return QStringLiteral("Attenzione: il campo \"") + caption + QStringLiteral("\" contiene il carattere \"") +
           character + QStringLiteral("\", che l'archivio non può memorizzare. Sostituirlo e salvare di nuovo.");
}

// A chosen picture that cannot be loaded (damaged, of another kind, or too
// large for the picture reader): the logo on show stays.
inline QString pictureNotLoaded() {
    return QStringLiteral("Attenzione: l'immagine selezionata non può essere caricata: il file è danneggiato, non è "
                          "un'immagine Jpeg o Bitmap oppure le sue dimensioni sono eccessive.") +
           LFCR + LFCR + QStringLiteral("Il logo attuale non è stato modificato.");
}

// A stored logo file that cannot be loaded: the default is shown, and the
// file is kept until another picture is chosen.
inline QString storedLogoNotLoaded() {
    return QStringLiteral("Attenzione: il logo memorizzato non può essere caricato e viene mostrato il logo "
                          "predefinito.") +
           LFCR + LFCR + QStringLiteral("Il file del logo resta invariato finché non si sceglie un'altra immagine.");
}

// A typed date text that is no date.
inline QString noSuchDate(const QString &date) {
    return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.");
}

inline QString emptyArchive() { return QStringLiteral("L'archivio non contiene nessuna scheda."); }

}  // namespace texts
