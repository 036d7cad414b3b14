/*
 * Qt Test suite for the member lists: the search dialog TfrmTrovaAnagrafica, the member picker,
 * recall into the members window TfrmIscritti, and the renewal list TfrmSospesi. Most tests build
 * a TestEnv, write records into the Iscritti master file with writeMembers, then call the dialogs'
 * handler methods directly. They compare the listed names or lines, labels, focus, printed output,
 * the fields loaded into a target window and the message log. cleanup runs after every test
 * function and destroys the registered windows, so windows::get in one test never sees windows
 * made by another.
 */
#include "app/windowtable.h"
#include "archive/store/archivefiles.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/texts.h"
#include "members/frmiscritti.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberlists.h"
#include "listrows.h"
#include "members/memberpicker.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "storedrecord.h"
#include "testenv.h"
#include "widgets.h"

#include <QDir>
#include <QImage>
#include <QTest>

using Fields = QHash<QString, QString>;

namespace {

// Members of the filter table, one field value per filter.
const std::vector<Fields> kMembers = {
    {{"Tesserato", "ROSSI Mario"},
     {"Attivita", "Nuoto"},
     {"NumTessera", "A-100"},
     {"DataRil", "01/01/2015"},
     {"DataScade", "31/12/2015"},
     {"ComuneNasc", "Torino"},
     {"ComuneRes", "Milano"},
     {"CodFisc", "RSSMRA80A01L219X"},
     {"Pagamenti", "Bonifico gennaio"},
     {"Note", "Certificato ok"},
     {"Annullata", "No"}},
    {{"Tesserato", "Bianchi Anna"},
     {"Attivita", "Yoga"},
     {"NumTessera", "B-200"},
     {"DataRil", "15/03/2015"},
     {"DataScade", "14/03/2016"},
     {"ComuneNasc", "Napoli"},
     {"ComuneRes", "Roma"},
     {"CodFisc", "BNCNNA85C41F839Y"},
     {"Pagamenti", "Contanti"},
     {"Note", "Allergica"},
     {"Annullata", "No"}},
    {{"Tesserato", "verdi rossana"},
     {"Attivita", "Nuoto libero"},
     {"NumTessera", "C-300"},
     {"DataRil", "01/06/2014"},
     {"DataScade", "31/05/2015"},
     {"ComuneNasc", "Milano"},
     {"ComuneRes", "Torino"},
     {"CodFisc", "VRDRSN90H41L219Z"},
     {"Pagamenti", "Assegno"},
     {"Annullata", "No"}},
    {{"Tesserato", "Neri Paolo Rossi"},
     {"Attivita", "Pesi"},
     {"NumTessera", "D-400"},
     {"DataRil", "01/01/2015"},
     {"DataScade", "31/12/2015"},
     {"ComuneNasc", "Roma"},
     {"ComuneRes", "Monza"},
     {"CodFisc", "NREPLA70A01H501W"},
     {"Pagamenti", "Bonifico"},
     {"Note", "nota rossi"},
     {"Annullata", "No"}},
    {{"Tesserato", "Rossi Luca"},
     {"Attivita", "Nuoto"},
     {"NumTessera", "E-500"},
     {"DataRil", "01/01/2015"},
     {"DataScade", "31/12/2015"},
     {"ComuneNasc", "Napoli"},
     {"ComuneRes", "Milano"},
     {"CodFisc", "RSSLCU80A01L219K"},
     {"Pagamenti", "Bonifico"},
     {"Note", "rossi"},
     {"Annullata", "Sì"}},
};

// Opens the Iscritti master file with the TSchedaIscritto layout and appends one record per map,
// in vector order, so the first map lands at position 1, as the recall tests expect.
void writeMembers(const std::vector<Fields> &members) {
    rec::RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), rec::TSchedaIscritto::layout());
    QVERIFY(f.open());
    for (const Fields &m : members) {
        rec::Record r(rec::TSchedaIscritto::layout());
        // Set before the map's fields so every member defaults to not cancelled, while a map that
        // carries Annullata, like the last of kMembers with "Sì", overrides it.
        r.set(QStringLiteral("Annullata"), rec::no());
        for (auto it = m.begin(); it != m.end(); ++it)
            r.set(it.key(), it.value());
        QVERIFY(f.append(r).has_value());
    }
    QVERIFY(f.close());
}

