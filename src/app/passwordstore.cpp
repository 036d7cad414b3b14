/*
 * Keeps the program's password in an INI file under one section and key, enciphered with TCrypt,
 * and turns typed text into its stored form. Reading deciphers and trims what is stored. Writing
 * goes through IniFile::update with text already passed through normalise. freshStore builds the
 * same section and key by hand from the install-time password.
 */
#include "passwordstore.h"

#include "app/crypt.h"
#include "common/routines.h"
#include "installsettings.h"
#include "platform/environment.h"
#include "platform/inifile.h"

#include <QFileInfo>

namespace passwordstore {
namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");
}  // namespace

QString path() { return progdir::file(QStringLiteral("unins000.dll")); }

std::optional<QString> readPassword() {
    IniFile ini(path());
    if (!ini.load())
        return std::nullopt;
    const auto plain = TCrypt::Desencripta(ini.readString(kSection, kKey));
    if (!plain)
        return std::nullopt;
    return rtl::Trim(*plain);
}

QString normalise(const QString &typed) { return rtl::Trim(rtl::UpperCase(typed)); }

bool writePassword(const QString &normalised) {
    // The store belongs to the installation: rewritten, never created.
    if (!QFileInfo(path()).isFile())
        return false;
    return IniFile::update(path(), [&](IniFile &ini) {
        ini.writeString(kSection, kKey, TCrypt::Encripta(normalised));
        return true;
    });
}

QByteArray freshStore() {
    const QString value = TCrypt::Encripta(normalise(QString::fromUtf8(install::firstPassword)));
    // The section and key are written as a literal here, so they must stay in step with kSection
    // and kKey; lines end in CRLF and the bytes are Latin-1.
    return QStringLiteral("[Accesso]\r\nValore=%1\r\n").arg(value).toLatin1();
}

}  // namespace passwordstore
