/*
 * Tests the instructor lists: the filtered search dialog, its fixed-width result lines, picking an
 * instructor into the instructor window or into other windows' boxes by tag, the
 * contracts-to-renew list, the spreadsheet export and the printed instructor sheet. Each test
 * builds a TestEnv that supplies the data folder, message log, printer recorder and clock. It then
 * writes records into Istruttori.vlm with fixtures::append before opening a window. Windows made
 * with windows::createAll are found again with windows::get, and cleanup destroys them all so no
 * window outlives its test. Result lists are compared by the names at the start of each line.
 */
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/texts.h"
#include "listrows.h"
#include "platform/windowregistry.h"
#include "recordfixtures.h"
#include "sheetrows.h"
#include "storedrecord.h"
#include "testenv.h"
#include "training/frmanteprimaistruttore.h"
#include "training/frmdarinnovare.h"
#include "training/frmexpistruttori.h"
#include "training/frmistruttori.h"
#include "training/frmstampaistruttore.h"
#include "training/frmtrovaistruttori.h"
#include "training/instructorlists.h"
#include "training/instructorpicker.h"
#include "training/instructorsheet.h"
#include "widgets.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using I = rec::TSchedaIstruttore;
using Fields = fixtures::Fields<I>;

// Instructors of the filter table, file order.
void writeInstructors() {
    // Four records at file positions 1 to 4: ROSSI, Bianchi, Verdirossi, Neri. Bianchi and
    // Verdirossi lack several fields, and Neri's note contains "rossi", so each search row below
    // can tell a surname match from a match in another box.
    fixtures::append<I>(
        "Istruttori.vlm",
        {
            {{"Cognome", "ROSSI"},
             {"Nome", "Mario"},
             {"Codice", "I-01"},
             {"Categoria", "Fitness"},
             {"CodFisc", "RSSMRA80A01L219X"},
             {"Iva", "00743110157"},
             {"Familiari", "Lunedì mattina"},
             {"Prodotti", "Nuoto"},
             {"Acquisto", "Collaborazione"},
             {"Note", "Brevetto"},
             {"Recapito", "333 1234567"}},
            {{"Cognome", "Bianchi"},
             {"Nome", "Anna"},
             {"Codice", "I-02"},
             {"Categoria", "Yoga"},
             {"Familiari", "Sabato"},
             {"Prodotti", "Yoga e pilates"},
             {"Acquisto", "Dipendente"}},
            {{"Cognome", "Verdirossi"}, {"Nome", "Luca"}, {"Categoria", "Fitness"}, {"Prodotti", "Nuoto libero"}},
            {{"Cognome", "Neri"}, {"Nome", "Paolo"}, {"Note", "ex rossi"}},
        });
}

// 28 is the width of the name column of searchLine: lineLayouts shows "Neri Ugo" followed by 20
// blanks before the next field.
QStringList namesOf(const ResultListDialog &d) { return leadingNames(d, 28); }

// What the courses and training-sheet windows do with a picked instructor.
struct PickingWindow : QWidget {
    // txtIstruttori collects several names, as the courses window does; txtIstruttore holds one,
    // as the training sheet does.
    QLineEdit *txtIstruttori = new QLineEdit(this);
    QLineEdit *txtIstruttore = new QLineEdit(this);
    // Registers one callback per tag with the instructor picker, with this widget as owner; a pick
    // made under any other tag reaches neither box.
    PickingWindow() {
        pickers::instructor().add(tags::corsi, this, [this](int, const rec::Record &r) {
            // Appends to the list, refusing a name that would push it past 250 characters (see
            // appendedList).
            instructorpicker::appendInto(txtIstruttori, r, 250);
        });
        // The training-sheet box keeps only the latest pick, because replaceIn overwrites it.
        pickers::instructor().add(tags::allenamenti, this,
                                  [this](int, const rec::Record &r) { instructorpicker::replaceIn(txtIstruttore, r); });
    }
};

