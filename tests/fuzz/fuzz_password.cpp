// The password decipher over any stored text, and the cipher's round trip
// for every text it promises to carry.
#include "app/crypt.h"
#include "fuzzcheck.h"
#include "fuzztext.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString stored = QString::fromLatin1(bytes);
    if (const auto plain = TCrypt::Desencripta(stored))
        FUZZ_CHECK(plain->size() == stored.size() / 2);

    const QString typed = utf16(data, size);
    const QString hex = TCrypt::Encripta(typed);
    FUZZ_CHECK(hex.size() == 2 * (typed.size() % 256));
    if (TCrypt::canCarry(typed))
        FUZZ_CHECK(TCrypt::Desencripta(hex) == std::optional<QString>(typed));
    return 0;
}