// Builds just the four fields the renewal checks read; cancelled defaults to "No".
Fields member(const QString &name, const QString &expiry, const QString &warning, const QString &cancelled = "No") {
    return {{"Tesserato", name}, {"DataScade", expiry}, {"Preavviso", warning}, {"Annullata", cancelled}};
}

// List lines open with a 30-column name field, as memberLine checks, so reading that width yields
// the member names shown.
QStringList namesOf(const ResultListDialog &d) { return leadingNames(d, 30); }

// Registers a factory for TfrmIscritti alone and fetches the window it made from the registry;
// cleanup destroys it.
TfrmIscritti *createMembersWindow() {
    windows::createAll({{"TfrmIscritti", [] { return static_cast<QWidget *>(new TfrmIscritti); }}});
    return windows::get<TfrmIscritti>();
}

// A window of a later area that answers the tag "abbonamenti".
struct SubscriptionWindow : QWidget {
    QLineEdit *txtTesserato = new QLineEdit(this);
    QLineEdit *txtCodFisc = new QLineEdit(this);
    QLineEdit *txtRecapito = new QLineEdit(this);
    QLineEdit *txtImporto = new QLineEdit(this);
    // Importo is filled before the mapping is set up, so pickerTags can check that a control
    // outside the mapping keeps its text.
    SubscriptionWindow() {
        txtImporto->setText(QStringLiteral("50,00"));
        // Maps three edits to record fields under the abbonamenti tag for this window; pickerTags
        // shows they are filled on a double click only when the dialog's tag matches.
        pickers::member().copyFields(tags::abbonamenti, this,
                                     {{txtTesserato, "Tesserato"}, {txtCodFisc, "CodFisc"}, {txtRecapito, "Recapito"}});
    }
};

}  // namespace

