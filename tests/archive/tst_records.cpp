/*
 * Unit tests for the fixed-size binary record layouts: how big each layout is and where its fields
 * sit, how text is encoded into length-prefixed and zero-terminated fields, how flag fields are
 * written and read, how damaged or unterminated bytes are decoded, full and partial round trips,
 * field lookup by name and number, and archive file names. Each `X_data` slot adds rows that the
 * matching slot fetches by column name. The helpers in the anonymous namespace build the expected
 * stored bytes of a field. They also decode from a buffer sized exactly to the record, so tests
 * can patch raw bytes and see how they read back.
 */
#include "archive/store/archivefiles.h"
#include "archive/store/record.h"
#include "archive/store/records.h"
#include "coreenv.h"

#include <QTest>

#include <vector>

using namespace rec;

namespace {

// Searches the nine layouts in order and returns the first whose type name matches. An unknown
// name stops the whole run with qFatal, so a mistyped test row fails loudly instead of testing
// nothing.
const Layout &layoutNamed(const QString &name) {
    // Built once on first call, after each layout's own accessor has run.
    static const Layout *const all[] = {
        &TSchedaIscritto::layout(),    &TSchedaAbbonamento::layout(), &TSchedaIngresso::layout(),
        &TSchedaScadenza::layout(),    &TSchedaIstruttore::layout(),  &TSchedaCorso::layout(),
        &TSchedaAllenamento::layout(), &TSchedaServizio::layout(),    &TSchedaDocumento::layout(),
    };
    for (const Layout *l : all)
        if (l->typeName() == name)
            return *l;
    qFatal("unknown layout %s", qPrintable(name));
}

// Adds one row per layout, named after its type. The caller must first declare a QString column
// named "type", as roundTrip_data does.
void addLayoutRows() {
    for (const char *name :
         {"TSchedaIscritto", "TSchedaAbbonamento", "TSchedaIngresso", "TSchedaScadenza", "TSchedaIstruttore",
          "TSchedaCorso", "TSchedaAllenamento", "TSchedaServizio", "TSchedaDocumento"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A fixed-width field as stored: length byte, text, zeros up to the width.
QByteArray fixedField(const QByteArray &text, int width) {
    // When the text fits, the result is always width + 1 bytes. For example, fixedField("abc", 5)
    // gives the byte 3, then "abc", then two zeros: six bytes.
    return char(text.size()) + text + QByteArray(width - text.size(), '\0');
}

// A zero-terminated field of width + 1 bytes.
QByteArray zeroField(const QByteArray &text, int width) { return text + QByteArray(width + 1 - text.size(), '\0'); }

// Decodes from a buffer of exactly the record's size, so a read past the
// record's end is caught by the address sanitizer.
Record decodedExact(const Layout &layout, const QByteArray &bytes) {
    // A QByteArray keeps a hidden terminator byte past its end, so a one-byte overread there would
    // go unnoticed. A vector's allocation ends exactly at its last byte.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    Record r(layout);
    // A false result aborts the run instead of returning a half-filled record.
    if (!r.decode(exact.data(), qsizetype(exact.size())))
        qFatal("size mismatch");
    return r;
}

}  // namespace

// QtTest runs the private slots in declaration order. Each `_data` slot supplies the rows for the
// slot named after it.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void offsets_data();
    void offsets();
    void encode_data();
    void encode();
    void flags();
    void flagReading_data();
    void flagReading();
    void damagedLengthBytes();
    void unterminatedFields();
    void roundTrip_data();
    void roundTrip();
    void namedAndArrayAccess();
    void fileNames();
};

// For each layout, gives its total byte size and its number of fields.
void TestRecords::layouts_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fields");
    QTest::newRow("members") << "TSchedaIscritto" << 4670 << 54;
    QTest::newRow("subscriptions") << "TSchedaAbbonamento" << 955 << 21;
    QTest::newRow("entries") << "TSchedaIngresso" << 1142 << 17;
    QTest::newRow("deadlines") << "TSchedaScadenza" << 1368 << 25;
    QTest::newRow("instructors") << "TSchedaIstruttore" << 4043 << 51;
    QTest::newRow("courses") << "TSchedaCorso" << 17285 << 23;
    QTest::newRow("training") << "TSchedaAllenamento" << 13175 << 49;
    QTest::newRow("price list") << "TSchedaServizio" << 3366 << 21;
    QTest::newRow("documents") << "TSchedaDocumento" << 3077 << 87;
}

void TestRecords::layouts() {
    QFETCH(QString, type);
    QFETCH(int, size);
    QFETCH(int, fields);
    const Layout &l = layoutNamed(type);
    QCOMPARE(l.size(), size);
    QCOMPARE(l.fieldCount(), fields);
    // A freshly built Record encodes to exactly the layout's size.
    QCOMPARE(Record(l).encode().size(), size);
    // Packed: each field starts right after the previous one, names unique.
    int next = 0;
    // Fields are packed. In TSchedaAbbonamento, NumRic has width 30 and takes 31 bytes, so Data
    // starts at 31, and Data's 11 bytes put GiornoRit at 42.
    for (int i = 0; i < l.fieldCount(); ++i) {
        QCOMPARE(l.field(i).offset, next);
        // Because indexOf finds the field's own index, no earlier field shares its name.
        QCOMPARE(l.indexOf(l.field(i).name), i);
        next += l.field(i).bytes();
    }
    // The field sizes add up to the record size, so there is no trailing padding.
    QCOMPARE(next, size);
}

// Spot checks of offsets and sizes, mostly at the ends of records, where a mistake in any earlier
// width would show.
void TestRecords::offsets_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bytes");
    QTest::newRow("members flag") << "TSchedaIscritto"
                                  << "Annullata" << 3161 << 3;
    QTest::newRow("members last") << "TSchedaIscritto"
                                  << "Desc03" << 4419 << 251;
    QTest::newRow("subscriptions last") << "TSchedaAbbonamento"
                                        << "Incaricato" << 834 << 121;
    QTest::newRow("entries last") << "TSchedaIngresso"
                                  << "Incaricato" << 1021 << 121;
    QTest::newRow("deadlines flags") << "TSchedaScadenza"
                                     << "DaConfermare" << 1362 << 3;
    QTest::newRow("deadlines last") << "TSchedaScadenza"
                                    << "Effettuata" << 1365 << 3;
    QTest::newRow("instructors") << "TSchedaIstruttore"
                                 << "Rata" << 2486 << 51;
    QTest::newRow("instructors last") << "TSchedaIstruttore"
                                      << "Desc03" << 3792 << 251;
    QTest::newRow("courses memo") << "TSchedaCorso"
                                  << "Frequentatori" << 3494 << 4001;
    QTest::newRow("courses last") << "TSchedaCorso"
                                  << "Desc03" << 17034 << 251;
    QTest::newRow("training flag") << "TSchedaAllenamento"
                                   << "Tricipiti" << 2521 << 3;
    QTest::newRow("training last") << "TSchedaAllenamento"
                                   << "Desc03" << 12924 << 251;
    QTest::newRow("price list stock") << "TSchedaServizio"
                                      << "Giacenza" << 1294 << 16;
    QTest::newRow("documents first line") << "TSchedaDocumento"
                                          << "Desc01" << 1020 << 56;
    // Desc01 to Desc30 take 56 bytes each, so DescN starts at 1020 + 56 × (N − 1): Desc30 at 2644.
    // The thirty lines end at 1020 + 56 × 30 = 2700, which is exactly where Prezzo01 starts.
    QTest::newRow("documents line 30") << "TSchedaDocumento"
                                       << "Desc30" << 1020 + 56 * 29 << 56;
    QTest::newRow("documents first amount") << "TSchedaDocumento"
                                            << "Prezzo01" << 2700 << 11;
    QTest::newRow("documents amount 30") << "TSchedaDocumento"
                                         << "Prezzo30" << 2700 + 11 * 29 << 11;
    QTest::newRow("documents flag") << "TSchedaDocumento"
                                    << "Saldata" << 3074 << 3;
}

