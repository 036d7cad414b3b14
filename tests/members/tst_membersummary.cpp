/*
 * Tests the five per-member summaries, each of which reads one year archive file and lists one
 * member's records in a date range. Helpers write a fixture year with rec::RecordFile, using the
 * Kind table for each summary's extension, layout and field names. They then fill a registered
 * members window's panel with the fiscal code and dates. MemberSummary::create, or a concrete
 * summary class, is built from that window and, once shown, gives its lines, total, unreadable
 * count and interval. Warnings, questions and print jobs land in TestEnv's message log and
 * recorder, and cleanup destroys the registered windows after every test.
 */
#include "archive/store/archivefiles.h"
#include "archive/lists/listreport.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/frmguida.h"
#include "members/frmiscritti.h"
#include "members/membersummary.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <array>

using Summary = TfrmIscritti::Summary;
using Fields = QHash<QString, QString>;

namespace {

// kCode is the member being summarised and kOther a second member whose records must be left out;
// kName appears in the summary header.
const QString kCode = QStringLiteral("RSSMRA80A01L219X");
const QString kOther = QStringLiteral("BNCNNA85C41F839Y");
const QString kName = QStringLiteral("Rossi Mario");

// Returns n blanks, used for the fixed-width padding of lines and totals.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// How the fixtures of one summary are written: the file, where the fiscal
// code, the date and the amount go, and a field shown in the line that
// tells the records apart.
struct Kind {
    // The class name the created dialog's metaObject must report.
    const char *className;
    QString extension;
    const rec::Layout &layout;
    // Field names in the layout. An empty amount marks a summary that counts records instead of
    // summing them. For courses, the code field is the participants memo.
    QString code, date, amount, tag;
};

const Kind &kind(Summary s) {
    // Indexed by the Summary value, so the rows must follow the enum order also used by panel,
    // addKinds and the button array: subscriptions, entries, deadlines, courses, training sheets.
    static const Kind kinds[] = {
        {"TfrmRiepAbbonamenti", archivefiles::Abbonamenti, rec::TSchedaAbbonamento::layout(), "CodFisc", "Data",
         "Importo", "NumRic"},
        {"TfrmRiepIngressi", archivefiles::Ingressi, rec::TSchedaIngresso::layout(), "CodFisc", "DataRit", "",
         "Attivita"},
        {"TfrmRiepScadenze", archivefiles::Scadenze, rec::TSchedaScadenza::layout(), "CodFisc", "Data", "Costo",
         "Dettagli"},
        {"TfrmRiepCorsi", archivefiles::Corsi, rec::TSchedaCorso::layout(), "Frequentatori", "Data", "Quota", "Corso"},
        {"TfrmRiepAllenamenti", archivefiles::Allenamenti, rec::TSchedaAllenamento::layout(), "CodFisc", "Data", "",
         "Allenamento"},
    };
    return kinds[static_cast<int>(s)];
}

void writeYear(Summary s, int year, const std::vector<Fields> &records) {
    const Kind &k = kind(s);
    // Opens this kind's file for `year`; records are appended in list order, so the file keeps the
    // order given.
    rec::RecordFile f(archivefiles::yearFile(year, k.extension), k.layout);
    QVERIFY(f.open());
    for (const Fields &values : records) {
        rec::Record r(k.layout);
        // Only the fields present in the map are set on the new record.
        for (auto it = values.begin(); it != values.end(); ++it)
            r.set(it.key(), it.value());
        // An append result holding no value fails the test.
        QVERIFY(f.append(r).has_value());
    }
    QVERIFY(f.close());
}

// One record of `s`: the member's code (for courses inside the
// participants memo, among others), its date, amount and tag.
Fields record(Summary s, const QString &tag, const QString &code, const QString &date, const QString &amount) {
    const Kind &k = kind(s);
    Fields f{{k.tag, tag}, {k.date, date}};
    // For courses the code sits on the middle line of a CRLF-separated participant list, after the
    // name, so the summary must find it inside the memo.
    f.insert(k.code, s == Summary::Corsi ? QStringLiteral("Verdi Anna VRDNNA90A41F205Q\r\nRossi Mario ") + code +
                                               QStringLiteral("\r\nNeri Luca NRELCU75B12H501P")
                                         : code);
    // Counting kinds have no amount field, so none is written.
    if (!k.amount.isEmpty())
        f.insert(k.amount, amount);
    return f;
}

// The fixture year: records inside, on and outside both ends of
// 01/03/2015 - 15/06/2015, another member's, a date and an amount that
// cannot be read, and a code stored in lower case. File order is neither
// date order nor line order.
std::vector<Fields> fixture(Summary s) {
    // With the range 01/03 to 15/06, Alfa and Zeta on the ends are kept, so both ends are
    // inclusive, while Prima and Dopo fall outside. Media is kept despite its lower-case code.
    // Rotta's date does not exist and Cifra's amount is text, so a summing summary lists Zeta,
    // Alfa and Media, totals 35,5 + 50 + 10 = 95,50 and has 2 unreadable. A counting summary also
    // lists Cifra, counts 4 and has 1 unreadable. Altro and Storta belong to kOther and are never
    // counted, even when unreadable.
    return {
        record(s, "Zeta", kCode, "15/06/2015", "35,5"),           // on the end
        record(s, "Altro", kOther, "10/04/2015", "99,00"),        // another member
        record(s, "Prima", kCode, "28/02/2015", "1,00"),          // before the start
        record(s, "Alfa", kCode, "01/03/2015", "50,00"),          // on the start
        record(s, "Dopo", kCode, "16/06/2015", "2,00"),           // after the end
        record(s, "Rotta", kCode, "31/02/2015", "3,00"),          // no such date
        record(s, "Cifra", kCode, "10/04/2015", "dieci"),         // amount not a number
        record(s, "Media", kCode.toLower(), "02/05/2015", "10"),  // code in another case
        record(s, "Storta", kOther, "99/99/2015", "x"),           // another member's bad record
    };
}

// The tags of the lines shown, in their order.
QStringList tagsOf(const QStringList &lines) {
    // Each line maps to the last tag of this list that it contains, or to an empty string when
    // none matches.
    static const QStringList tags{"Zeta", "Altro", "Prima", "Alfa", "Dopo", "Rotta", "Cifra", "Media", "Storta"};
    QStringList out;
    for (const QString &l : lines) {
        QString found;
        for (const QString &t : tags)
            if (l.contains(t))
                found = t;
        out << found;
    }
    return out;
}

TfrmIscritti *membersWindow() {
    // Registers and creates the members window and returns the registered instance; cleanup
    // destroys it after each test.
    windows::createAll({{"TfrmIscritti", [] { return static_cast<QWidget *>(new TfrmIscritti); }}});
    return windows::get<TfrmIscritti>();
}

// The panel of `s`: fiscal code, start, end.
std::array<QLineEdit *, 3> panel(TfrmIscritti *w, Summary s) {
    // Each summary has its own panel of three line edits in the members window: code, first date
    // and last date.
    switch (s) {
    case Summary::Abbonamenti: return {w->txtCodFiscAbb, w->txtDataInizioAbb, w->txtDataFineAbb};
    case Summary::Ingressi: return {w->txtCodFiscIng, w->txtDataInizioIng, w->txtDataFineIng};
    case Summary::Scadenze: return {w->txtCodFiscSca, w->txtDataInizioSca, w->txtDataFineSca};
    case Summary::Corsi: return {w->txtCodFiscCor, w->txtDataInizioCor, w->txtDataFineCor};
    case Summary::Allenamenti: return {w->txtCodFiscAll, w->txtDataInizioAll, w->txtDataFineAll};
    }
    // Reached only for a value outside the five enumerators, and gives three null pointers.
    return {};
}

// Sets the member's name, which the summary header shows, and the panel of `s`; the other panels
// stay empty.
TfrmIscritti *membersWindowWith(Summary s, const QString &start, const QString &end, const QString &code = kCode) {
    TfrmIscritti *w = membersWindow();
    w->txtTesserato->setText(kName);
    const auto p = panel(w, s);
    p[0]->setText(code);
    p[1]->setText(start);
    p[2]->setText(end);
    return w;
}

// The fixture year and the summary of 01/03/2015 - 15/06/2015.
std::unique_ptr<MemberSummary> onFixture(Summary s) {
    // Only 2015 is written, since the whole range lies in that year.
    writeYear(s, 2015, fixture(s));
    return MemberSummary::create(s, membersWindowWith(s, "01/03/2015", "15/06/2015"));
}

void addKinds() {
    // One row per summary, carrying its Summary value as an int in enum order.
    QTest::addColumn<int>("kind");
    const char *names[] = {"subscriptions", "entries", "deadlines", "courses", "training sheets"};
    for (int k = 0; k < 5; ++k)
        QTest::newRow(names[k]) << k;
}

}  // namespace

