#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

// Automatic numbering of subscriptions, quotes and receipts: the settings
// file "Velmora.ini" holds, per kind of document, the starting value and
// whether the year follows the number.
//
// A window's new-record action (cmdNuovoClick, and "Duplica" of the
// subscriptions) does, in this order:
//   1. count the records of the open year's file; a file that
//      cannot be opened ends the action with texts::accessError();
//   2. n = numbering::newNumber(kind, count, sysclock::today()); nullopt
//      ends the action with numbering::settingsError();
//   3. clear the window for the new record, txtNumRic := *n, the date field
//      := today, focus on the first field.
namespace numbering {

enum class Document { Ricevute, Preventivi, Abbonamenti };

// "Velmora.ini" in the program folder.
QString settingsPath();
// "Numerazione Ricevute", "Numerazione Preventivi", "Numerazione Abbonamenti".
QString section(Document doc);
// The caller tag of the numbering dialog: "ricevute", "preventivi", "abbonamenti".
QString tag(Document doc);
// The document of a tag (compared exactly); nullopt for any other text.
std::optional<Document> fromTag(const QString &tag);

inline const QString kYes = QStringLiteral("S\u00EC");
inline const QString kNo = QStringLiteral("No");

// The two values of a section, exactly as stored ("" when missing).
struct Settings {
    QString inizio;
    QString annoSolare;
};
// nullopt when the settings file exists but cannot be read.
std::optional<Settings> read(Document doc);
// Writes, in one locked update, only the keys whose value differs from what
// `shown` (the section as read when the dialog opened) meant: another copy
// may have changed the others since. Without `shown` (it could not be read)
// both keys are written. The rest of the file is kept; false on failure.
bool write(Document doc, const std::optional<Settings> &shown, const Settings &settings);

// The starting value: the trimmed "Inizio" as a whole number; an empty or
// hand-edited value that is not one counts as 1.
qint64 start(const QString &inizio);

// The rule itself: start + recordCount, followed by "/" and today's year
// when the trimmed year flag is "Sì".
QString format(const Settings &settings, qint64 recordCount, const QDate &today);

// The number proposed for a new record of a year file holding recordCount
// records; nullopt when the settings file cannot be read.
std::optional<QString> newNumber(Document doc, qint64 recordCount, const QDate &today);

// Reported when the settings file cannot be read or written.
QString settingsError();

}  // namespace numbering
