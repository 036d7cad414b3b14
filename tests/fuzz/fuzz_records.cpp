// The record decoders of the nine record types: the first byte picks the
// type, the rest is one record as a file holds it (cut or padded with zeros
// to the record's size).
#include "archive/store/record.h"
#include "archive/store/records.h"
#include "archive/store/recordview.h"
#include "platform/cp1252.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <cstdint>

using namespace rec;

namespace {
const Layout &layoutOf(std::uint8_t pick) {
    static const Layout *const layouts[] = {
        &TSchedaIscritto::layout(),    &TSchedaAbbonamento::layout(), &TSchedaIngresso::layout(),
        &TSchedaScadenza::layout(),    &TSchedaIstruttore::layout(),  &TSchedaCorso::layout(),
        &TSchedaAllenamento::layout(), &TSchedaServizio::layout(),    &TSchedaDocumento::layout(),
    };
    return *layouts[pick % 9];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const Layout &layout = layoutOf(data[0]);
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    bytes.resize(layout.size(), '\0');

    Record record(layout);
    FUZZ_CHECK(record.decode(bytes.constData(), bytes.size()));
    FUZZ_CHECK(!record.decode(bytes.constData(), bytes.size() - 1));

    // Read in place, a record gives what the decoder gives.
    const View view(layout, bytes.constData());
    for (int i = 0; i < layout.fieldCount(); ++i) {
        FUZZ_CHECK(view.text(i) == record.text(i));
        const std::string_view stored = view.stored(i);
        // Within the field: a zero-terminated one without its 0 byte reads
        // its terminator's place too.
        FUZZ_CHECK(stored.size() <= std::size_t(layout.field(i).width) + 1);
        const std::string_view b = view.bytes(i);
        FUZZ_CHECK(cp1252::decode(b.data(), qsizetype(b.size())) == record.text(i));
    }
    // Only the fields asked for.
    Record some(layout);
    some.decodeFields(bytes.constData(), {0, layout.fieldCount() - 1});
    FUZZ_CHECK(some.text(0) == record.text(0));

    // A saved record reads back as saved (a damaged field is mended by the
    // first save, so from the second on nothing changes).
    const QByteArray encoded = record.encode();
    FUZZ_CHECK(encoded.size() == layout.size());
    Record again(layout);
    FUZZ_CHECK(again.decode(encoded.constData(), encoded.size()));
    const QByteArray reencoded = again.encode();
    Record third(layout);
    FUZZ_CHECK(third.decode(reencoded.constData(), reencoded.size()));
    FUZZ_CHECK(third == again);
    FUZZ_CHECK(third.encode() == reencoded);
    return 0;
}