void TestRecords::offsets() {
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, bytes);
    const Layout &l = layoutNamed(type);
    // Checking the index first turns a missing name into a test failure instead of a call to
    // field(-1).
    const int i = l.indexOf(field);
    QVERIFY(i >= 0);
    QCOMPARE(l.field(i).offset, offset);
    QCOMPARE(l.field(i).bytes(), bytes);
}

// Each row gives an encoder kind, input text, width and the full width + 1 bytes expected in
// storage.
void TestRecords::encode_data() {
    QTest::addColumn<bool>("zeroTerminated");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("stored");
    const QString sixty = QStringLiteral("ABCDEFGHIJ").repeated(6);
    QTest::newRow("60 characters in 50") << false << sixty << 50 << fixedField(sixty.left(50).toLatin1(), 50);
    // A character with no single-byte form is stored as '?'.
    QTest::newRow("greek letter") << false << QStringLiteral("Fase \u03B2") << 10 << fixedField("Fase ?", 10);
    QTest::newRow("code page") << false << QStringLiteral("Citt\u00E0 \u20AC") << 10 << fixedField("Citt\xE0 \x80", 10);
    // Length-prefixed fields are trimmed of surrounding blanks, tabs and line breaks; the next row
    // shows that inner ones are kept.
    QTest::newRow("trimmed") << false << QStringLiteral(" \t Rossi Mario \r\n") << 50 << fixedField("Rossi Mario", 50);
    QTest::newRow("inner blanks kept") << false << QStringLiteral("a  \tb") << 10 << fixedField("a  \tb", 10);
    // The text is trimmed before it is cut: "   abcdef" at width 3 becomes "abc", not three
    // blanks.
    QTest::newRow("cut after trim") << false << QStringLiteral("   abcdef") << 3 << fixedField("abc", 3);
    QTest::newRow("empty") << false << QString() << 5 << fixedField("", 5);
    // A surrogate pair becomes a single '?', not two.
    QTest::newRow("surrogate pair") << false << QStringLiteral("a\U0001F600b") << 10 << fixedField("a?b", 10);
    // The base letter and its combining accent are composed into one byte, so "Sì" fits a width of
    // 2.
    QTest::newRow("combining accent") << false << QStringLiteral("Si\u0300") << 2 << fixedField("S\xEC", 2);
    // A full width of 250 still fits in the one-byte length.
    QTest::newRow("full width 250") << false << QStringLiteral("x").repeated(250) << 250
                                    << fixedField(QByteArray(250, 'x'), 250);
    // Zero-terminated fields are not trimmed: leading and trailing blanks and line breaks are
    // stored as given.
    QTest::newRow("z: trailing blank kept") << true << QStringLiteral("Pilates ") << 120 << zeroField("Pilates ", 120);
    QTest::newRow("z: leading blank and breaks kept")
        << true << QStringLiteral(" a\r\nb") << 10 << zeroField(" a\r\nb", 10);
    // Twelve characters are cut to ten, leaving the eleventh byte for the terminator.
    QTest::newRow("z: cut at width") << true << QStringLiteral("0123456789AB") << 10 << zeroField("0123456789", 10);
    QTest::newRow("z: greek letter") << true << QStringLiteral("\u03A9mega") << 10 << zeroField("?mega", 10);
    QTest::newRow("z: empty") << true << QString() << 4 << zeroField("", 4);
}

