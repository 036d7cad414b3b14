// The front desk's everyday road, through the real windows of the program:
// log in, open the subscriptions of a year from the start menu, number a
// new subscription, take the member from the members archive and the issue
// date from the calendar, save, send the confirmation and print the form.
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "app/windowtable.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "dialogs/frmcalendario.h"
#include "members/frmtrovaanagrafica.h"
#include "platform/windowregistry.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmstampavisita.h"
#include "testenv.h"

#include <QTest>

class TestTypicalRoad : public QObject {
    Q_OBJECT
private slots:
    // Destroys every window after the run, so the registry starts empty again.
    void cleanup() { windows::destroyAll(); }

    void savingASubscription() {
        // The clock is fixed on 10 March 2015, which is why the year menu proposes 2015.
        TestEnv env(QDateTime(QDate(2015, 3, 10), QTime(9, 15)));
        // The login below succeeds only against this store, written before any window is made.
        env.writeFile("unins000.dll", passwordstore::freshStore());
        // The numbering start of 5 and the year key set in this file together make the first
        // proposed number 5/2015.
        env.writeFile("Velmora.ini", "[Numerazione Abbonamenti]\r\nInizio=5\r\nIndicazione Anno Solare=S\xEC\r\n");
        {
            // Kept in its own block, so the members file is closed before the picker reads it.
            rec::RecordFile members(env.file("Iscritti.vlm"), rec::TSchedaIscritto::layout());
            QVERIFY(members.open());
            for (const char *name : {"Bianchi Anna", "Rossi & Figli Mario"}) {
                rec::Record m(rec::TSchedaIscritto::layout());
                m.set("Tesserato", QString::fromLatin1(name));
                // "CF" plus the first five characters in upper case: the second name gives
                // CFROSSI, the tax code expected on the saved subscription.
                m.set("CodFisc", QStringLiteral("CF") + QString::fromLatin1(name).left(5).toUpper());
                m.set("Recapito", "333 1234567");
                m.set("NumTessera", "T-7");
                m.set("Email", "mario@example.it");
                m.setFlag("Annullata", false);
                QVERIFY(members.append(m).has_value());
            }
            QVERIFY(members.close());
        }

        // As the program starts: every window is made when it is first needed.
        windows::install(app::windowTable());
        auto *login = windows::get<TfrmPassword>();
        auto *menu = windows::get<TfrmAvvio>();
        login->show();
        login->txtPassword->setText("Lanternaquieta");
        // The right password hides the login and shows the start menu.
        login->cmdOKClick();
        QVERIFY(menu->isVisible());

        // The button hides the start menu and opens the year menu.
        menu->btnAbbonamenti->click();
        auto *year = windows::get<TfrmMenuAbbonamenti>();
        QVERIFY(year->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(year->txtAnnoFatture->text(), QStringLiteral("2015"));
        year->btnApriFattureClick();
        auto *abb = windows::get<TfrmAbbonamenti>();
        QVERIFY(abb->isVisible());
        QCOMPARE(abb->windowTitle(), QStringLiteral("  Trivanta 3.0 - Archivio abbonamenti anno 2015"));

        abb->cmdNuovoClick();
        QCOMPARE(abb->txtNumRic->text(), QStringLiteral("5/2015"));

        // Answers each modal dialog as a user would and returns Accepted. The member search takes
        // the first row found, the calendar imports 9 March 2015 and the print dialog prints.
        env.onModal([](QDialog *d) {
            if (auto *picker = qobject_cast<TfrmTrovaAnagrafica *>(d)) {
                picker->txtTesserato->setText("rossi");
                picker->btnCercaClick();
                // Only the second member matches "rossi", so row 0 is that member.
                picker->selectRow(0);
                picker->lstRecordsDblClick();
            } else if (auto *calendar = qobject_cast<TfrmCalendario *>(d)) {
                calendar->calAppuntamenti->setSelectedDate(QDate(2015, 3, 9));
                calendar->btnImportaDataClick();
            } else if (auto *print = qobject_cast<TfrmStampaVisita *>(d)) {
                print->btnStampaClick();
            }
            return int(QDialog::Accepted);
        });
        abb->impClienteClick();
        QCOMPARE(abb->txtTesserato->text(), QStringLiteral("Rossi & Figli Mario"));
        QCOMPARE(abb->txtEmail->text(), QStringLiteral("mario@example.it"));
        // The caller tag finds the subscriptions window through the table, and the chosen date is
        // written into its date field.
        TfrmCalendario::Pick(abb, QStringLiteral("abbonamenti_data"));
        QCOMPARE(abb->txtData->text(), QStringLiteral("09/03/2015"));

        abb->txtGiornoRit->setEditText("01");
        abb->txtMeseRit->setEditText("Marzo");
        abb->txtGiornoRic->setEditText("28");
        abb->txtMeseRic->setEditText("Febbraio");
        abb->lblAnnoRic->setText("2016");
        abb->txtImporto->setText("150");
        // Runs the amount field's leave handler, as tabbing out would; the saved amount then reads
        // 150,00.
        abb->txtImportoExit();
        abb->txtDescrizione->setText(QStringLiteral("Abbonamento annuale sala pesi"));
        abb->cmdSalvaClick();
        QCOMPARE(env.messages().log(), QStringList{"information: La scheda corrente è stata salvata in archivio."});
        QCOMPARE(abb->position(), std::optional<int>(1));

        // Read back straight from the year file, apart from the window, to check what was written.
        rec::RecordFile file(env.file("2015.abb"), rec::TSchedaAbbonamento::layout());
        rec::Record saved(rec::TSchedaAbbonamento::layout());
        QVERIFY(file.open());
        QCOMPARE(file.count().value(), 1);
        QVERIFY(file.read(0, saved));
        file.close();
        QCOMPARE(saved.get("NumRic"), QStringLiteral("5/2015"));
        // Day 01 and March, in the archive's year 2015, give 01/03/2015; 28 February with year
        // 2016 gives 28/02/2016.
        QCOMPARE(saved.get("DataRit"), QStringLiteral("01/03/2015"));
        QCOMPARE(saved.get("DataRic"), QStringLiteral("28/02/2016"));
        QCOMPARE(saved.get("Importo"), QStringLiteral("150,00"));
        QCOMPARE(saved.get("CodFisc"), QStringLiteral("CFROSSI"));

        // Opens a mailto address for the member's email taken from the archive.
        abb->cmdEmailClick();
        QCOMPARE(env.opened().size(), 1);
        QVERIFY(env.opened()[0].startsWith("mailto:mario@example.it?subject="));

        // The modal hook presses print, so one job comes out; the form carries two copies of each
        // field, suffixed _A and _B.
        abb->cmdStampaClick();
        QCOMPARE(env.printer.jobs.size(), size_t(1));
        const report::Page &form = env.printer.jobs[0].page;
        for (const char *copy : {"_A", "_B"}) {
            QCOMPARE(form.textOf(QStringLiteral("txtTesserato") + copy), QStringLiteral("Rossi & Figli Mario"));
            QCOMPARE(form.textOf(QStringLiteral("txtNumRic") + copy), QStringLiteral("5/2015"));
        }

        // Closing the subscriptions window returns to the start menu.
        abb->cmdEsciClick();
        QVERIFY(!abb->isVisible());
        QVERIFY(menu->isVisible());
    }
};

QTEST_MAIN(TestTypicalRoad)
#include "tst_typicalroad.moc"
