#include "issuer.h"

#include "common/routines.h"
#include "dialogs/numbering.h"
#include "platform/cp1252.h"
#include "platform/inifile.h"

namespace issuer {

QString section() { return QStringLiteral("Ditta Emittente"); }

QString keyName(Key key) {
    static const char *const names[KeyCount] = {
        "Nome",           "Indirizzo",      "CAP",   "Comune",    "Provincia", "Partita IVA", "Codice Fiscale",
        "Campo Libero 1", "Campo Libero 2", "Tassa", "Pagamento", "Banca"};
    return key >= 0 && key < KeyCount ? QString::fromLatin1(names[key]) : QString();
}

std::optional<Values> read() {
    IniFile ini(numbering::settingsPath());
    if (!ini.load())
        return std::nullopt;
    Values v;
    for (int k = 0; k < KeyCount; ++k)
        v[std::size_t(k)] = ini.readString(section(), keyName(Key(k)));
    return v;
}

bool write(const Values &values) {
    // A value shown in a one-line box may come from a stored quote or
    // receipt that holds a line break: it is written on one line.
    return IniFile::update(numbering::settingsPath(), [&](IniFile &ini) {
        for (int k = 0; k < KeyCount; ++k)
            ini.writeString(section(), keyName(Key(k)), cp1252::oneLine(rtl::Trim(values[std::size_t(k)])));
        return true;
    });
}

}  // namespace issuer