void TestRecords::encode() {
    QFETCH(bool, zeroTerminated);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, stored);
    // Whatever was in the field before leaves no trace.
    QByteArray field(width + 1, '\x55');
    if (zeroTerminated)
        codec::encodeZText(text, width, field.data());
    else
        codec::encodeText(text, width, field.data());
    QCOMPARE(field, stored);
}

void TestRecords::flags() {
    Record member(TSchedaIscritto::layout());
    member.setFlag("Annullata", true);
    // Annullata sits at 3161. A ticked flag is stored as the length byte 2 followed by two bytes,
    // and get returns them as "Sì".
    QCOMPARE(member.encode().mid(3161, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(member.get("Annullata"), QStringLiteral("S\u00EC"));
    QCOMPARE(decodedExact(member.layout(), member.encode()).flag("Annullata"), std::optional<bool>(true));
    member.setFlag("Annullata", false);
    // Unticking rewrites the same three bytes as length 2 followed by "No".
    QCOMPARE(member.encode().mid(3161, 3), QByteArray("\x02\x4E\x6F"));
    QCOMPARE(decodedExact(member.layout(), member.encode()).flag("Annullata"), std::optional<bool>(false));

    Record sheet(TSchedaAllenamento::layout());
    // Twelve consecutive flags start at Addominali; setting them alternately ticks the
    // even-numbered ones.
    const int first = TSchedaAllenamento::field("Addominali");
    for (int i = 0; i < 12; ++i)
        sheet.setFlag(first + i, i % 2 == 0);
    const QByteArray bytes = sheet.encode();
    // In this layout, flags are stored as two characters and a zero rather than behind a length
    // byte. With 3 bytes each, 2488 + 3 × 11 = 2521, which is where the offsets test puts
    // Tricipiti, the twelfth flag.
    QCOMPARE(bytes.mid(2488, 6), QByteArray("\x53\xEC\x00\x4E\x6F\x00", 6));
    const Record back = decodedExact(sheet.layout(), bytes);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(back.flag(first + i), std::optional<bool>(i % 2 == 0));
}

// Only the exact stored "Sì" or "No" sets the flag. Lower case, a missing accent or zeros leave it
// unset.
void TestRecords::flagReading_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");  // 1 ticked, 0 unticked, -1 left as it was
    QTest::newRow("Si") << QByteArray("\x02\x53\xEC") << 1;
    QTest::newRow("No") << QByteArray("\x02\x4E\x6F") << 0;
    QTest::newRow("lower case") << QByteArray("\x02\x6E\x6F") << -1;
    QTest::newRow("unaccented") << QByteArray("\x02\x53\x69") << -1;
    QTest::newRow("empty") << QByteArray("\x00\x00\x00", 3) << -1;
    // A damaged length byte is capped at the field's width of 2, so the bytes still read as "No".
    QTest::newRow("damaged length") << QByteArray("\xFF\x4E\x6F") << 0;
}

void TestRecords::flagReading() {
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    QByteArray bytes = Record(TSchedaDocumento::layout()).encode();
    // Saldata ends the record (3074 + 3 = 3077), so decodedExact would also catch a flag read that
    // runs past the end.
    bytes.replace(3074, 3, stored);
    const std::optional<bool> f = decodedExact(TSchedaDocumento::layout(), bytes).flag("Saldata");
    // Maps an unset flag to -1 so that one int column covers all three outcomes.
    QCOMPARE(f.has_value() ? int(*f) : -1, expected);
}

void TestRecords::damagedLengthBytes() {
    // Length bytes beyond the width, on the first and on the last field:
    // each reads as the whole width and never past its own field.
    const Layout &l = TSchedaAbbonamento::layout();
    // Filling every byte with 'x' makes any length that is not capped pull in the next field's
    // bytes.
    QByteArray bytes(l.size(), 'x');
    bytes[0] = char(0xFF);                       // NumRic, width 30
    // Reading "xxx" here shows that decoding resumes at Data's own offset after the damaged field
    // before it.
    bytes[31] = char(3);                         // Data, width 10: a sound length after a damaged field
    // This field is last in the record: length 200 against width 120 reads 120 characters and
    // nothing past the record's end.
    bytes[834] = char(200);                      // Incaricato, width 120, ends the record
    bytes.replace(42, 3, QByteArray("\x02 7"));  // GiornoRit: read trimmed
    const Record r = decodedExact(l, bytes);
    QCOMPARE(r.get("GiornoRit"), QStringLiteral("7"));
    QCOMPARE(r.get("NumRic"), QString(30, QLatin1Char('x')));
    QCOMPARE(r.get("Data"), QStringLiteral("xxx"));
    QCOMPARE(r.get("Incaricato"), QString(120, QLatin1Char('x')));
}

void TestRecords::unterminatedFields() {
    const Layout &l = TSchedaCorso::layout();
    // Zeros everywhere make every untouched field read as empty.
    QByteArray bytes(l.size(), '\0');
    // Corso's 121 bytes hold no zero at all; the whole run of 121 characters is read, but nothing
    // past it.
    bytes.replace(0, 121, QByteArray(121, 'c'));           // Corso, no terminator
    // Reading stops at the first zero, so the bytes after it are ignored.
    bytes.replace(121, 8, QByteArray("Yoga\0zz", 8));      // Tipologia, junk after the 0
    bytes.replace(17034, 251, QByteArray(251, 'd'));       // Desc03 ends the record
    bytes.replace(3373, 5, QByteArray(" Bo \0", 5));       // Responsabile: read as stored
    // Whether a zero-terminated field is trimmed on read is decided per field: Responsabile keeps
    // its blanks, File01 loses them.
    bytes.replace(15779, 9, QByteArray(" /a.pdf \0", 9));  // File01: attachments read trimmed
    const Record r = decodedExact(l, bytes);
    QCOMPARE(r.get("Responsabile"), QStringLiteral(" Bo "));
    QCOMPARE(r.get("File01"), QStringLiteral("/a.pdf"));
    QCOMPARE(r.get("Corso"), QString(121, QLatin1Char('c')));
    QCOMPARE(r.get("Tipologia"), QStringLiteral("Yoga"));
    QCOMPARE(r.get("Desc03"), QString(251, QLatin1Char('d')));
}

void TestRecords::roundTrip_data() {
    QTest::addColumn<QString>("type");
    addLayoutRows();
}

void TestRecords::roundTrip() {
    QFETCH(QString, type);
    const Layout &l = layoutNamed(type);
    Record r(l);
    // Fills every field with a value that survives encoding unchanged. Flags alternate between the
    // yes and no values. Trimmed fields get text with no surrounding blanks, including one
    // character from each non-ASCII row above, padded with 'z' and cut to the width. Untrimmed
    // fields get a leading blank, a line break and trailing blanks, which must all come back.
    for (int i = 0; i < l.fieldCount(); ++i) {
        const Field &f = l.field(i);
        QString v;
        if (isFlag(f.kind))
            v = i % 2 ? yes() : no();
        else if (f.trimOnRead)
            v = (f.name + QStringLiteral("\u00E8\u20AC") + QString(f.width, QLatin1Char('z'))).left(f.width);
        else  // untrimmed zero-terminated text keeps its blanks and breaks
            v = (QStringLiteral(" ") + f.name + QStringLiteral(" \u00F2\r\n") + QString(f.width, QLatin1Char(' ')))
                    .left(f.width);
        r.setText(i, v);
    }
    const QByteArray bytes = r.encode();
    const Record back = decodedExact(l, bytes);
    for (int i = 0; i < l.fieldCount(); ++i)
        QCOMPARE(back.text(i), r.text(i));
    // Re-encoding the decoded record reproduces the original bytes exactly.
    QCOMPARE(back.encode(), bytes);

    // Decoding only some fields leaves the others as they were.
    Record partial(l);
    // Decodes only the first and last fields from the full buffer.
    partial.decodeFields(bytes.constData(), {0, l.fieldCount() - 1});
    QCOMPARE(partial.text(0), r.text(0));
    QCOMPARE(partial.text(l.fieldCount() - 1), r.text(l.fieldCount() - 1));
    // With two fields or fewer, index 1 is itself the last decoded field, so the check would not
    // hold.
    if (l.fieldCount() > 2)
        QVERIFY(partial.text(1).isEmpty());
}

void TestRecords::namedAndArrayAccess() {
    // field() can be evaluated at compile time, so these checks fail the build rather than the
    // run. Saldata is 86, the last of the 87 fields.
    static_assert(TSchedaDocumento::field("NumRic") == 0);
    // A base name and a number give the same index as the name with its two-digit suffix.
    static_assert(TSchedaDocumento::field("Desc", 30) == TSchedaDocumento::field("Desc30"));
    static_assert(TSchedaDocumento::field("Saldata") == 86);
    const Layout &l = TSchedaDocumento::layout();
    QCOMPARE(l.indexOf("Prezzo", 1), TSchedaDocumento::field("Prezzo01"));
    // Numbers outside 01 to 30, a bare prefix, and names the layout lacks all give -1.
    QCOMPARE(l.indexOf("Desc31"), -1);
    QCOMPARE(l.indexOf("Desc00"), -1);
    QCOMPARE(l.indexOf("Desc"), -1);
    QCOMPARE(l.indexOf("Nome"), -1);

    Record doc(l);
    doc.set("Desc30", QStringLiteral("Ultima riga"));
    doc.set("Prezzo01", QStringLiteral("10,00"));
    QCOMPARE(doc.get("Desc30"), QStringLiteral("Ultima riga"));
    QCOMPARE(doc.text(TSchedaDocumento::field("Prezzo", 1)), QStringLiteral("10,00"));
    const QByteArray bytes = doc.encode();
    // Prezzo fields have width 10 and Desc fields have width 55, as the offset steps of 11 and 56
    // imply.
    QCOMPARE(bytes.mid(2700, 11), fixedField("10,00", 10));
    QCOMPARE(bytes.mid(1020 + 56 * 29, 56), fixedField("Ultima riga", 55));

    // Indices come back in the order they were requested.
    const std::vector<int> wanted = l.indices({"Cliente", "Totale"});
    QCOMPARE(wanted, (std::vector<int>{TSchedaDocumento::field("Cliente"), TSchedaDocumento::field("Totale")}));
}

void TestRecords::fileNames() {
    // The expected paths are built from env.folder(), so both sides use the same folder.
    CoreEnv env;
    QCOMPARE(archivefiles::yearFile(2015, archivefiles::Abbonamenti), env.folder() + "2015.abb");
    QCOMPARE(archivefiles::yearFile(2016, archivefiles::Ricevute), env.folder() + "2016.ric");
    QCOMPARE(archivefiles::masterFile(archivefiles::Iscritti), env.folder() + "Iscritti.vlm");
}

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
