/*
 * Reads and writes "Tesserini.ini" in the program folder: the organisation header section and the
 * print-margin section. Every read builds a fresh IniFile and calls load without checking whether
 * it succeeded. Header writes pass each key's shown and new value to IniFile::updateChanged, both
 * normalised by settingValue, so a difference in surrounding blanks alone is no change. Margin
 * writes go through IniFile::update with a single writeString.
 */
#include "cardsettings.h"

#include "common/routines.h"
#include "platform/cp1252.h"
#include "platform/environment.h"
#include "platform/inifile.h"

namespace cardsettings {

namespace {
const QString kDatiEnte = QStringLiteral("Dati Ente");
const QString kMargini = QStringLiteral("Margini Stampa");
const QString kDenominazione = QStringLiteral("Denominazione");
const QString kSottotitolo1 = QStringLiteral("Sottotitolo 1");
const QString kSottotitolo2 = QStringLiteral("Sottotitolo 2");
const QString kAnnotazioni = QStringLiteral("Annotazioni");

// A settings value on one line, whatever the box or file it came from.
QString settingValue(const QString &text) { return cp1252::oneLine(rtl::Trim(text)); }
}  // namespace

QString path() { return progdir::file(QStringLiteral("Tesserini.ini")); }

Header readHeader() {
    IniFile ini(path());
    ini.load();
    return {ini.readString(kDatiEnte, kDenominazione), ini.readString(kDatiEnte, kSottotitolo1),
            ini.readString(kDatiEnte, kSottotitolo2), ini.readString(kDatiEnte, kAnnotazioni)};
}

bool writeHeader(const Header &shown, const Header &header) {
    // A file that exists but cannot be read is not replaced by the header alone.
    return IniFile::updateChanged(
        path(), kDatiEnte,
        {{kDenominazione, settingValue(shown.denominazione), settingValue(header.denominazione)},
         {kSottotitolo1, settingValue(shown.sottotitolo1), settingValue(header.sottotitolo1)},
         {kSottotitolo2, settingValue(shown.sottotitolo2), settingValue(header.sottotitolo2)},
         {kAnnotazioni, settingValue(shown.annotazioni), settingValue(header.annotazioni)}});
}

QString keyOf(Margin margin) {
    return margin == Margin::Top ? QStringLiteral("Superiore") : QStringLiteral("Sinistro");
}

// When StrToInt gives nothing, the result is 0: "" and "abc" give 0, while "12" gives 12.
int marginValue(const QString &text) { return rtl::StrToInt(text).value_or(0); }

QString readMargin(Margin margin) {
    IniFile ini(path());
    ini.load();
    // The stored text is shown in normalised form, so a stored "abc" shows as "0".
    return QString::number(marginValue(ini.readString(kMargini, keyOf(margin))));
}

bool writeMargin(Margin margin, const QString &value) {
    return IniFile::update(path(), [&](IniFile &ini) {
        // The margin is stored as trimmed text, not converted to a number; readMargin normalises
        // it when it is read back.
        ini.writeString(kMargini, keyOf(margin), settingValue(value));
        return true;
    });
}

QString saveError() {
    return QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni della tessera.") +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral(
               "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

}  // namespace cardsettings
