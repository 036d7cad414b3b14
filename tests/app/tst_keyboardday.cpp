// A front-desk day with the keyboard alone, through the real windows: every
// step is a key pressed on the control that has the focus (Tab and
// Shift+Tab, arrows, Return, Space, Escape and typed text), message boxes
// are answered by the message recorder, dialogs come through the modal
// seam and are driven by keys as well. The day ends with the record files
// compared byte by byte with the records the keys should have written.
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "app/windowtable.h"
#include "archive/export/exportdialog.h"
#include "archive/store/records.h"
#include "billing/documentprintdialog.h"
#include "billing/frmmenuricevute.h"
#include "billing/frmricevute.h"
#include "dialogs/frmcalendario.h"
#include "members/frmiscritti.h"
#include "members/frmtrovaanagrafica.h"
#include "platform/windowregistry.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmmenuingressi.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "testenv.h"
#include "training/frmcorsi.h"
#include "training/frmmenucorsi.h"
#include "widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <functional>
#include <QCalendarWidget>
#include <QComboBox>
#include <QListView>
#include <QTest>

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget *w = focused();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(k), mods);
}

// ASCII only: QTest cannot type other characters.
void type(const char *text) {
    QWidget *w = focused();
    QVERIFY(w);
    QTest::keyClicks(w, QString::fromLatin1(text));
}

// Presses Tab on the focused control; memos and grids pass it on.
void tab() { QTest::keyClick(focused(), Qt::Key_Tab); }

// Presses Tab until `target` has the focus; false after a whole round.
bool tabTo(const QWidget *target) {
    for (int i = 0; i < 300 && focused() != target; ++i)
        tab();
    return focused() == target;
}

// The file holds exactly the expected records, byte for byte; where it
// does not, the fields that differ are named.
QString differences(const QByteArray &file, const std::vector<rec::Record> &expected) {
    QByteArray want;
    for (const rec::Record &r : expected)
        want += r.encode();
    if (file == want)
        return {};
    if (expected.empty() || file.size() != want.size())
        return QStringLiteral("%1 bytes instead of %2").arg(file.size()).arg(want.size());
    const rec::Layout &layout = expected.front().layout();
    QStringList fields;
    const qsizetype size = want.size() / qsizetype(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        rec::Record stored(layout);
        stored.decode(file.constData() + qsizetype(i) * size, size);
        for (int f = 0; f < layout.fieldCount(); ++f)
            if (stored.text(f) != expected[i].text(f))
                fields << layout.field(f).name + QStringLiteral("=\"") + stored.text(f) + QStringLiteral("\" not \"") +
                              expected[i].text(f) + QLatin1Char('"');
    }
    return fields.isEmpty() ? QStringLiteral("same fields, other bytes") : fields.join(QStringLiteral("; "));
}

template <class R>
rec::Record expect(std::initializer_list<std::pair<const char *, QString>> values) {
    rec::Record r(R::layout());
    for (const auto &[field, text] : values)
        r.set(QString::fromLatin1(field), text);
    return r;
}

// A dialog the modal seam hands over, shown and made the active window
// as a modal loop would.
bool front(QDialog *d) {
    d->show();
    QApplication::setActiveWindow(d);
    return QTest::qWaitForWindowActive(d) && QApplication::activeWindow() == d;
}

// A handler for the modal seam that drives the dialog by keys, then gives
// the focus back to the window that opened it, as the modal loop does.
modal::Handler byKeys(std::function<int(QDialog *)> drive) {
    return [drive](QDialog *d) {
        QWidget *before = QApplication::activeWindow();
        const int result = front(d) ? drive(d) : int(QDialog::Rejected);
        d->hide();
        if (before)
            activate(before);
        return result;
    };
}

// Walks a drop-down list with the arrows to the item `text`.
bool choose(QComboBox *combo, const QString &text) {
    const int target = combo->findText(text);
    if (target < 0 || focused() != combo)
        return false;
    while (combo->currentIndex() != target) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < target ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before)
            return false;
    }
    return combo->currentText() == text;
}

// Picks the member `search` finds in the member picker: the name typed in
// its first filter, "Cerca" pressed, the first line chosen.
int pickMember(QDialog *d, const char *search) {
    auto *picker = qobject_cast<TfrmTrovaAnagrafica *>(d);
    if (!picker)
        return QDialog::Rejected;
    if (!tabTo(picker->txtTesserato))
        return QDialog::Rejected;
    type(search);
    if (!tabTo(picker->btnCerca))
        return QDialog::Rejected;
    QTest::keyClick(focused(), Qt::Key_Space);
    if (!tabTo(picker->lstRecords))
        return QDialog::Rejected;
    QTest::keyClick(focused(), Qt::Key_Home);
    QTest::keyClick(focused(), Qt::Key_Return);
    return picker->result();
}