// The data-driven slots take the Summary as an int and cast it back.
class TestMemberSummary : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, so each test starts with no registered windows.
    void cleanup() { windows::destroyAll(); }

    // ---- the five summaries on one fixture ------------------------------

    void summaryOfOneMember_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("totalCaption");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("unreadable");
        const QStringList summed{"Zeta", "Alfa", "Media"};
        // Counting summaries read no amount: "Cifra" is listed.
        const QStringList counted{"Zeta", "Alfa", "Cifra", "Media"};
        // Captions begin with a blank, as the window titles do; summing kinds total € 95,50 and
        // counting kinds show 4.
        QTest::newRow("subscriptions") << 0 << " Trivanta 3.0 - Riepilogo abbonamenti"
                                       << "TOTALE PAGATO :" << summed << QString::fromUtf8("€ 95,50") << 2;
        QTest::newRow("entries") << 1 << " Trivanta 3.0 - Riepilogo ingressi"
                                 << "TOTALE INGRESSI :" << counted << "4" << 1;
        QTest::newRow("deadlines") << 2 << " Trivanta 3.0 - Riepilogo Scadenze e Appuntamenti"
                                   << "TOTALE PAGATO :" << summed << QString::fromUtf8("€ 95,50") << 2;
        QTest::newRow("courses") << 3 << " Trivanta 3.0 - Riepilogo corsi"
                                 << "TOTALE PAGATO :" << summed << QString::fromUtf8("€ 95,50") << 2;
        QTest::newRow("training sheets") << 4 << " Trivanta 3.0 - Riepilogo Schede Allenamento"
                                         << "TOTALE SCHEDE ALLENAMENTO :" << counted << "4" << 1;
    }

    void summaryOfOneMember() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, totalCaption);
        QFETCH(QStringList, listed);
        QFETCH(QString, total);
        QFETCH(int, unreadable);
        const auto s = static_cast<Summary>(kind);
        TestEnv env;
        const auto d = onFixture(s);
        QCOMPARE(d->metaObject()->className(), ::kind(s).className);
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(d->lblTitoloTotale->text(), totalCaption);

        // Lines and counts are read after show; the header label added to the list's layout must
        // then have a non-zero height.
        d->show();
        // The header added to the list's layout gets its room.
        QVERIFY(d->titTipologia->height() > 0);
        QCOMPARE(tagsOf(d->lines()), listed);
        QCOMPARE(d->total(), total);
        QCOMPARE(d->unreadable(), unreadable);
        // Header text: the name, two blanks, "C.F. " and the code as typed in the panel.
        QCOMPARE(d->titTipologia->text(), kName + "  C.F. " + kCode);
        // The interval repeats the panel dates, with three blanks on each side of "al".
        QCOMPARE(d->interval(), QStringLiteral("Dal   01/03/2015   al   15/06/2015"));
        QCOMPARE(d->file(), archivefiles::yearFile(2015, ::kind(s).extension));

        // The records left out are told once the list is on screen.
        QVERIFY(env.messages().log().isEmpty());
        QCoreApplication::processEvents();
        // The warning arrives only once the event loop runs, which is why the log is empty right
        // after show. The second argument is true for the three summing kinds (0, 2, 3), whose
        // wording also names the amount.
        QCOMPARE(env.messages().log(), QStringList{"warning: " + MemberSummary::unreadableMessage(
                                                                     unreadable, kind == 0 || kind == 2 || kind == 3)});

        // No recall: a double-click leaves everything as it is.
        d->selectRow(0);
        // Double-clicking the first row must neither close the dialog nor change its lines.
        d->lstRecordsDblClick();
        QVERIFY(d->isVisible());
        QCOMPARE(tagsOf(d->lines()), listed);
    }

    void unreadableMessageWording() {
        // With amounts read, one record gives the singular wording that names date or amount;
        // without amounts, a count of 3 gives the plural that names only the date. The line-break
        // characters are compared exactly.
        QCOMPARE(MemberSummary::unreadableMessage(1, true),
                 QString::fromUtf8("Attenzione: una scheda dell'Iscritto non è stata inclusa nel riepilogo perché la "
                                   "sua data o il suo importo non sono leggibili.\n\r\n\rIl riepilogo e il totale "
                                   "comprendono soltanto le schede leggibili: per correggere le altre, richiamarle nel "
                                   "rispettivo archivio."));
        QVERIFY(MemberSummary::unreadableMessage(3, false).startsWith(
            QString::fromUtf8("Attenzione: 3 schede dell'Iscritto non sono state incluse nel "
                              "riepilogo perché la loro data non è leggibile.")));
    }

    // A member whose every record reads well gets no warning.
    void noWarningWhenAllRecordsRead() {
        TestEnv env;
        // Storta belongs to kOther and has an impossible date; since only the member's records
        // count, the summary shows one line and reports nothing unreadable.
        writeYear(Summary::Abbonamenti, 2015,
                  {record(Summary::Abbonamenti, "Alfa", kCode, "01/03/2015", "50,00"),
                   record(Summary::Abbonamenti, "Storta", kOther, "31/02/2015", "x")});
        TfrmIscritti *w = membersWindowWith(Summary::Abbonamenti, "01/01/2015", "31/12/2015");
        TfrmRiepAbbonamenti d(w);
        d.show();
        QCoreApplication::processEvents();
        QCOMPARE(d.lines().size(), 1);
        QCOMPARE(d.unreadable(), 0);
        QVERIFY(env.messages().log().isEmpty());
    }

    // ---- line formats -----------------------------------------------------

    void lineFormat_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("line");
        const QString euro = QString::fromUtf8("€");
        QTest::newRow("subscriptions") << 0
                                       << Fields{{"NumRic", "12"},
                                                 {"Data", "01/03/2015"},
                                                 {"DataRit", "01/03/2015"},
                                                 {"DataRic", "31/03/2015"},
                                                 {"Descrizione", "Mensile sala pesi"},
                                                 {"Ingressi", "12"},
                                                 {"Importo", "50,00"},
                                                 {"CodFisc", kCode}}
                                       << "Abb. n. 12 del 01/03/2015 " +
                                              QStringLiteral("  Dal: 01/03/2015  Al: 31/03/2015  ") +
                                              "Mensile sala pesi" + blanks(23) + "  Ingressi max n. 12  " + "  " +
                                              euro + " 50,00";
        // Entries read no amount; the line ends with the remaining entries and the note.
        QTest::newRow("entries") << 1 << Fields{{"DataRit", "02/03/2015"}, {"OraRit", "09:30"}, {"Attivita", "Nuoto"},
                                                {"Ingressi", "7"},         {"Note", "ok"},      {"CodFisc", kCode}}
                                 << "Data: 02/03/2015  Ora: 09:30  Nuoto" + blanks(35) + "  Ingressi rim. 7   " +
                                        "  Note: ok";
        // 60 characters of reason: the first 48 are shown.
        const QString reason = QStringLiteral("Rinnovo certificato medico agonistico presso lo studio Bianchi");
        // The reason is cut to 48 characters, the duration is padded to 15 and the beneficiary to
        // 30.
        QTest::newRow("deadlines") << 2
                                   << Fields{{"Dettagli", reason},    {"Data", "05/03/2015"},     {"Ora", "09:30"},
                                             {"Rateazione", "1 ora"}, {"Beneficiario", "Studio"}, {"Costo", "20,00"},
                                             {"CodFisc", kCode}}
                                   << reason.left(48) + "  Data: 05/03/2015  Ora: 09:30  Durata: 1 ora" + blanks(10) +
                                          "  A:  Studio" + blanks(24) + "  " + euro + " 20,00";
        // For courses the code is found inside Frequentatori, here as name and code on a single
        // line.
        QTest::newRow("courses") << 3
                                 << Fields{{"Corso", "Acquagym"},
                                           {"Tipologia", "Acqua"},
                                           {"Data", "02/03/2015"},
                                           {"DataFine", "30/06/2015"},
                                           {"Lezioni", "10"},
                                           {"Quota", "80,00"},
                                           {"Frequentatori", kName + " " + kCode}}
                                 << "Acquagym" + blanks(35) + "  Tipo: Acqua" + blanks(25) +
                                        "  Da: 02/03/2015  A: 30/06/2015  N. lezioni: 10    Quota: " + euro + " 80,00";
        QTest::newRow("training sheets") << 4 << Fields{{"Allenamento", "Tonificazione"}, {"Tipologia", "Pesi"},
                                                        {"Data", "02/03/2015"},           {"DataFine", "02/05/2015"},
                                                        {"Istruttore", "Verdi Luca"},     {"CodFisc", kCode}}
                                         << "Tonificazione" + blanks(27) + "  Tipo: Pesi" + blanks(26) +
                                                "  Da: 02/03/2015  A: 02/05/2015  Istruttore: Verdi Luca";
    }

    void lineFormat() {
        QFETCH(int, kind);
        QFETCH(Fields, fields);
        QFETCH(QString, line);
        const auto s = static_cast<Summary>(kind);
        TestEnv env;
        // A single record in the year file, so the summary has exactly one line; the range covers
        // all of 2015.
        writeYear(s, 2015, {fields});
        TfrmIscritti *w = membersWindowWith(s, "01/01/2015", "31/12/2015");
        const auto d = MemberSummary::create(s, w);
        d->show();
        QCOMPARE(d->lines(), QStringList{line});
    }

    // ---- totals -----------------------------------------------------------

    void sumTotal_data() {
        // From 01/04 only the 15/06 record counts, leaving 35,50. "10" plus "5,5" shows 15,50 with
        // two decimals, and 0,1 plus 0,2 shows 0,30 with no binary remainder. 12,3456 keeps all
        // four decimals, and two zeros still show € 0,00.
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("total");
        const QString e = QString::fromUtf8("€ ");
        QTest::newRow("whole year") << QStringList{"50,00", "35,50"} << "01/01/2015" << e + "85,50";
        QTest::newRow("from april") << QStringList{"50,00", "35,50"} << "01/04/2015" << e + "35,50";
        QTest::newRow("10 and 5,5") << QStringList{"10", "5,5"} << "01/01/2015" << e + "15,50";
        QTest::newRow("binary fractions") << QStringList{"0,1", "0,2"} << "01/01/2015" << e + "0,30";
        QTest::newRow("not rounded") << QStringList{"12,3456", "0"} << "01/01/2015" << e + "12,3456";
        QTest::newRow("listed, zero") << QStringList{"0,00", "0"} << "01/01/2015" << e + "0,00";
    }

    // Subscriptions issued on 01/03/2015 and 15/06/2015.
    void sumTotal() {
        QFETCH(QStringList, amounts);
        QFETCH(QString, start);
        QFETCH(QString, total);
        TestEnv env;
        writeYear(Summary::Abbonamenti, 2015,
                  {record(Summary::Abbonamenti, "Alfa", kCode, "01/03/2015", amounts[0]),
                   record(Summary::Abbonamenti, "Zeta", kCode, "15/06/2015", amounts[1])});
        // Only the start changes between rows; the end, 31/12/2015, takes in both records.
        TfrmIscritti *w = membersWindowWith(Summary::Abbonamenti, start, "31/12/2015");
        TfrmRiepAbbonamenti d(w);
        d.show();
        QCOMPARE(d.total(), total);
    }

    // ---- empty summaries, missing year files, printing ----------------------

    void missingYearFileIsCreatedEmpty_data() { addKinds(); }

    void missingYearFileIsCreatedEmpty() {
        QFETCH(int, kind);
        const auto s = static_cast<Summary>(kind);
        TestEnv env;
        // 2015 holds data, but the range asks for 2016, whose file must not exist before the
        // summary is shown.
        writeYear(s, 2015, fixture(s));
        const QString file = archivefiles::yearFile(2016, ::kind(s).extension);
        QVERIFY(!QFile::exists(file));
        TfrmIscritti *w = membersWindowWith(s, "01/01/2016", "31/12/2016");
        const auto d = MemberSummary::create(s, w);
        d->show();
        // Showing creates the missing year file with zero bytes; the list is empty and the total
        // shows its zero form, € 0,00 for summing kinds and 0 for counting ones.
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).size(), qint64(0));
        QVERIFY(d->lines().isEmpty());
        const bool sums = !::kind(s).amount.isEmpty();
        QCOMPARE(d->total(), sums ? QString::fromUtf8("€ 0,00") : QStringLiteral("0"));

        // An empty summary warns and prints nothing, and asks no print question.
        d->btnStampaClick();
        QCOMPARE(env.messages().log(),
                 QStringList{"warning: Operazione di stampa non applicabile: il riepilogo non contiene nessun dato."});
        QVERIFY(env.printer.jobs.empty());
    }

    void print_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("total");
        const QString member = kName + "  C.F. " + kCode;
        const QString interval = QStringLiteral("Dal   01/03/2015   al   15/06/2015");
        // Totals are padded to a fixed width. "TOTALE PAGATO :" (15 characters) plus 15 blanks and
        // "TOTALE INGRESSI :" (17) plus 13 fill 30. "TOTALE SCHEDE ALLENAMENTO :" (27) plus 5
        // fills 32, as does the training sheets' 24-character interval caption plus 8 blanks.
        const QString paid = QStringLiteral("TOTALE PAGATO :") + blanks(15) + QString::fromUtf8("€ 95,50");
        QTest::newRow("subscriptions") << 0 << "Abbonamenti dell'Iscritto " + member
                                       << "INTERVALLO SELEZIONATO :      " + interval << paid;
        QTest::newRow("entries") << 1 << "Ingressi dell'Iscritto " + member
                                 << "INTERVALLO SELEZIONATO :      " + interval
                                 << "TOTALE INGRESSI :" + blanks(13) + "4";
        QTest::newRow("deadlines") << 2 << "Scadenze e appuntamenti dell'Iscritto " + member
                                   << "INTERVALLO SELEZIONATO :      " + interval << paid;
        QTest::newRow("courses") << 3 << "Corsi frequentati dall'Iscritto " + member
                                 << "INTERVALLO SELEZIONATO :      " + interval << paid;
        QTest::newRow("training sheets") << 4 << "Schede di allenamento di " + member
                                         << "INTERVALLO SELEZIONATO :        " + interval
                                         << "TOTALE SCHEDE ALLENAMENTO :" + blanks(5) + "4";
    }

    void print() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, interval);
        QFETCH(QString, total);
        const auto s = static_cast<Summary>(kind);
        TestEnv env;
        const auto d = onFixture(s);
        d->show();

        // "No" prints nothing.
        env.answer({false, true});
        d->btnStampaClick();
        QVERIFY(env.printer.jobs.empty());
        d->btnStampaClick();
        // Both presses ask the same question, but only the second, answered yes, produces a job.
        QCOMPARE(env.messages().log(), QStringList(2, "question: Si vuole stampare il presente riepilogo?"));
        QCOMPARE(env.printer.jobs.size(), std::size_t(1));
        const auto &job = env.printer.last();
        QCOMPARE(job.name, QStringLiteral("frxReport"));
        QCOMPARE(job.text("txtTitolo"), title);
        // The band lines printed over all pages must be the on-screen lines in order, followed by
        // a separator, the interval and the total.
        QStringList printed;
        for (int p = 0; p < job.page.pageCount(); ++p)
            printed += job.page.bandLinesOn(p);
        const QStringList expected = d->lines() + QStringList{"- - - - - - - - - - - - - - - -", interval, total};
        QCOMPARE(printed, expected);
    }

    // ---- the members window's summary buttons ---------------------------------

    void buttonsOpenTheirSummary_data() { addKinds(); }

    void buttonsOpenTheirSummary() {
        QFETCH(int, kind);
        const auto s = static_cast<Summary>(kind);
        TestEnv env;
        writeYear(s, 2015, fixture(s));
        TfrmIscritti *w = membersWindowWith(s, "01/03/2015", "15/06/2015");
        QPointer<QDialog> opened;
        QWidget *owner = nullptr;
        QStringList shown;
        // The handler stands in for the modal run. It records the dialog and its parent, shows it
        // and reads its lines, then runs the event loop so the delayed warning is logged, and
        // finally rejects.
        env.onModal([&](QDialog *dialog) {
            opened = dialog;
            owner = dialog->parentWidget();
            auto *d = qobject_cast<MemberSummary *>(dialog);
            d->show();
            shown = tagsOf(d->lines());
            QCoreApplication::processEvents();
            return int(QDialog::Rejected);
        });
        // Buttons in Summary order, so the row's kind picks its own button.
        QPushButton *buttons[] = {w->btnVisualizzaAbb, w->btnVisualizzaIng, w->btnVisualizzaSca, w->btnVisualizzaCor,
                                  w->btnVisualizzaAll};
        buttons[kind]->click();
        // Owned by the window, destroyed after use; built once.
        QCOMPARE(owner, static_cast<QWidget *>(w));
        // The guarded pointer is null once the click returns, because the dialog was deleted after
        // its modal run.
        QVERIFY(opened.isNull());
        // Summing kinds list 3 fixture records and counting kinds 4, as in summaryOfOneMember.
        QCOMPARE(shown.size(), ::kind(s).amount.isEmpty() ? 4 : 3);
        QCOMPARE(env.messages().log().size(), 1);
        QVERIFY(env.messages().log().first().startsWith("warning: Attenzione: "));

        // The members window's checks still come first.
        env.messages().clear();
        // With the code cleared, the click gives only the members window's missing-code message
        // and no summary warning.
        panel(w, s)[0]->clear();
        buttons[kind]->click();
        QCOMPARE(env.messages().entries.size(), std::size_t(1));
        QVERIFY(env.messages().lastText().startsWith(QString::fromUtf8("Attenzione: indicare il codice fiscale")));
    }

    // A year file that exists but cannot be read: the members window says
    // so and shows no summary.
    void unreadableFileIsReported() {
        TestEnv env;
        // A folder named as the 2015 subscriptions file sits in the test folder, so that file
        // exists but cannot be opened as a record file.
        QVERIFY(QDir(env.folder()).mkdir("2015.abb"));
        TfrmIscritti *w = membersWindowWith(Summary::Abbonamenti, "01/01/2015", "31/12/2015");
        bool opened = false;
        env.onModal([&](QDialog *) {
            opened = true;
            return int(QDialog::Rejected);
        });
        // The click reports the archive as not accessible and never reaches the modal handler.
        w->btnVisualizzaAbbClick();
        QVERIFY(!opened);
        QCOMPARE(env.messages().log(),
                 QStringList{"message: Attenzione: il file di archivio non risulta accessibile."});
    }

    // ---- help ---------------------------------------------------------------

    void help_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("subscriptions") << 0 << "Riepilogo Abbonamenti.";
        QTest::newRow("entries") << 1 << "Riepilogo Ingressi.";
        QTest::newRow("deadlines") << 2 << "Riepilogo Scadenze e Appuntamenti.";
        QTest::newRow("courses") << 3 << "Riepilogo Corsi.";
        QTest::newRow("training sheets") << 4 << "Riepilogo Schede Allenamento.";
    }

    void help() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        TestEnv env;
        // Built without an owner: help does not need the members window.
        const auto d = MemberSummary::create(static_cast<Summary>(kind), nullptr);
        QString shownTitle, text;
        env.onModal([&](QDialog *dialog) {
            auto *g = qobject_cast<TfrmGuida *>(dialog);
            shownTitle = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
            return int(QDialog::Rejected);
        });
        // Clicking the help image opens TfrmGuida modally; the handler reads its title and text,
        // then rejects.
        d->imgGuida->click();
        QCOMPARE(shownTitle, title);
        // helpText holds four entries, and the guide text starts with the first of them.
        QCOMPARE(d->setup().helpText.size(), 4);
        QVERIFY(text.startsWith(d->setup().helpText.first()));
    }

    // ---- pictures to look at (TRIVANTA_SHOTS only) -----------------------------

