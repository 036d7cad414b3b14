#pragma once
#include <QString>

// Names of the data files in the program folder.
namespace archivefiles {

inline const QString Iscritti = QStringLiteral("Iscritti.vlm");
inline const QString Istruttori = QStringLiteral("Istruttori.vlm");
inline const QString Magazzino = QStringLiteral("Magazzino.vlm");

// Extensions of the yearly files.
inline const QString Abbonamenti = QStringLiteral(".abb");
inline const QString Ingressi = QStringLiteral(".ing");
inline const QString Scadenze = QStringLiteral(".sca");
inline const QString Corsi = QStringLiteral(".cor");
inline const QString Allenamenti = QStringLiteral(".all");
inline const QString Preventivi = QStringLiteral(".pre");
inline const QString Ricevute = QStringLiteral(".ric");

// Program folder + four-digit year + extension, e.g. ".../2015.abb".
QString yearFile(int year, const QString &extension);
// Program folder + one of the master names above.
QString masterFile(const QString &name);

}  // namespace archivefiles