// The window a key has just opened, made the active one as the desktop does.
template <class T>
T *opened() {
    T *w = windows::get<T>();
    return w && w->isVisible() && activate(w) ? w : nullptr;
}

// Tab to the control, then a key on it: Space presses a button or opens a
// date field's picker.
bool press(QWidget *target, int k = Qt::Key_Space) {
    if (!tabTo(target))
        return false;
    QTest::keyClick(focused(), Qt::Key(k));
    return true;
}

// Tab to the field, then type into it.
bool fill(QWidget *target, const char *text) {
    if (!tabTo(target))
        return false;
    type(text);
    return true;
}

// Opens an area's archive of this year from the start menu: Return on its
// tile, then Return in the year menu's year box and Space on "Apri".
template <class Menu, class Window>
Window *openYear(ClickableLabel *tile) {
    if (!press(tile, Qt::Key_Return) || !opened<Menu>())
        return nullptr;
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Space);
    return opened<Window>();
}

// "Esci" back to the start menu.
TfrmAvvio *leave(ArchiveWindow *w) { return press(w->cmdEsci) ? opened<TfrmAvvio>() : nullptr; }

// Picks a day in the date picker: the arrows and Page Down move over the
// calendar, Tab, Tab and Space press "Importa".
int pickDate(QDialog *d, int months, int days) {
    auto *calendar = d->findChild<QCalendarWidget *>();
    calendar->setFocus(Qt::TabFocusReason);
    QWidget *view = focused();
    for (int m = 0; m < months; ++m)
        QTest::keyClick(view, Qt::Key_PageDown);
    for (int i = 0; i < days; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    // Return on a day is being taught to import it as well.
    for (int i = 0; i < 15 && d->isVisible(); ++i) {
        QTest::keyClick(focused(),
                        focused()->objectName() == QLatin1String("btnImportaData") ? Qt::Key_Space : Qt::Key_Tab);
    }
    return d->result();
}

}  // namespace

