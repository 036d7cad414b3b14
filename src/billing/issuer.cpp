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

bool write(const Values &shown, const Values &values) {
    // A value shown in a one-line box may come from a stored quote or
    // receipt that holds a line break: it is written on one line.
    const auto stored = [](const QString &text) { return cp1252::oneLine(rtl::Trim(text)); };
    std::vector<IniFile::Edit> edits;
    for (int k = 0; k < KeyCount; ++k)
        edits.push_back({keyName(Key(k)), stored(shown[std::size_t(k)]), stored(values[std::size_t(k)])});
    return IniFile::updateChanged(numbering::settingsPath(), section(), edits);
}

}  // namespace issuer