// Picks the record at `position` through a search with every box empty.
void pick(QWidget *owner, const QString &tag, int position) {
    // The dialog's tag decides which registered callback receives the double-clicked record.
    TfrmTrovaIstruttori d(owner);
    d.setTag(tag);
    d.show();
    // A search with every box empty lists every record, sorted by surname.
    d.btnCercaClick();
    // position is the 1-based place in the file; rowOf maps it to the row where that record sits
    // in the sorted list.
    d.selectRow(rowOf(d, position));
    d.lstRecordsDblClick();
    // A completed pick closes the dialog.
    QVERIFY(!d.isVisible());
}

// Only surname and name are set; every other field of the layout is left unset.
rec::Record instructor(const QString &surname, const QString &name) {
    rec::Record r(I::layout());
    r.set("Cognome", surname);
    r.set("Nome", name);
    return r;
}

}  // namespace

class TestInstructorLists : public QObject {
    Q_OBJECT

private slots:
    // Destroys the windows made by windows::createAll, so the next test's windows::get finds a
    // fresh one.
    void cleanup() { windows::destroyAll(); }

    // ---- search ---------------------------------------------------------

    void searchFilters_data() {
        // Pairs of object name and text, applied in order by searchFilters.
        QTest::addColumn<QStringList>("filters");  // box name, text, ...
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all empty: everyone, by surname")
            << QStringList{} << QStringList{"Bianchi Anna", "Neri Paolo", "ROSSI Mario", "Verdirossi Luca"};
        QTest::newRow("lower case anywhere in the surname")
            << QStringList{"txtCognome", "rossi"} << QStringList{"ROSSI Mario", "Verdirossi Luca"};
        // "rossi " is not trimmed, and no stored surname contains "rossi" followed by a blank, so
        // nothing is found.
        QTest::newRow("trailing blank no longer finds a surname ending with it")
            << QStringList{"txtCognome", "rossi "} << QStringList{};
        QTest::newRow("two filters: both must match")
            << QStringList{"txtCategoria", "fitness", "txtProdotti", "libero"} << QStringList{"Verdirossi Luca"};
        // A box holding only blanks is ignored, unlike the trailing blank above, so the result
        // equals the Categoria filter alone.
        QTest::newRow("a box of blanks does not make it stricter")
            << QStringList{"txtCategoria", "fitness", "txtNote", "   "}
            << QStringList{"ROSSI Mario", "Verdirossi Luca"};
        // Matching ignores case in every box: "ROSSI" finds Neri through the note "ex rossi",
        // while ROSSI Mario's own note "Brevetto" does not match.
        QTest::newRow("note") << QStringList{"txtNote", "ROSSI"} << QStringList{"Neri Paolo"};
        // "i-0" is in both I-01 and I-02; the result is still in surname order, not file order.
        QTest::newRow("code") << QStringList{"txtCodice", "i-0"} << QStringList{"Bianchi Anna", "ROSSI Mario"};
        QTest::newRow("fiscal code") << QStringList{"txtCodFisc", "rssmra"} << QStringList{"ROSSI Mario"};
        QTest::newRow("VAT number") << QStringList{"txtIva", "0074"} << QStringList{"ROSSI Mario"};
        QTest::newRow("availability") << QStringList{"txtFamiliari", "sabato"} << QStringList{"Bianchi Anna"};
        QTest::newRow("contract type") << QStringList{"txtAcquisto", "dip"} << QStringList{"Bianchi Anna"};
        QTest::newRow("first name") << QStringList{"txtNome", "LUCA"} << QStringList{"Verdirossi Luca"};
    }
    // Each row starts from a fresh environment and a fresh copy of the four records.
    void searchFilters() {
        QFETCH(QStringList, filters);
        QFETCH(QStringList, names);
        TestEnv env;
        writeInstructors();
        TfrmTrovaIstruttori d;
        d.show();
        // Walks the list two items at a time; the i + 1 bound skips an odd trailing item.
        for (int i = 0; i + 1 < filters.size(); i += 2)
            d.findChild<QLineEdit *>(filters[i])->setText(filters[i + 1]);
        d.btnCercaClick();
        // Comparing the whole list also checks the sort order and that no extra record slipped in.
        QCOMPARE(namesOf(d), names);
        if (!names.isEmpty()) {
            // The instructors' lines are a size smaller than the other lists'.
            const QFont font = d.lstRecords->model()->index(0, 0).data(Qt::FontRole).value<QFont>();
            QCOMPARE(font.pointSizeF(), 11.0);
        }
        // The count line uses the number of rows found, including 0 for an empty result.
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(names.size()));
        QVERIFY(env.messages().log().isEmpty());
    }

    void filterRingAndItsRectangles() {
        TestEnv env;
        TfrmTrovaIstruttori d;
        // activate shows the dialog and gives it focus, which the focus checks below need.
        QVERIFY(activate(&d));
        const QStringList ring{"Cognome", "Nome",      "Codice",   "Categoria", "CodFisc",
                               "Iva",     "Familiari", "Prodotti", "Acquisto",  "Note"};
        // The ring starts at the surname box.
        QCOMPARE(QApplication::focusWidget(), d.txtCognome);
        for (int i = 0; i < ring.size(); ++i) {
            auto *box = d.findChild<QLineEdit *>("txt" + ring[i]);
            auto *eff = d.findChild<QFrame *>("eff" + ring[i]);
            QVERIFY2(box && eff, qPrintable(ring[i]));
            QCOMPARE(QApplication::focusWidget(), box);
            QVERIFY(eff->isVisible());
            // Return moves on and hides the rectangle of the box being left.
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(!eff->isVisible());
            // The modulo wraps the last box, Note, back to Cognome, which closes the ring.
            QCOMPARE(QApplication::focusWidget(), d.findChild<QLineEdit *>("txt" + ring[(i + 1) % ring.size()]));
        }
    }

    // Widths read from the expected strings: name 28 in the search line and 30 in the renewal
    // line, fiscal code 16, category 24, phone 14 in the search line and 12 in the renewal line,
    // with two blanks between fields.
    void lineLayouts() {
        rec::Record r(I::layout());
        r.set("Cognome", " Bartolomeo-Santangelo ");
        r.set("Nome", "Massimiliano");
        r.set("CodFisc", "BRTMSM80A01H501Z");
        r.set("Categoria", "Istruttore di sala pesi senior");
        r.set("Recapito", "+39 333 1234567 casa");
        r.set("Note", "  Turno serale ");
        r.set("Scadenza", "20/03/2016");
        r.set("Totale", "1200,00");
        r.set("Rata", "100,00");
        r.set("Acquisto", "Collaborazione sportiva");
        const StoredRecord stored(r);
        // Surname and note are trimmed before padding, and longer values are cut: "Massimiliano"
        // keeps 6 letters because "Bartolomeo-Santangelo Massim" already fills 28.
        QCOMPARE(instructorlists::searchLine().line(stored.view),
                 utf8("Bartolomeo-Santangelo Massim  C.F. BRTMSM80A01H501Z  Cat. Istruttore di sala pesi   "
                      "Tel. +39 333 123456  Note: Turno serale"));
        // The name column is 30 here, so "Massimil" fits; both amounts are shown after a euro
        // sign.
        QCOMPARE(instructorlists::renewLine().line(stored.view),
                 utf8("Bartolomeo-Santangelo Massimil  Tel. +39 333 1234  Scad. 20/03/2016  Tot. € 1200,00       "
                      "Rata: € 100,00        Tipo: Collaborazione sportiva"));
        const StoredRecord shortOne(instructor("Neri", "Ugo"));
        // Empty fields are still padded to full width, so the labels stay in the same columns on
        // every line; only the final note is not padded.
        QCOMPARE(instructorlists::searchLine().line(shortOne.view),
                 QStringLiteral("Neri Ugo") + QString(20, ' ') + "  C.F. " + QString(16, ' ') + "  Cat. " +
                     QString(24, ' ') + "  Tel. " + QString(14, ' ') + "  Note: ");
    }

    void searchFailureKeepsTheFilterPage() {
        TestEnv env;
        // A folder with the archive's name cannot be opened as a file, which makes the search
        // fail.
        QVERIFY(QDir(env.folder()).mkdir("Istruttori.vlm"));
        TfrmTrovaIstruttori d;
        d.show();
        d.btnCercaClick();
        QCOMPARE(env.messages().log().size(), 1);
        QVERIFY(env.messages().log().first().contains(utf8("non permette di accedere all'archivio")));
        // After the failure the filter page stays up and the result panel stays hidden, so the
        // user can search again.
        QVERIFY(d.panAvvio->isVisibleTo(&d));
        QVERIFY(!d.panContainer->isVisibleTo(&d));
    }

    // ---- picking --------------------------------------------------------

    void recallIntoTheInstructorsWindow() {
        TestEnv env;
        writeInstructors();
        windows::createAll({{"TfrmIstruttori", [] { return static_cast<QWidget *>(new TfrmIstruttori); }}});
        auto *w = windows::get<TfrmIstruttori>();
        // Position 3 in file order is Verdirossi; the window registered under tags::istruttori
        // receives it.
        pick(w, tags::istruttori, 3);
        QCOMPARE(w->txtCognome->text(), QStringLiteral("Verdirossi"));
        QCOMPARE(w->txtProdotti->text(), QStringLiteral("Nuoto libero"));
        // The window remembers the file position of the loaded record.
        QCOMPARE(w->position(), std::optional<int>(3));
        QVERIFY(env.messages().log().isEmpty());
    }

    void twinLinesLoadTheirOwnRecord() {
        TestEnv env;
        // Two records identical in surname and name, told apart only by Zona.
        fixtures::append<I>("Istruttori.vlm", {
                                                  {{"Cognome", "Conti"}, {"Nome", "Sara"}, {"Zona", "Primo"}},
                                                  {{"Cognome", "Conti"}, {"Nome", "Sara"}, {"Zona", "Secondo"}},
                                              });
        windows::createAll({{"TfrmIstruttori", [] { return static_cast<QWidget *>(new TfrmIstruttori); }}});
        auto *w = windows::get<TfrmIstruttori>();
        for (int position : {1, 2}) {
            pick(w, tags::istruttori, position);
            QCOMPARE(w->position(), std::optional<int>(position));
            // Zona shows that each line loaded its own record, not the first one with the same
            // name.
            QCOMPARE(w->txtZona->text(), position == 1 ? QStringLiteral("Primo") : QStringLiteral("Secondo"));
        }
    }

    void pickIntoCoursesAndTrainingSheets() {
        TestEnv env;
        writeInstructors();
        // Becomes record 5, after the four from writeInstructors.
        fixtures::append<I>("Istruttori.vlm", {{{"Cognome", "Neri"}, {"Nome", "Paolo"}}});  // twin of record 4
        PickingWindow target;
        pick(&target, tags::corsi, 2);
        QCOMPARE(target.txtIstruttori->text(), QStringLiteral("Bianchi Anna"));
        // A twin line hands over one instructor per pick.
        pick(&target, tags::corsi, 4);
        // Each further pick is joined to the list with ", ".
        QCOMPARE(target.txtIstruttori->text(), QStringLiteral("Bianchi Anna, Neri Paolo"));
        pick(&target, tags::corsi, 5);
        QCOMPARE(target.txtIstruttori->text(), QStringLiteral("Bianchi Anna, Neri Paolo, Neri Paolo"));
        // replaceIn keeps only the latest pick, so picking 2 and then 1 leaves ROSSI Mario.
        pick(&target, tags::allenamenti, 2);
        pick(&target, tags::allenamenti, 1);
        QCOMPARE(target.txtIstruttore->text(), QStringLiteral("ROSSI Mario"));
        // No callback is registered under this tag: the pick still closes the dialog, but no box
        // changes and nothing is logged.
        pick(&target, QStringLiteral("sconosciuto"), 3);
        QCOMPARE(target.txtIstruttori->text(), QStringLiteral("Bianchi Anna, Neri Paolo, Neri Paolo"));
        QVERIFY(env.messages().log().isEmpty());
    }

    void pickerThroughTheRegistry() {
        TestEnv env;
        writeInstructors();
        PickingWindow target;
        // The dialog opens modally, and this callback acts as the user; the dialog's result is
        // returned as the modal answer.
        env.onModal([](QDialog *dialog) {
            auto *d = qobject_cast<TfrmTrovaIstruttori *>(dialog);
            d->show();
            d->txtCognome->setText("neri");
            d->btnCercaClick();
            // Filtering on "neri" leaves only Neri Paolo, so row 0 is his.
            d->selectRow(0);
            d->lstRecordsDblClick();
            return d->result();
        });
        // open builds the search dialog for tags::allenamenti; the pick then reaches the callback
        // that PickingWindow registered under that tag.
        pickers::instructor().open(&target, tags::allenamenti);
        QCOMPARE(target.txtIstruttore->text(), QStringLiteral("Neri Paolo"));
    }

    void appendedList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("fits");
        // An empty list takes the name alone, without a leading comma.
        QTest::newRow("empty list: the name alone") << ""
                                                    << "Rossi"
                                                    << "Mario"
                                                    << "Rossi Mario" << true;
        // A list of blanks counts as empty.
        QTest::newRow("blank list: the name alone") << "   "
                                                    << "Rossi"
                                                    << "Mario"
                                                    << "Rossi Mario" << true;
        // The surname is trimmed, so " Rossi " joins as "Rossi".
        QTest::newRow("after a comma") << "Bianchi Anna"
                                       << " Rossi "
                                       << "Mario"
                                       << "Bianchi Anna, Rossi Mario" << true;
        // Surname and name are joined by one blank even when the name is empty.
        QTest::newRow("empty first name keeps the blank") << ""
                                                          << "Rossi"
                                                          << ""
                                                          << "Rossi " << true;
        // 237 characters plus ", Rossi Mario" (13) make exactly 250, the limit passed in, and are
        // accepted.
        QTest::newRow("exactly full") << QString(237, 'x') << "Rossi"
                                      << "Mario" << QString(237, 'x') + ", Rossi Mario" << true;
        // 238 plus 13 make 251, one over the limit, so no value is returned.
        QTest::newRow("one character over") << QString(238, 'x') << "Rossi"
                                            << "Mario"
                                            << "" << false;
    }
    void appendedList() {
        QFETCH(QString, list);
        QFETCH(QString, surname);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(bool, fits);
        // The caller gives the limit; 250 matches what PickingWindow passes.
        const auto out = instructorpicker::appended(list, instructor(surname, name), 250);
        QCOMPARE(out.has_value(), fits);
        if (fits)
            QCOMPARE(*out, expected);
    }

    void fullListIsRefusedWithAWarning() {
        TestEnv env;
        PickingWindow target;
        // 245 plus the 13 characters of ", Rossi Mario" make 258, over the limit.
        const QString full = QString(245, 'x');
        target.txtIstruttori->setText(full);
        instructorpicker::appendInto(target.txtIstruttori, instructor("Rossi", "Mario"), 250);
        // A refused name leaves the box unchanged and logs one warning naming the instructor and
        // the limit.
        QCOMPARE(target.txtIstruttori->text(), full);
        QCOMPARE(env.messages().log(),
                 QStringList{"warning: " + instructorpicker::fullListWarning(QStringLiteral("Rossi Mario"), 250)});
    }

    // ---- contracts to renew ----------------------------------------------

    void dueForRenewal_data() {
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("due");
        // Today is 10/03/2016.
        QTest::newRow("10 days before, 10 of warning") << "20/03/2016"
                                                       << "10" << true;
        // Expiry minus warning is 11/03/2016, a day after today, so the contract is not yet due.
        QTest::newRow("10 days before, 9 of warning") << "20/03/2016"
                                                      << "9" << false;
        // An expiry long past is due.
        QTest::newRow("expired long ago") << "01/01/2015"
                                          << "0" << true;
        // With no warning, a contract is due on its expiry day.
        QTest::newRow("no warning, expires today") << "10/03/2016"
                                                   << "0" << true;
        QTest::newRow("no warning, expires tomorrow") << "11/03/2016"
                                                      << "0" << false;
        // 30 February is not a real date, and an unreadable expiry is not due.
        QTest::newRow("expiry not a date") << "30/02/2016"
                                           << "0" << false;
        // An empty or non-numeric warning also gives not due, even for a long-expired contract.
        QTest::newRow("warning empty") << "01/01/2015"
                                       << "" << false;
        QTest::newRow("warning not a number") << "01/01/2015"
                                              << "x" << false;
    }
    void dueForRenewal() {
        QFETCH(QString, expiry);
        QFETCH(QString, warning);
        QFETCH(bool, due);
        rec::Record r(I::layout());
        r.set("Scadenza", expiry);
        r.set("Preavviso", warning);
        // Today is an argument here, so the rule is checked without the clock.
        QCOMPARE(instructorlists::isDue(StoredRecord(r).view, QDate(2016, 3, 10)), due);
    }

    void renewListUsesTheClock() {
        // The same file on two days; a record that cannot be read does not
        // hide the ones after it.
        for (const auto &[today, names] : {std::pair{QDate(2016, 3, 10), QStringList{"Alfa A", "Zeta Z"}},
                                           std::pair{QDate(2016, 3, 11), QStringList{"Alfa A", "Beta B", "Zeta Z"}}}) {
            // Today comes from TestEnv's clock, unlike isDue above, where the date is an argument.
            TestEnv env(QDateTime(today, QTime(9, 0)));
            // Written in reverse name order, while the list shows them sorted by name; Errata's 31
            // February keeps it off the list.
            fixtures::append<I>(
                "Istruttori.vlm",
                {
                    {{"Cognome", "Zeta"}, {"Nome", "Z"}, {"Scadenza", "01/01/2015"}, {"Preavviso", "0"}},
                    {{"Cognome", "Errata"}, {"Nome", "E"}, {"Scadenza", "31/02/2016"}, {"Preavviso", "0"}},
                    {{"Cognome", "Beta"}, {"Nome", "B"}, {"Scadenza", "20/03/2016"}, {"Preavviso", "9"}},
                    {{"Cognome", "Alfa"}, {"Nome", "A"}, {"Scadenza", "20/03/2016"}, {"Preavviso", "10"}},
                });
            TfrmDaRinnovare d;
            QVERIFY(activate(&d));
            // 30 is the renewal line's name column. On 10/03, Beta's 20/03 minus 9 days is 11/03,
            // still ahead; on 11/03 Beta joins the list.
            QCOMPARE(leadingNames(d, 30), names);
            // The list opens with focus on its find box.
            QVERIFY(d.txtTrova->hasFocus());
            QVERIFY(env.messages().log().isEmpty());
        }
    }

    void renewListRecallAndPrint() {
        TestEnv env(QDateTime(QDate(2016, 3, 10), QTime(9, 0)));
        fixtures::append<I>("Istruttori.vlm",
                            {
                                {{"Cognome", "Zeta"}, {"Nome", "Z"}, {"Scadenza", "01/01/2015"}, {"Preavviso", "0"}},
                                {{"Cognome", "Alfa"},
                                 {"Nome", "A"},
                                 {"Scadenza", "20/03/2016"},
                                 {"Preavviso", "10"},
                                 {"Rata", "50,00"}},
                            });
        windows::createAll({{"TfrmIstruttori", [] { return static_cast<QWidget *>(new TfrmIstruttori); }}});
        auto *w = windows::get<TfrmIstruttori>();
        // The instructor window is the owner, so a double-click loads the record into it.
        TfrmDaRinnovare d(w);
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Riepilogo contratti in scadenza o scaduti"));
        // The printed title drops the leading blank that the window title has.
        d.btnStampaClick();
        QCOMPARE(env.printer.last().text("txtTitolo"), QStringLiteral("Riepilogo contratti in scadenza o scaduti"));
        d.selectRow(0);
        d.lstRecordsDblClick();
        QCOMPARE(w->txtCognome->text(), QStringLiteral("Alfa"));
        QCOMPARE(w->txtRata->text(), QStringLiteral("50,00"));
        // Alfa is second in the file but first in the list; position 2 shows that row 0 maps back
        // to the file.
        QCOMPARE(w->position(), std::optional<int>(2));
        QVERIFY(!d.isVisible());
    }

    // ---- export -----------------------------------------------------------

    void exportIsByteExact() {
        TestEnv env;
        fixtures::append<I>(
            "Istruttori.vlm",
            {
                {{"Cognome", "Rossi"},         {"Nome", "Mario"},           {"CodFisc", "RSSMRA80A01L219X"},
                 {"DataNasc", "01/01/1980"},   {"ComuneNasc", "Forlì"},     {"ProvNasc", "FC"},
                 {"Iva", "00743110157"},       {"Indirizzo", "Via Roma 1"}, {"Cap", "47121"},
                 {"ComuneRes", "Forlì"},       {"Recapito", "333"},         {"TelCasa", "0543 1"},
                 {"TelCel", "333 2"},          {"Email", "m@r.it"},         {"Categoria", "Fitness"},
                 {"Qualifiche", "ISEF"},       {"Familiari", "Lun-Ven"},    {"Iban", "IT60X0542811101000000123456"},
                 {"Intestatario", "Rossi M."}, {"Pagamento", "Bonifico"},   {"Prodotti", "Pesi & Cardio"},
                 {"TipoDoc", "C.I."},          {"NumDoc", "AX1"},           {"EnteRil", "Comune"},
                 {"DataRil", "01/02/2010"},    {"DataSca", "01/02/2020"},   {"Codice", "I-01"},
                 {"Note", "<serale>"},         {"Totale", "1200,00"},       {"Carta", "4111111111111111"}},
                {{"Cognome", "Bianchi"}, {"Nome", "Anna"}, {"Note", "000123"}},
            });
        TfrmExpIstruttori d;
        // FormShow fills the grid with one row per record; column 0 holds "1" for the first row.
        d.FormShow();
        QCOMPARE(d.grid()->rowCount(), 2);
        QCOMPARE(d.grid()->cell(0, 0), QStringLiteral("1"));
        // A value typed into an editable cell goes to the spreadsheet only.
        const QByteArray before = env.readFile("Istruttori.vlm");
        // Column 25 accepts an edit, while column 1 refuses one.
        QVERIFY(d.grid()->setData(d.grid()->index(1, 25), QStringLiteral("Nota a mano"), Qt::EditRole));
        QVERIFY(!d.grid()->setData(d.grid()->index(1, 1), QStringLiteral("Altro"), Qt::EditRole));
        // Answers, in order, the prompts that cmdEsportaClick raises.
        env.answer({true, false});
        d.cmdEsportaClick();
        QCOMPARE(env.readFile("Istruttori.vlm"), before);
        // With TRIVANTA_XLS_KEEP set, the produced spreadsheet is also copied into that folder so
        // it can be opened.
        const QString keep = qEnvironmentVariable("TRIVANTA_XLS_KEEP");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + "/Istruttori.xls");
            QVERIFY(QFile::copy(env.file("Istruttori.xls"), keep + "/Istruttori.xls"));
        }
        QFile expected(QStringLiteral(TRIVANTA_TEST_DATA "/Istruttori.xls"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // Byte-for-byte comparison with the reference file under TRIVANTA_TEST_DATA; the records
        // include accented letters, "&", angle brackets and a note of digits with leading zeros.
        QCOMPARE(env.readFile("Istruttori.xls"), expected.readAll());
    }

    void exportOfAnEmptyFileHasTheHeaderOnly() {
        TestEnv env;
        TfrmExpIstruttori d;
        d.FormShow();
        QCOMPARE(d.grid()->rowCount(), 0);
        env.answer({true, false});
        d.cmdEsportaClick();
        // With no archive file, the sheet still holds its header row.
        const auto rows = sheetRows(env.readFile("Istruttori.xls"));
        QCOMPARE(rows.size(), 1);
        // 25 headings, from the instructor's full name to the note.
        QCOMPARE(rows[0].size(), 25);
        QCOMPARE(rows[0].first(), QStringLiteral("Cognome e nome Istruttore"));
        QCOMPARE(rows[0].last(), QStringLiteral("Note"));
    }

    // ---- sheet --------------------------------------------------------------

    void sheetFromTheWindowAsShown() {
        TestEnv env(QDateTime(QDate(2016, 3, 10), QTime(17, 5, 9)));
        windows::createAll({{"TfrmIstruttori", [] { return static_cast<QWidget *>(new TfrmIstruttori); }}});
        auto *w = windows::get<TfrmIstruttori>();
        // FormShow resets the window and sets its dates to today from the clock, which the printed
        // expiry below shows.
        w->FormShow();
        w->txtCognome->setText(" Rossi ");
        w->txtNome->setText("Mario");
        w->txtProvNasc->setCurrentText("FC");
        w->txtComuneRes->setText("Roma");
        w->txtProvRes->setCurrentText("RM");
        w->txtTelCel->setText("333");
        w->txtRata->setText("100,00");
        w->txtPreavviso->setText("15");
        // Every row of the sheet must find its control in the window; there are 41 rows.
        QVERIFY(sheet::missingControls(w, instructorsheet::rows()).isEmpty());
        QCOMPARE(instructorsheet::rows().size(), 41);

        TfrmStampaIstruttore print(w);
        QCOMPARE(print.windowTitle(), QStringLiteral(" Stampa scheda Istruttore"));
        print.btnStampaClick();
        const auto &job = env.printer.last();
        QCOMPARE(job.name, QStringLiteral("Scheda Istruttore"));
        QCOMPARE(job.text("titArcataSup"), QStringLiteral("SCHEDA INFORMATIVA ISTRUTTORE"));
        QCOMPARE(job.text("txtIstruttore"), QStringLiteral("Rossi Mario"));
        QCOMPARE(job.text("txtComuneNasc"), QStringLiteral(" FC"));  // empty town: a blank and the province
        QCOMPARE(job.text("txtComuneRes"), QStringLiteral("Roma RM"));
        QCOMPARE(job.text("txtTelCel"), QStringLiteral("333"));
        QCOMPARE(job.text("txtRata"), QStringLiteral("100,00"));
        // The printed expiry is the one FormShow set: today's date.
        QCOMPARE(job.text("txtScadenza"), QStringLiteral("10/03/2016"));
        QCOMPARE(job.text("txtCalce"), QStringLiteral("Stampa eseguita in data 10/03/2016 alle ore 17:05:09"));
        // The notice days typed into the window are not printed.
        QVERIFY(!job.page.textOf("txtPreavviso").contains("15"));

        TfrmAnteprimaIstruttore preview(w);
        QCOMPARE(preview.windowTitle(), QStringLiteral(" Anteprima di stampa scheda Istruttore"));
        preview.btnStampaClick();
        QCOMPARE(env.printer.jobs.size(), std::size_t(2));
        // The preview window records a Preview job with the same fields.
        QVERIFY(env.printer.last().kind == printing::Recorder::Kind::Preview);
        QCOMPARE(env.printer.last().text("txtIstruttore"), QStringLiteral("Rossi Mario"));
    }
};

QTEST_MAIN(TestInstructorLists)
#include "tst_instructorlists.moc"