class TestMemberLists : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so windows created by one test cannot leak into the next.
    void cleanup() { windows::destroyAll(); }

    // ---- member search ------------------------------------------------

    void searchFilters_data() {
        // Alternating pairs of QLineEdit object name and text; an unpaired last entry is ignored
        // by the loop below.
        QTest::addColumn<QStringList>("filters");  // edit name, text, edit name, text...
        QTest::addColumn<QStringList>("listed");
        // Expected lblConta text, the number of filters in use; a filter holding only blanks does
        // not count.
        QTest::addColumn<QString>("active");
        // Cancelled Rossi Luca is left out; the rest are ordered ignoring case, so "ROSSI Mario"
        // falls between "Neri" and "verdi".
        QTest::newRow("no filter: all but the cancelled, by name")
            << QStringList{} << QStringList{"Bianchi Anna", "Neri Paolo Rossi", "ROSSI Mario", "verdi rossana"} << "0";
        QTest::newRow("name anywhere, any case")
            << QStringList{"txtTesserato", "rossi"} << QStringList{"Neri Paolo Rossi", "ROSSI Mario"} << "1";
        QTest::newRow("name and residence")
            << QStringList{"txtTesserato", "rossi", "txtComuneRes", "MILANO"} << QStringList{"ROSSI Mario"} << "2";
        // "rossi " matches "ROSSI Mario" but not "Neri Paolo Rossi", where no blank follows the
        // surname.
        QTest::newRow("trailing blank must match")
            << QStringList{"txtTesserato", "rossi "} << QStringList{"ROSSI Mario"} << "1";
        // Substring match: "nuoto" finds both "Nuoto" and "Nuoto libero", while the cancelled
        // swimmer stays out.
        QTest::newRow("activity") << QStringList{"txtAttivita", "nuoto"} << QStringList{"ROSSI Mario", "verdi rossana"}
                                  << "1";
        QTest::newRow("card number") << QStringList{"txtNumTessera", "b-2"} << QStringList{"Bianchi Anna"} << "1";
        // Dates are matched as text, so "2014" only finds the issue date 01/06/2014.
        QTest::newRow("issue date as text") << QStringList{"txtDataRil", "2014"} << QStringList{"verdi rossana"} << "1";
        QTest::newRow("expiry date as text")
            << QStringList{"txtDataScade", "31/12/2015"} << QStringList{"Neri Paolo Rossi", "ROSSI Mario"} << "1";
        QTest::newRow("birth town") << QStringList{"txtComuneNasc", "napoli"} << QStringList{"Bianchi Anna"} << "1";
        QTest::newRow("residence") << QStringList{"txtComuneRes", "TORINO"} << QStringList{"verdi rossana"} << "1";
        // Substring match on the fiscal code, regardless of case.
        QTest::newRow("fiscal code") << QStringList{"txtCodFisc", "l219"} << QStringList{"ROSSI Mario", "verdi rossana"}
                                     << "1";
        QTest::newRow("payments") << QStringList{"txtPagamenti", "bonifico"}
                                  << QStringList{"Neri Paolo Rossi", "ROSSI Mario"} << "1";
        // Only Neri's note holds "rossi" among active members; Rossi Luca's note matches too but
        // he is cancelled.
        QTest::newRow("note") << QStringList{"txtNote", "rossi"} << QStringList{"Neri Paolo Rossi"} << "1";
        QTest::newRow("cancelled never listed") << QStringList{"txtTesserato", "luca"} << QStringList{} << "1";
        // The blank name filter is dropped, so only the activity filter counts and active is "1".
        QTest::newRow("blanks only: not in use")
            << QStringList{"txtTesserato", "   ", "txtAttivita", "yoga"} << QStringList{"Bianchi Anna"} << "1";
        // Every name holds a blank: a blank filter must not make up for
        // the residence filter that nobody matches.
        QTest::newRow("blanks only cannot stand in")
            << QStringList{"txtTesserato", " ", "txtComuneRes", "napoli"} << QStringList{} << "1";
        // All ten filters at once, each a fragment matching only ROSSI Mario, so active reads
        // "10".
        QTest::newRow("every filter in use")
            << QStringList{"txtTesserato",  "mario",        "txtAttivita",  "nuo",          "txtNumTessera",
                           "100",           "txtDataRil",   "01/01",        "txtDataScade", "12/2015",
                           "txtComuneNasc", "tor",          "txtComuneRes", "mil",          "txtCodFisc",
                           "rss",           "txtPagamenti", "gennaio",      "txtNote",      "ok"}
            << QStringList{"ROSSI Mario"} << "10";
    }
    void searchFilters() {
        QFETCH(QStringList, filters);
        QFETCH(QStringList, listed);
        QFETCH(QString, active);
        TestEnv env;
        writeMembers(kMembers);
        TfrmTrovaAnagrafica d;
        // Shown before the filters are set, so anything the dialog does on show cannot overwrite
        // them.
        d.show();
        for (int i = 0; i + 1 < filters.size(); i += 2)
            d.findChild<QLineEdit *>(filters[i])->setText(filters[i + 1]);
        d.btnCercaClick();
        QCOMPARE(namesOf(d), listed);
        QCOMPARE(d.lblConta->text(), active);
        // After a search the label says "riepilogo"; before one, searchPages expects "elenco" with
        // 0.
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
        // A successful search must log no message.
        QVERIFY(env.messages().log().isEmpty());
    }

    // Drives the panels and focus order: the start panel with the filters shows first, and the
    // result panel replaces it after a search.
    void searchPages() {
        TestEnv env;
        writeMembers(kMembers);
        TfrmTrovaAnagrafica d;
        QVERIFY(activate(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Trova Iscritti in archivio"));
        QVERIFY(d.txtTesserato->hasFocus());
        QVERIFY(d.panAvvio->isVisible() && !d.panContainer->isVisible());
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
        // Enter walks the ten filters and from the last back to the first.
        QTest::keyClick(d.txtTesserato, Qt::Key_Return);
        QVERIFY(d.txtAttivita->hasFocus());
        QVERIFY(d.findChild<QFrame *>(QStringLiteral("effCampo02"))->isVisible());
        QVERIFY(!d.findChild<QFrame *>(QStringLiteral("effCampo01"))->isVisible());
        d.txtNote->setFocus();
        // Enter on txtNote, the last filter, wraps back to txtTesserato.
        QTest::keyClick(d.txtNote, Qt::Key_Return);
        QVERIFY(d.txtTesserato->hasFocus());
        // The waiting label is shown on mouse down, before the click runs the search, and closing
        // hides it again.
        d.btnCercaMouseDown();
        QVERIFY(d.lblAttendere->isVisible());
        QCOMPARE(d.lblAttendere->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
        d.btnCercaClick();
        QVERIFY(!d.panAvvio->isVisible() && d.panContainer->isVisible());
        QVERIFY(d.txtTrova->hasFocus());
        d.btnChiudiClick();
        QVERIFY(!d.lblAttendere->isVisible());
    }

    // A directory with the master file's name keeps the file from being opened as a file, so the
    // search must fail.
    void searchFailure() {
        TestEnv env;
        QVERIFY(QDir(env.folder()).mkdir(archivefiles::Iscritti));
        TfrmTrovaAnagrafica d;
        d.show();
        d.btnCercaClick();
        // Exactly one message with the access error text, and the dialog stays on its start panel.
        QCOMPARE(env.messages().log(), QStringList{"message: " + texts::accessError()});
        QVERIFY(d.panAvvio->isVisible() && !d.panContainer->isVisible());
    }

    // Worked example of the line layout: name in 30 columns (35 N's cut to 30, "Bo" plus 28
    // blanks), card number in 20, "Scad." date, phone in 12 ("333 1234567 casa" is cut to "333
    // 1234567 "), then the trimmed note, with two blanks between fields.
    void memberLine() {
        TestEnv env;
        writeMembers({{{"Tesserato", QString(35, 'N')},
                       {"NumTessera", "T1"},
                       {"DataScade", "31/12/2015"},
                       {"Recapito", "333 1234567 casa"},
                       {"Note", "  nota  "}},
                      {{"Tesserato", "Bo"}, {"NumTessera", "T2"}, {"DataScade", "01/01/2016"}}});
        TfrmTrovaAnagrafica d;
        d.show();
        d.btnCercaClick();
        // Lines are ordered by name, so "Bo" comes before the row of N's; with no note the line
        // ends in the two-blank separator.
        QCOMPARE(d.lines(), (QStringList{"Bo" + QString(28, ' ') + "  Tessera n. T2" + QString(18, ' ') +
                                             "  Scad. 01/01/2016  Tel. " + QString(12, ' ') + "  ",
                                         QString(30, 'N') + "  Tessera n. T1" + QString(18, ' ') +
                                             "  Scad. 31/12/2015  Tel. 333 1234567   nota"}));
        // Confirms the card field begins at column 30 whatever the name's length.
        QCOMPARE(d.lines()[0].indexOf("  Tessera n. "), 30);
    }

    void printTitle() {
        TestEnv env;
        writeMembers(kMembers);
        TfrmTrovaAnagrafica d;
        d.show();
        d.btnCercaClick();
        d.btnStampaClick();
        // The printed report carries its own title and, on the first page, exactly the dialog's
        // lines in order.
        QCOMPARE(env.printer.last().text("txtTitolo"), QStringLiteral("Riepilogo anagrafica Iscritti"));
        QCOMPARE(env.printer.last().page.bandLinesOn(0), d.lines());
    }

    // ---- picker -------------------------------------------------------

    void pickerTags_data() {
        // Tag given to the dialog; fills says whether the target window's mapped controls get the
        // picked member.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("fills");
        QTest::newRow("its tag") << "abbonamenti" << true;
        // The tag is trimmed before comparison but case still matters, and an empty or unknown tag
        // fills nothing.
        QTest::newRow("compared trimmed") << "  abbonamenti " << true;
        QTest::newRow("case counts") << "Abbonamenti" << false;
        QTest::newRow("unknown tag") << "sconosciuto" << false;
        QTest::newRow("no tag") << "" << false;
    }
    void pickerTags() {
        QFETCH(QString, tag);
        QFETCH(bool, fills);
        TestEnv env;
        writeMembers(kMembers);
        SubscriptionWindow target;
        // The dialog is parented to the target window, which is where the picked fields go.
        TfrmTrovaAnagrafica d(&target);
        d.setTag(tag);
        d.show();
        d.btnCercaClick();
        // Selects the row showing the record at position 2, Bianchi Anna, so the expected values
        // follow from the write order.
        d.selectRow(rowOf(d, 2));
        d.lstRecordsDblClick();
        QCOMPARE(target.txtTesserato->text(), fills ? QStringLiteral("Bianchi Anna") : QString());
        QCOMPARE(target.txtCodFisc->text(), fills ? QStringLiteral("BNCNNA85C41F839Y") : QString());
        QCOMPARE(target.txtImporto->text(), QStringLiteral("50,00"));  // only the listed controls change
        QVERIFY(!d.isVisible());                                       // closes either way
        QVERIFY(env.messages().log().isEmpty());
    }

    // Pick opens the search as a modal dialog; the onModal handler plays the user and the
    // registered callback receives the picked position and record.
    void pickerThroughItsCaller() {
        TestEnv env;
        writeMembers(kMembers);
        QObject owner;
        int position = 0;
        QString name;
        // Registers a callback for "corsi" owned by owner; add returns whether the tag was
        // accepted.
        QVERIFY(memberpicker::targets().add("corsi", &owner, [&](int pos, const rec::Record &m) {
            position = pos;
            name = m.get("Tesserato");
        }));
        // Registration is refused for a tag it does not know.
        QVERIFY(!memberpicker::targets().add("sconosciuto", &owner, [](int, const rec::Record &) {}));
        env.onModal([](QDialog *dialog) {
            auto *d = qobject_cast<TfrmTrovaAnagrafica *>(dialog);
            d->show();
            d->txtTesserato->setText("neri");
            d->btnCercaClick();
            // Only Neri Paolo Rossi matches "neri", so row 0 is his line; he is the fourth record
            // written, hence position 4.
            d->selectRow(0);
            d->lstRecordsDblClick();
            return d->result();
        });
        // Pick returns the dialog's result, Accepted after the double click.
        QCOMPARE(TfrmTrovaAnagrafica::Pick(nullptr, "corsi"), int(QDialog::Accepted));
        QCOMPARE(position, 4);
        QCOMPARE(name, QStringLiteral("Neri Paolo Rossi"));
    }

    void participantMemo_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("expected");
        // Expected line joining name, fiscal code, card number and phone.
        const QString line = "Bianchi Anna, C.F. BNCNNA85C41F839Y, tessera n. B-200, tel. 333";
        QTest::newRow("empty memo: the line alone") << "" << line;
        // A memo of blanks counts as empty, so the result is the line alone.
        QTest::newRow("blank memo: the line alone") << "  " << line;
        // A non-blank memo keeps its text and gets the line after an LF CR pair, in that order.
        QTest::newRow("two lines: a third after LF CR") << "uno\n\rdue"
                                                        << "uno\n\rdue\n\r" + line;
    }
    void participantMemo() {
        QFETCH(QString, memo);
        QFETCH(QString, expected);
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("Tesserato", "Bianchi Anna");
        m.set("CodFisc", "BNCNNA85C41F839Y");
        m.set("NumTessera", "B-200");
        m.set("Recapito", "333");
        // Pure function: no TestEnv or file is needed.
        QCOMPARE(memberpicker::appendParticipant(memo, m), expected);
    }

    // ---- into the members window ---------------------------------------

    void recallIntoTheMembersWindow() {
        // Gives Bianchi an attachment and a photo named after her position, 2.jpg, and checks the
        // Annullata box first, so the test shows that recall overwrites every mapped control.
        TestEnv env;
        std::vector<Fields> members = kMembers;
        members[1]["File01"] = "/home/utente/certificato.pdf";
        members[1]["Desc01"] = "Certificato";
        writeMembers(members);
        QImage photo(40, 50, QImage::Format_RGB32);
        photo.fill(Qt::red);
        // The photo is looked up by record position; renewalRecall shows the placeholder when no
        // such file exists.
        QVERIFY(photo.save(env.file("2.jpg")));
        TfrmIscritti *w = createMembersWindow();
        w->chkAnnullata->setChecked(true);
        TfrmTrovaAnagrafica d(w);
        d.setTag("iscritti");
        d.show();
        d.btnCercaClick();
        d.selectRow(rowOf(d, 2));
        d.lstRecordsDblClick();
        QCOMPARE(w->txtTesserato->text(), QStringLiteral("Bianchi Anna"));
        QCOMPARE(w->txtComuneNasc->text(), QStringLiteral("Napoli"));
        QCOMPARE(w->txtNote->text(), QStringLiteral("Allergica"));
        QVERIFY(!w->chkAnnullata->isChecked());
        QCOMPARE(w->lblFile01->text(), QStringLiteral("/home/utente/certificato.pdf"));
        QCOMPARE(w->lblDesc01->text(), QStringLiteral("Certificato"));
        // The window remembers which record it holds, 2 here, the second written.
        QCOMPARE(w->position(), std::optional<int>(2));
        // 2.jpg exists, so the placeholder is not shown.
        QVERIFY(!w->showsPlaceholder());
        // The dialog closes after a recall.
        QVERIFY(!d.isVisible());
    }

    void identicalLinesLoadTheirOwnRecord() {
        TestEnv env;
        // The twins differ only in CodFisc, which the list line does not show.
        Fields a{{"Tesserato", "Rossi Mario"}, {"NumTessera", "7"}, {"CodFisc", "PRIMO"}};
        Fields b = a;
        b["CodFisc"] = "SECONDO";
        writeMembers({a, kMembers[1], b});
        TfrmIscritti *w = createMembersWindow();
        // Each pass opens a fresh dialog and picks one twin by its file position, 1 or 3.
        for (const auto &[position, code] : {std::pair{1, "PRIMO"}, std::pair{3, "SECONDO"}}) {
            TfrmTrovaAnagrafica d(w);
            d.setTag("iscritti");
            d.show();
            d.btnCercaClick();
            QCOMPARE(d.lines()[1], d.lines()[2]);
            d.selectRow(rowOf(d, position));
            d.lstRecordsDblClick();
            QCOMPARE(w->txtCodFisc->text(), QString::fromLatin1(code));
            QCOMPARE(w->position(), std::optional<int>(position));
        }
    }

    // The cancelled twin is left out of the list, so the only line must load the active record at
    // position 1.
    void cancelledTwinIsNotLoaded() {
        TestEnv env;
        // The cancelled member comes later and gives the same line.
        Fields active{{"Tesserato", "Rossi Mario"}, {"NumTessera", "7"}, {"CodFisc", "ATTIVO"}};
        Fields cancelled = active;
        cancelled["CodFisc"] = "ANNULLATO";
        cancelled["Annullata"] = "Sì";
        writeMembers({active, cancelled});
        TfrmIscritti *w = createMembersWindow();
        TfrmTrovaAnagrafica d(w);
        d.setTag("iscritti");
        d.show();
        d.btnCercaClick();
        // One line only: the cancelled twin is not listed.
        QCOMPARE(d.lines().size(), 1);
        d.selectRow(0);
        d.lstRecordsDblClick();
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("ATTIVO"));
        QCOMPARE(w->position(), std::optional<int>(1));
        QVERIFY(!w->chkAnnullata->isChecked());
    }

    void membersWindowButtons() {
        TestEnv env;
        TfrmIscritti *w = createMembersWindow();
        QStringList opened;
        // Logs each modal dialog's class, its tag when it is a ResultListDialog, and whether the
        // members window owns it, then rejects it so the next button can run.
        env.onModal([&](QDialog *d) {
            auto *list = qobject_cast<ResultListDialog *>(d);
            opened << QString::fromLatin1(d->metaObject()->className()) + ":" + (list ? list->tag() : QString()) + ":" +
                          (d->parentWidget() == w ? "owned" : "free");
            return int(QDialog::Rejected);
        });
        w->cmdTrova->click();
        w->cmdScadenze->click();
        w->cmdEsporta->click();
        QCOMPARE(opened,
                 (QStringList{"TfrmTrovaAnagrafica:iscritti:owned", "TfrmSospesi::owned", "TfrmExpAnagrafica::owned"}));
    }

    void startupWiresTheMembersWindow() {
        TestEnv env;
        // Builds every window from the application's own table, not a single factory as
        // createMembersWindow does.
        windows::createAll(app::windowTable());
        auto *w = windows::get<TfrmIscritti>();
        QVERIFY(w && windows::get<TfrmTrovaAnagrafica>() && windows::get<TfrmSospesi>());
        QStringList opened;
        env.onModal([&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        });
        w->cmdTrova->click();
        w->cmdScadenze->click();
        QCOMPARE(opened, (QStringList{"TfrmTrovaAnagrafica", "TfrmSospesi"}));
        // Startup also registers a picker target under "iscritti".
        QVERIFY(memberpicker::targets().find("iscritti").has_value());
    }

    // ---- cards to renew -------------------------------------------------

    void dueForRenewal_data() {
        // Expiry date text; the rows take 15/06/2015 as today.
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<bool>("due");
        // Today is 15/06/2015.
        QTest::newRow("in 10 days, 15 days of warning") << "25/06/2015"
                                                        << "15"
                                                        << "No" << true;
        QTest::newRow("in 10 days, 5 days of warning") << "25/06/2015"
                                                       << "5"
                                                       << "No" << false;
        // 25/06 minus 10 is 15/06, today itself, so due; minus 9 is 16/06, tomorrow, so not.
        QTest::newRow("warning begins today") << "25/06/2015"
                                              << "10"
                                              << "No" << true;
        QTest::newRow("warning begins tomorrow") << "25/06/2015"
                                                 << "9"
                                                 << "No" << false;
        QTest::newRow("expires today, no warning") << "15/06/2015"
                                                   << "0"
                                                   << "No" << true;
        QTest::newRow("expires tomorrow, no warning") << "16/06/2015"
                                                      << "0"
                                                      << "No" << false;
        QTest::newRow("expired last year") << "10/03/2014"
                                           << "0"
                                           << "No" << true;
        // Day and month without leading zeros still parse.
        QTest::newRow("short date form") << "5/6/2015"
                                         << "0"
                                         << "No" << true;
        QTest::newRow("cancelled") << "25/06/2015"
                                   << "15"
                                   << "Sì" << false;
        // Only "No" counts as active; an empty flag is not due, like "Sì".
        QTest::newRow("flag neither Sì nor No") << "25/06/2015"
                                                << "15"
                                                << "" << false;
        // A record whose expiry or warning cannot be converted is never due: no 31 February, empty
        // or non-numeric warning.
        QTest::newRow("expiry not a date") << "31/02/2015"
                                           << "0"
                                           << "No" << false;
        QTest::newRow("warning empty") << "10/03/2014"
                                       << ""
                                       << "No" << false;
        QTest::newRow("warning not a number") << "10/03/2014"
                                              << "1a"
                                              << "No" << false;
    }
    void dueForRenewal() {
        QFETCH(QString, expiry);
        QFETCH(QString, warning);
        QFETCH(QString, cancelled);
        QFETCH(bool, due);
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("DataScade", expiry);
        m.set("Preavviso", warning);
        m.set("Annullata", cancelled);
        // isDue takes the date as an argument, so these rows do not depend on the clock.
        QCOMPARE(TfrmSospesi::isDue(StoredRecord(m).view, QDate(2015, 6, 15)), due);
    }

    void renewalListUsesToday() {
        // The same file on two days.
        for (const auto &[today, names] : {std::pair{QDate(2015, 6, 15), QStringList{"Bianchi"}},
                                           std::pair{QDate(2015, 6, 21), QStringList{"Bianchi", "Verdi"}}}) {
            // TestEnv fixes the current date and time, which the renewal list uses as today.
            TestEnv env(QDateTime(today, QTime(9, 0)));
            // Bianchi is due from 20/06 minus 5, which is 15/06; Verdi from 01/07 minus 10, which
            // is 21/06; so only the second day lists both, ordered by name.
            writeMembers({member("Verdi", "01/07/2015", "10"), member("Bianchi", "20/06/2015", "5")});
            TfrmSospesi d;
            d.show();
            QCOMPARE(namesOf(d), names);
        }
    }

    void renewalListGoesOnAfterUnconvertibleRecords() {
        TestEnv env;
        // Errata and Senza preavviso cannot be converted, Annullata is cancelled and Futura starts
        // warning on 01/12; only Alfa and Zeta are due.
        writeMembers({member("Zeta", "01/01/2015", "0"), member("Errata", "31/02/2015", "0"),
                      member("Senza preavviso", "01/01/2015", "x"), member("Alfa", "10/06/2015", "0"),
                      member("Annullata", "01/01/2015", "0", "Sì"), member("Futura", "31/12/2015", "30")});
        TfrmSospesi d;
        QVERIFY(activate(&d));
        QCOMPARE(namesOf(d), (QStringList{"Alfa", "Zeta"}));
        QVERIFY(d.txtTrova->hasFocus());
        // Unconvertible records are skipped without any message.
        QVERIFY(env.messages().log().isEmpty());
        QCOMPARE(d.windowTitle(), QStringLiteral(" Riepilogo tessere in attesa di rinnovo"));
        // This dialog has no lblTrovate label at all.
        QVERIFY(!d.lblTrovate);
        d.btnStampaClick();
        QCOMPARE(env.printer.last().text("txtTitolo"), QStringLiteral("Riepilogo tessere in attesa di rinnovo"));
    }

    // A missing master file gives an empty list without a message, and Iscritti.vlm exists
    // afterwards.
    void renewalListOnAMissingFile() {
        TestEnv env;
        TfrmSospesi d;
        d.show();
        QVERIFY(d.entries().empty());
        QVERIFY(env.messages().log().isEmpty());
        QVERIFY(QFile::exists(env.file("Iscritti.vlm")));
    }

    void renewalRecall() {
        TestEnv env;
        writeMembers({member("Zeta", "01/01/2015", "0"), member("Alfa", "10/06/2015", "0")});
        TfrmIscritti *w = createMembersWindow();
        TfrmSospesi d(w);
        d.show();
        // Rows are ordered by name, so row 0 is Alfa, the second record written.
        d.selectRow(0);
        d.lstRecordsDblClick();
        QCOMPARE(w->txtTesserato->text(), QStringLiteral("Alfa"));
        QCOMPARE(w->position(), std::optional<int>(2));
        // The existing comment holds: no 2.jpg was written, so the photo shows the placeholder.
        QVERIFY(w->showsPlaceholder());  // no 2.jpg
        QVERIFY(!d.isVisible());
    }

#ifdef TRIVANTA_SHOTS
    // Pictures to look at; only with TRIVANTA_SHOTS set.
    void shots() {
        // Skips unless a folder for pictures is configured.
        SHOTS_OR_SKIP(folder);
        TestEnv env;
        std::vector<Fields> many = kMembers;
        const QStringList names{"Esposito Giuseppe", "Romano Francesca", "Colombo Luca",   "Ricci Chiara",
                                "Marino Alessandro", "Greco Sofia",      "Bruno Matteo",   "Gallo Giulia",
                                "Conti Lorenzo",     "De Luca Martina",  "Mancini Andrea", "Costa Sara"};
        // Twelve extra members with distinct card numbers, expiries 10 to 21 December, and a note
        // on every third one (i divisible by 3).
        for (int i = 0; i < names.size(); ++i)
            many.push_back({{"Tesserato", names[i]},
                            {"NumTessera", QString::number(2015000 + i)},
                            {"DataScade", QStringLiteral("%1/12/2015").arg(10 + i)},
                            {"Recapito", QStringLiteral("347 55%1").arg(1000 + i * 37)},
                            {"Note", i % 3 ? QString() : QStringLiteral("Certificato medico in scadenza")}});
        writeMembers(many);
        TfrmTrovaAnagrafica d;
        d.show();  // FormShow first, then the criterion
        d.txtComuneRes->setText("mil");
        QVERIFY(shots::save(&d, "trovaanagrafica_criteri"));
        // The residence filter is cleared before searching, so every active member is listed.
        d.txtComuneRes->clear();
        d.btnCercaClick();
        d.txtTrova->setText("ross");
        // Types a fragment into txtTrova and runs btnTrovaClick on the result list before the
        // second picture.
        d.btnTrovaClick();
        QVERIFY(shots::save(&d, "trovaanagrafica_risultati"));
    }
#endif
};

// Creates the application object and runs every private slot above as a test.
QTEST_MAIN(TestMemberLists)
#include "tst_memberlists.moc"
