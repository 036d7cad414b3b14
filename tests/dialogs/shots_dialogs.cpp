/*
 * Builds five dialogs, puts sample text into some of their fields, and saves a picture of each
 * through shots::save under a fixed name. SHOTS_OR_SKIP is checked first, so nothing is built when
 * the shots folder is not set. Each save must report success, or the test fails.
 */
#include "dialogs/frmallegacartella.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/frmpartitaiva.h"
#include "shots.h"
#include "testenv.h"

#include <QTest>

// Pictures of the dialogs for a look at their layout (the target "shots"),
// written to the folder TRIVANTA_SHOTS names.
class TestDialogShots : public QObject {
    Q_OBJECT

private slots:
    void shots();
};

void TestDialogShots::shots() {
    SHOTS_OR_SKIP(folder);
    // Kept alive until the function returns, so every dialog below is built and saved while this
    // environment is in force.
    TestEnv env;

    TfrmCalendario calendario;
    QVERIFY(shots::save(&calendario, "calendario"));

    TfrmAllegaCartella allega;
    allega.txtFile01->setText("/home/utente/Documenti/Certificato medico 2015.pdf");
    allega.txtDesc01->setText("Certificato medico");
    QVERIFY(shots::save(&allega, "allegacartella"));

    TfrmNumerazione numerazione;
    // The tag and title are set only so the picture shows the receipt variant of the numbering
    // dialog.
    numerazione.setTag("ricevute");
    numerazione.setWindowTitle("Impostazione inizio numerazione ricevute");
    QVERIFY(shots::save(&numerazione, "numerazione"));

    TfrmCodFisc codFisc;
    codFisc.txtCodFisc->setText("RSSMRA85T10A562S");
    QVERIFY(shots::save(&codFisc, "codfisc"));

    TfrmPartitaIva partitaIva;
    partitaIva.txtPartitaIva->setText("00743110157");
    QVERIFY(shots::save(&partitaIva, "partitaiva"));
}

QTEST_MAIN(TestDialogShots)
#include "shots_dialogs.moc"
