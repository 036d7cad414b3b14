/*
 * Reads and writes the numbering settings for each document kind in the program-folder ini file,
 * and turns them into the next record number. Each document kind maps to one section name and one
 * caller tag, and fromTag reverses the tag mapping by trying the three kinds in order. newNumber
 * loads the file afresh on every call, and format adds the record count to the start value,
 * optionally followed by the year. write normalises what the shown settings meant through start
 * and the kYes/kNo rule, then passes each key's shown and new value to IniFile::updateChanged.
 */
#include "numbering.h"

#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/cp1252.h"
#include "platform/environment.h"
#include "platform/inifile.h"

namespace numbering {
namespace {
const QString kInizio = QStringLiteral("Inizio");
const QString kAnnoSolare = QStringLiteral("Indicazione Anno Solare");
}  // namespace

QString settingsPath() { return progdir::file(QStringLiteral("Velmora.ini")); }

QString section(Document doc) {
    switch (doc) {
    case Document::Ricevute: return QStringLiteral("Numerazione Ricevute");
    case Document::Preventivi: return QStringLiteral("Numerazione Preventivi");
    case Document::Abbonamenti: return QStringLiteral("Numerazione Abbonamenti");
    }
    // Reached only if doc holds a value outside the three enumerators; the result is then an empty
    // section name.
    return {};
}

QString tag(Document doc) {
    switch (doc) {
    case Document::Ricevute: return tags::ricevute;
    case Document::Preventivi: return tags::preventivi;
    case Document::Abbonamenti: return tags::abbonamenti;
    }
    return {};
}

std::optional<Document> fromTag(const QString &text) {
    for (Document d : {Document::Ricevute, Document::Preventivi, Document::Abbonamenti})
        if (text == tag(d))
            return d;
    return std::nullopt;
}

std::optional<Settings> read(Document doc) {
    IniFile ini(settingsPath());
    if (!ini.load())
        return std::nullopt;
    // Both keys come from the same freshly loaded copy of the file, so a change made elsewhere
    // since the last call is seen here.
    return Settings{ini.readString(section(doc), kInizio), ini.readString(section(doc), kAnnoSolare)};
}

bool write(Document doc, const std::optional<Settings> &shown, const Settings &settings) {
    // The new values go through cp1252::oneLine before they are compared and stored, so the
    // comparison is against the text actually written.
    const QString inizio = cp1252::oneLine(settings.inizio), annoSolare = cp1252::oneLine(settings.annoSolare);
    // What a stored value means, as the numbering reads it: a start of "007"
    // or a missing flag left as they were are no change.
    const QString shownInizio = shown ? QString::number(start(shown->inizio)) : QString();
    // A flag that was missing or blank in the shown section means kNo, so a dialog that now sends
    // "No" for it writes nothing.
    const QString shownAnno = shown ? (rtl::Trim(shown->annoSolare) == kYes ? kYes : kNo) : QString();
    return IniFile::updateChanged(settingsPath(), section(doc),
                                  {{kInizio, shownInizio, inizio}, {kAnnoSolare, shownAnno, annoSolare}});
}

qint64 start(const QString &inizio) {
    const QString t = rtl::Trim(inizio);
    if (t.isEmpty())
        return 1;
    return rtl::StrToInt(t).value_or(1);
}

QString format(const Settings &settings, qint64 recordCount, const QDate &today) {
    // Example: inizio "100", 5 records and the flag "Sì" give "105/" followed by the four-digit
    // year of today.
    QString number = QString::number(start(settings.inizio) + recordCount);
    if (rtl::Trim(settings.annoSolare) == kYes)
        number += QLatin1Char('/') + today.toString(QStringLiteral("yyyy"));
    return number;
}

std::optional<QString> newNumber(Document doc, qint64 recordCount, const QDate &today) {
    const auto settings = read(doc);
    // A failed load of the settings file ends here, and no number is proposed.
    if (!settings)
        return std::nullopt;
    return format(*settings, recordCount, today);
}

QString settingsError() {
    // texts::LFCR appears twice to put a blank line between the two sentences.
    return QStringLiteral("Attenzione: il sistema non permette di accedere al file delle impostazioni Velmora.ini.") +
           texts::LFCR + texts::LFCR +
           QStringLiteral(
               "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

}  // namespace numbering