#ifdef TRIVANTA_SHOTS
    void shots() {
        SHOTS_OR_SKIP(folder);
        TestEnv env;
        std::vector<Fields> subs;
        const char *descriptions[] = {"Mensile sala pesi", "Trimestrale nuoto libero", "Carnet 10 ingressi",
                                      "Mensile corsi di gruppo", "Annuale open"};
        const char *amounts[] = {"50,00", "135,00", "60,00", "45,50", "420,00"};
        for (int i = 0; i < 5; ++i) {
            // Each record is four days and one month after the one before: i = 2 gives 11/03/2015,
            // and i from 0 to 4 spans 03/01 to 19/05.
            const QString date = QStringLiteral("%1/%2/2015")
                                     .arg(3 + i * 4, 2, 10, QLatin1Char('0'))
                                     .arg(i + 1, 2, 10, QLatin1Char('0'));
            subs.push_back({{"NumRic", QString::number(i + 1)},
                            {"Data", date},
                            {"DataRit", date},
                            {"DataRic", "31/12/2015"},
                            {"Descrizione", descriptions[i]},
                            {"Ingressi", i == 2 ? "10" : "0"},
                            {"Importo", amounts[i]},
                            {"CodFisc", kCode}});
        }
        writeYear(Summary::Abbonamenti, 2015, subs);
        TfrmIscritti *w = membersWindowWith(Summary::Abbonamenti, "01/01/2015", "31/12/2015");
        TfrmRiepAbbonamenti d(w);
        QVERIFY(shots::save(&d, "riepabbonamenti"));
        // The print question is answered yes, so a job is recorded.
        env.answer({true});
        d.btnStampaClick();
        // A copy: the recorder's job list grows with the PDF job.
        const report::Page page = env.printer.last().page;
        QVERIFY(printing::exportPdf(page, folder + "/riepabbonamenti.pdf"));
    }
#endif
};

QTEST_MAIN(TestMemberSummary)
#include "tst_membersummary.moc"
