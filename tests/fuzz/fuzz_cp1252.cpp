// The code-page routines: bytes to text and back are byte-exact, any text
// encodes to one byte a character, and lower-casing by table agrees with
// lower-casing the text.
#include "platform/cp1252.h"
#include "fuzzcheck.h"
#include "fuzztext.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = cp1252::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(cp1252::representable(text));
    FUZZ_CHECK(cp1252::encode(text) == bytes);

    QByteArray lowered(bytes);
    for (char &c : lowered)
        c = char(cp1252::lower(static_cast<unsigned char>(c)));
    FUZZ_CHECK(cp1252::encodeLower(text) == std::optional<QByteArray>(lowered));
    FUZZ_CHECK(cp1252::encode(text.toLower()) == lowered);

    // The same bytes read as UTF-16: any character at all.
    const QString any = utf16(data, size);
    const QByteArray encoded = cp1252::encode(any);
    FUZZ_CHECK(encoded.size() == any.size());
    const bool all = cp1252::representable(any);
    FUZZ_CHECK(all == (cp1252::decode(encoded) == any));
    FUZZ_CHECK(cp1252::encodeLower(any).has_value() == cp1252::representable(any.toLower()));
    return 0;
}
