#pragma once
#include <QString>

// The caller tags: the texts a caller hands a dialog (setTag, shown by its
// hidden label lblMemory) to say who opened it. They are the contract between a dialog and
// the windows it serves, so they are written once, here.
namespace tags {

// Areas: member, instructor and price-list pickers, attachments, numbering.
inline const QString iscritti = QStringLiteral("iscritti");
inline const QString tessera = QStringLiteral("tessera");
inline const QString scadenzario = QStringLiteral("scadenzario");
inline const QString abbonamenti = QStringLiteral("abbonamenti");
inline const QString ingressi = QStringLiteral("ingressi");
inline const QString corsi = QStringLiteral("corsi");
inline const QString allenamenti = QStringLiteral("allenamenti");
inline const QString ricevute = QStringLiteral("ricevute");
inline const QString preventivi = QStringLiteral("preventivi");
inline const QString servizi = QStringLiteral("servizi");
inline const QString istruttori = QStringLiteral("istruttori");

// Date fields filled by the date picker.
inline const QString iscritti_dataril = QStringLiteral("iscritti_dataril");
inline const QString iscritti_datascade = QStringLiteral("iscritti_datascade");
inline const QString iscritti_abbonamenti_inizio = QStringLiteral("iscritti_abbonamenti_inizio");
inline const QString iscritti_abbonamenti_fine = QStringLiteral("iscritti_abbonamenti_fine");
inline const QString iscritti_ingressi_inizio = QStringLiteral("iscritti_ingressi_inizio");
inline const QString iscritti_ingressi_fine = QStringLiteral("iscritti_ingressi_fine");
inline const QString iscritti_scadenze_inizio = QStringLiteral("iscritti_scadenze_inizio");
inline const QString iscritti_scadenze_fine = QStringLiteral("iscritti_scadenze_fine");
inline const QString iscritti_corsi_inizio = QStringLiteral("iscritti_corsi_inizio");
inline const QString iscritti_corsi_fine = QStringLiteral("iscritti_corsi_fine");
inline const QString iscritti_allenamenti_inizio = QStringLiteral("iscritti_allenamenti_inizio");
inline const QString iscritti_allenamenti_fine = QStringLiteral("iscritti_allenamenti_fine");
inline const QString abbonamenti_data = QStringLiteral("abbonamenti_data");
inline const QString corsi_data = QStringLiteral("corsi_data");
inline const QString corsi_datafine = QStringLiteral("corsi_datafine");
inline const QString allenamenti_data = QStringLiteral("allenamenti_data");
inline const QString allenamenti_datafine = QStringLiteral("allenamenti_datafine");

// The price-list line pickers of the 30 document lines: "pre_01" .. "pre_30"
// for quotes, "ric_01" .. "ric_30" for receipts. Nothing for a line outside
// 1 to 30.
QString preventivoLine(int line);
QString ricevutaLine(int line);

}  // namespace tags
