#pragma once
#include <QString>

// Text written in the source as UTF-8: captions and messages with accents.
inline QString S(const char *utf8) { return QString::fromUtf8(utf8); }

// Message texts shared by many windows. Line breaks inside messages are the
// program's own pairs of line feed and carriage return.
namespace texts {

inline const QString LFCR = QStringLiteral("\n\r");
inline const QString CRLF = QStringLiteral("\r\n");

// The archive-access failure: "... all'archivio." + empty line + "...".
inline QString accessError() {
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + LFCR + LFCR +
           QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

// A file of an archive that a summary or an export could not read.
inline QString archiveUnreadable() { return QStringLiteral("Attenzione: il file di archivio non risulta accessibile."); }

// A document export (RTF, PDF) whose file could not be written.
inline QString documentNotExported() {
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") + LFCR + LFCR +
           QStringLiteral("Accertarsi che il documento non sia già aperto.");
}

inline QString emptyArchive() { return QStringLiteral("L'archivio non contiene nessuna scheda."); }

}  // namespace texts