class TestKeyboardDay : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { windows::destroyAll(); }

    void aDayWithTheKeyboard() {
        TestEnv env(QDateTime(QDate(2015, 3, 10), QTime(9, 15)));
        env.writeFile("unins000.dll", passwordstore::freshStore());
        windows::install(app::windowTable());

        // Log in.
        auto *login = windows::get<TfrmPassword>();
        QVERIFY(activate(login));
        QCOMPARE(focused(), static_cast<QWidget *>(login->txtPassword));
        type("Lanternaquieta");
        key(Qt::Key_Return);
        auto *menu = opened<TfrmAvvio>();
        QVERIFY(menu);

        // Register a member.
        QVERIFY(press(menu->imgIscritti, Qt::Key_Return));
        auto *members = opened<TfrmIscritti>();
        QVERIFY(members);
        QCOMPARE(focused(), static_cast<QWidget *>(members->txtTesserato));
        type("Rossi Mario");
        QVERIFY(fill(members->txtNumTessera, "T-7"));
        env.onModal(byKeys([](QDialog *d) { return pickDate(d, 0, 0); }));
        QVERIFY(press(members->txtDataRil));
        QCOMPARE(members->txtDataRil->text(), QStringLiteral("10/03/2015"));
        env.onModal(byKeys([](QDialog *d) { return pickDate(d, 12, 0); }));
        QVERIFY(press(members->txtDataScade));
        QCOMPARE(members->txtDataScade->text(), QStringLiteral("10/03/2016"));
        QVERIFY(fill(members->txtPreavviso, "7"));
        QVERIFY(fill(members->txtEmail, "mario@example.it"));
        QVERIFY(fill(members->txtCodFisc, "rssmra80a01h501u"));
        QVERIFY(press(members->cmdSalva));
        const QString inserted = QStringLiteral("information: La scheda corrente è stata inserita in archivio.");
        QCOMPARE(env.messages().log(), QStringList{inserted});
        menu = leave(members);
        QVERIFY(menu);

        // Give a subscription, the member taken from the search.
        auto *abb = openYear<TfrmMenuAbbonamenti, TfrmAbbonamenti>(menu->imgAbbonamenti);
        QVERIFY(abb);
        QVERIFY(press(abb->cmdNuovo));
        QCOMPARE(abb->txtNumRic->text(), QStringLiteral("1"));
        env.onModal(byKeys([](QDialog *d) { return pickMember(d, "rossi"); }));
        QVERIFY(press(abb->impCliente));
        QCOMPARE(abb->txtTesserato->text(), QStringLiteral("Rossi Mario"));
        env.onModal(byKeys([](QDialog *d) { return pickDate(d, 0, 0); }));
        QVERIFY(press(abb->txtData));
        const std::pair<QComboBox *, const char *> period[] = {{abb->txtGiornoRit, "01"},
                                                               {abb->txtMeseRit, "Marzo"},
                                                               {abb->txtGiornoRic, "28"},
                                                               {abb->txtMeseRic, "Febbraio"}};
        for (const auto &[combo, item] : period)
            QVERIFY2(tabTo(combo) && choose(combo, QString::fromLatin1(item)), item);
        QVERIFY(fill(abb->lblAnnoRic, "2016"));
        QVERIFY(fill(abb->txtImporto, "150"));
        QVERIFY(fill(abb->txtDescrizione, "Abbonamento annuale sala pesi"));
        QVERIFY(press(abb->cmdSalva));
        const QString saved = QStringLiteral("information: La scheda corrente è stata salvata in archivio.");
        QCOMPARE(env.messages().log(), (QStringList{inserted, saved}));
        menu = leave(abb);
        QVERIFY(menu);

        // Record the member's entry, now.
        auto *entries = openYear<TfrmMenuIngressi, TfrmIngressi>(menu->imgIngressi);
        QVERIFY(entries);
        env.onModal(byKeys([](QDialog *d) { return pickMember(d, "rossi"); }));
        QVERIFY(press(entries->impCliente));
        QVERIFY(fill(entries->txtAttivita, "Sala pesi"));
        QVERIFY(press(entries->cmdSalva));
        QCOMPARE(env.messages().log().size(), 3);
        QCOMPARE(env.messages().log().last(), saved);
        menu = leave(entries);
        QVERIFY(menu);

        // Save a course with its timetable.
        auto *courses = openYear<TfrmMenuCorsi, TfrmCorsi>(menu->imgCorsi);
        QVERIFY(courses);
        QVERIFY(fill(courses->txtCorso, "Pilates"));
        env.onModal(byKeys([](QDialog *d) { return pickDate(d, 0, 0); }));
        QVERIFY(press(courses->txtData));
        env.onModal(byKeys([](QDialog *d) { return pickDate(d, 3, 0); }));
        QVERIFY(press(courses->txtDataFine));
        QVERIFY(fill(courses->txtOrario, "Lunedi 18-19"));
        key(Qt::Key_Return);
        type("Giovedi 18-19");
        QVERIFY(fill(courses->txtLezioni, "20"));
        QVERIFY(press(courses->cmdSalva));
        QCOMPARE(env.messages().log().size(), 4);
        QCOMPARE(env.messages().log().last(), inserted);
        menu = leave(courses);
        QVERIFY(menu);

        // Export the members to a spreadsheet: yes to the export, no to
        // opening the file.
        QVERIFY(press(menu->imgIscritti, Qt::Key_Return));
        members = opened<TfrmIscritti>();
        QVERIFY(members);
        env.answer({true, false});
        env.onModal(byKeys([](QDialog *d) {
            auto *exporter = qobject_cast<ExportDialog *>(d);
            if (!exporter || !press(exporter->cmdEsporta))
                return int(QDialog::Rejected);
            press(exporter->cmdEsci);
            return d->result();
        }));
        QVERIFY(press(members->cmdEsporta));
        QCOMPARE(env.messages().log().size(), 6);
        QVERIFY(QFile::exists(env.file(QStringLiteral("Iscritti.xls"))));
        menu = leave(members);
        QVERIFY(menu);

        // Write and print a receipt.
        auto *receipts = openYear<TfrmMenuRicevute, TfrmRicevute>(menu->imgRicevute);
        QVERIFY(receipts);
        QVERIFY(press(receipts->cmdNuovo));
        QCOMPARE(focused(), static_cast<QWidget *>(receipts->txtCliente));
        type("Rossi Mario");
        QVERIFY(fill(receipts->txtDesc[0], "Abbonamento annuale sala pesi"));
        QVERIFY(fill(receipts->txtPrezzo[0], "150"));
        QVERIFY(press(receipts->cmdCalcola));
        QCOMPARE(receipts->txtTotale->text(), QStringLiteral("150,00"));
        QVERIFY(press(receipts->cmdSalva));
        QCOMPARE(env.messages().log().last(), inserted);
        env.onModal(byKeys([](QDialog *d) {
            // The print dialog opens on its print button.
            if (!qobject_cast<TfrmStampaRicevuta *>(d))
                return int(QDialog::Rejected);
            QTest::keyClick(focused(), Qt::Key_Space);
            return d->result();
        }));
        QVERIFY(press(receipts->cmdStampa));
        QCOMPARE(env.printer.jobs.size(), size_t(1));
        QVERIFY(leave(receipts));

        // What the keys wrote.
        const QString member =
            differences(env.readFile("Iscritti.vlm"), {expect<rec::TSchedaIscritto>({{"Tesserato", "Rossi Mario"},
                                                                                     {"NumTessera", "T-7"},
                                                                                     {"DataRil", "10/03/2015"},
                                                                                     {"DataScade", "10/03/2016"},
                                                                                     {"Preavviso", "7"},
                                                                                     {"Email", "mario@example.it"},
                                                                                     {"CodFisc", "RSSMRA80A01H501U"},
                                                                                     {"Annullata", "No"}})});
        QVERIFY2(member.isEmpty(), qPrintable(member));
        const QString subscription =
            differences(env.readFile("2015.abb"),
                        {expect<rec::TSchedaAbbonamento>({{"NumRic", "1"},
                                                          {"Data", "10/03/2015"},
                                                          {"GiornoRit", "01"},
                                                          {"MeseRit", "Marzo"},
                                                          {"AnnoRit", "2015"},
                                                          {"DataRit", "01/03/2015"},
                                                          {"GiornoRic", "28"},
                                                          {"MeseRic", "Febbraio"},
                                                          {"AnnoRic", "2016"},
                                                          {"DataRic", "28/02/2016"},
                                                          {"Importo", "150,00"},
                                                          {"Descrizione", "Abbonamento annuale sala pesi"},
                                                          {"Tesserato", "Rossi Mario"},
                                                          {"CodFisc", "RSSMRA80A01H501U"},
                                                          {"NumTessera", "T-7"},
                                                          {"Email", "mario@example.it"}})});
        QVERIFY2(subscription.isEmpty(), qPrintable(subscription));
        const QString entry =
            differences(env.readFile("2015.ing"), {expect<rec::TSchedaIngresso>({{"GiornoRit", "10"},
                                                                                 {"MeseRit", "Marzo"},
                                                                                 {"AnnoRit", "2015"},
                                                                                 {"DataRit", "10/03/2015"},
                                                                                 {"OreRit", "09"},
                                                                                 {"MinutiRit", "15"},
                                                                                 {"OraRit", "09:15"},
                                                                                 {"Attivita", "Sala pesi"},
                                                                                 {"Tesserato", "Rossi Mario"},
                                                                                 {"CodFisc", "RSSMRA80A01H501U"},
                                                                                 {"NumTessera", "T-7"},
                                                                                 {"Email", "mario@example.it"}})});
        QVERIFY2(entry.isEmpty(), qPrintable(entry));
        const QString course = differences(env.readFile("2015.cor"),
                                           {expect<rec::TSchedaCorso>({{"Corso", "Pilates"},
                                                                       {"Data", "10/03/2015"},
                                                                       {"DataFine", "10/06/2015"},
                                                                       {"Orario", "Lunedi 18-19\n\rGiovedi 18-19"},
                                                                       {"Lezioni", "20"},
                                                                       {"TotFrequentatori", "0"},
                                                                       {"Quota", "0,00"},
                                                                       {"TotIncassato", "0,00"}})});
        QVERIFY2(course.isEmpty(), qPrintable(course));
        const QString receipt = differences(env.readFile("2015.ric"),
                                            {expect<rec::TSchedaDocumento>({{"NumRic", "1"},
                                                                            {"Data", "10/03/2015"},
                                                                            {"Cliente", "Rossi Mario"},
                                                                            {"Desc01", "Abbonamento annuale sala pesi"},
                                                                            {"Prezzo01", "150,00"},
                                                                            {"TotCorrispettivi", "150,00"},
                                                                            {"Acconti", "0,00"},
                                                                            {"Tassa", "0,00"},
                                                                            {"Totale", "150,00"},
                                                                            {"Saldata", "No"}})});
        QVERIFY2(receipt.isEmpty(), qPrintable(receipt));
    }
};

QTEST_MAIN(TestKeyboardDay)
#include "tst_keyboardday.moc"
