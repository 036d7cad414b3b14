// The INI reader over any bytes, and the writer after it: whatever a
// settings file holds, a key written stays one line and reads back.
#include "platform/inifile.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    IniFile ini(QStringLiteral("Velmora.ini"));
    ini.parse(bytes);
    const QStringList sections = ini.sections();
    for (const QString &s : sections)
        (void)ini.readString(s, QStringLiteral("Inizio"));

    // Read again, the file as written holds the same sections, and from the
    // second save on (a file's stray last carriage return may turn its line
    // breaks into CR LF at the first) the same bytes.
    const QByteArray written = ini.bytes();
    IniFile reread(ini.path());
    reread.parse(written);
    FUZZ_CHECK(reread.sections() == sections);
    const QByteArray second = reread.bytes();
    IniFile third(ini.path());
    third.parse(second);
    FUZZ_CHECK(third.bytes() == second);

    // A value taken from the input (any characters) changes one key only.
    const QString value = QString::fromLatin1(bytes.left(64));
    ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), value);
    IniFile changed(ini.path());
    changed.parse(ini.bytes());
    QString expected = value;
    for (QChar &c : expected)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    FUZZ_CHECK(changed.readString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")) == expected);
    for (const QString &s : sections)
        FUZZ_CHECK(changed.sections().contains(s));
    return 0;
}
