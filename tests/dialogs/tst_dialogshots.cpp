/*
 * Saves a PNG picture of each of five dialogs, filled with sample text, into a folder named by an
 * environment variable, so their layout can be looked at. The single slot skips unless the
 * variable is set, creates the folder, and passes each dialog to save. save shows the dialog,
 * waits until the window is exposed, grabs it and hides it again.
 */
#include "dialogs/frmallegacartella.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/frmpartitaiva.h"
#include "testenv.h"

#include <QDir>
#include <QTest>

// Pictures of the dialogs for a look at their layout; runs only when
// TRIVANTA_SHOTS names a folder to write them to.
class TestDialogShots : public QObject {
    Q_OBJECT

private slots:
    void shots();
};

namespace {
void save(QDialog *d, const QString &folder, const QString &name) {
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // grab() renders the dialog as it is laid out; the save must succeed, so an unwritable folder
    // fails the test instead of passing silently.
    QVERIFY(d->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    d->hide();
}
}  // namespace

void TestDialogShots::shots() {
    const QString folder = qEnvironmentVariable("TRIVANTA_SHOTS");
    if (folder.isEmpty())
        QSKIP("set TRIVANTA_SHOTS to a folder to write the pictures");
    QVERIFY(QDir().mkpath(folder));
    // Set up before any dialog is built, so any message a dialog raises while it is shown goes to
    // it and not to a real box.
    TestEnv env;

    TfrmCalendario calendario;
    save(&calendario, folder, "calendario");

    TfrmAllegaCartella allega;
    allega.txtFile01->setText("/home/utente/Documenti/Certificato medico 2015.pdf");
    allega.txtDesc01->setText("Certificato medico");
    save(&allega, folder, "allegacartella");

    TfrmNumerazione numerazione;
    numerazione.lblMemory->setText("ricevute");
    numerazione.setWindowTitle("Impostazione inizio numerazione ricevute");
    save(&numerazione, folder, "numerazione");

    TfrmCodFisc codFisc;
    codFisc.txtCodFisc->setText("RSSMRA85T10A562S");
    save(&codFisc, folder, "codfisc");

    TfrmPartitaIva partitaIva;
    partitaIva.txtPartitaIva->setText("00743110157");
    save(&partitaIva, folder, "partitaiva");
}

QTEST_MAIN(TestDialogShots)
#include "tst_dialogshots.moc"
