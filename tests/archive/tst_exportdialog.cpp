/*
 * Exercises ExportDialog through MarchGrid, a subclass that fills in its own Config and points
 * archivePath at 2015.sca in the program directory. Each test writes three deadline records into a
 * TestEnv and shows the window. It then checks the grid the window builds: which records it
 * selects and in what order, and which cells accept typing. The first test also checks what
 * cmdEsportaClick writes to the spreadsheet, and that the data file's bytes are unchanged by
 * editing and exporting.
 */
#include "archive/export/exportdialog.h"
#include "archive/store/records.h"
#include "recordfixtures.h"
#include "sheetrows.h"
#include "testenv.h"

#include <QTest>

using S = rec::TSchedaScadenza;
using C = exportgrid::Column;
using Fields = QHash<QString, QString>;

namespace {

// A deadlines grid as the area windows configure one: the March records of
// the file, by date and time, with editable amounts and codes.
class MarchGrid : public ExportDialog {
public:
    // With buildOnShow true, showing the window fills the grid. With false, the grid keeps its
    // design rows until buildGrid is called.
    explicit MarchGrid(bool buildOnShow = true) : ExportDialog(nullptr, config(buildOnShow)) {}

    static Config config(bool buildOnShow) {
        Config c;
        c.caption = QStringLiteral(" Scadenze del mese");
        c.fileName = QStringLiteral("Scadenze_Mensili.xls");
        c.sheetName = QStringLiteral("Scadenze del mese");
        c.layout = &S::layout();
        // The code column joins Data's two characters taken at 4, 2, then Giorno, OreApp and
        // MinutiApp. For 05/03/2015 at 09:30 that gives "03" + "05" + "09" + "30" = "03050930".
        c.columns = {
            C::field(QStringLiteral("Causale scadenza"), 300, S::field("Dettagli")),
            C::field(QStringLiteral("Importo in euro"), 200, S::field("Costo")).editable().number(),
            C::concat(QStringLiteral("Codice univoco"), 150,
                      {{S::field("Data"), 4, 2}, {S::field("Giorno")}, {S::field("OreApp")}, {S::field("MinutiApp")}})
                .editable()};
        // Mese is lowercased before the comparison, so both "Marzo" and "marzo" pass and "Aprile"
        // does not, which leaves two rows.
        c.select = [](const rec::View &r) { return r.text(S::field("Mese")).toLower() == QStringLiteral("marzo"); };
        // Index 2 counts the configured columns, which makes it the code column. In the grid that
        // column sits at 3, after the running number.
        c.sortColumn = 2;
        c.buildOnShow = buildOnShow;
        return c;
    }

protected:
    QString archivePath() const override { return progdir::file(QStringLiteral("2015.sca")); }
};

// A failing QVERIFY here returns only from this helper. The test goes on and is still marked
// failed.
void writeDeadlines(const std::vector<Fields> &records) {
    QVERIFY(appendRecords(progdir::file(QStringLiteral("2015.sca")), S::layout(), records));
}

// The two March records differ in Mese's case. The April record checks that selection drops it.
const std::vector<Fields> kDeadlines = {
    {{"Giorno", "05"},
     {"Mese", "Marzo"},
     {"Data", "05/03/2015"},
     {"OreApp", "15"},
     {"MinutiApp", "00"},
     {"Dettagli", "Affitto"},
     {"Costo", "500,00"}},
    {{"Giorno", "01"},
     {"Mese", "Aprile"},
     {"Data", "01/04/2015"},
     {"OreApp", "09"},
     {"MinutiApp", "00"},
     {"Dettagli", "Luce"},
     {"Costo", "80,00"}},
    {{"Giorno", "05"},
     {"Mese", "marzo"},
     {"Data", "05/03/2015"},
     {"OreApp", "09"},
     {"MinutiApp", "30"},
     {"Dettagli", "Visita medica"},
     {"Costo", "40,00"}},
};

}  // namespace

class TestExportDialog : public QObject {
    Q_OBJECT

private slots:
    // What the grid shows, which cells the user may type into, and what the
    // export writes: the typed text in place of the stored one, while the
    // data file stays as it was.
    void configuredGrid() {
        TestEnv env;
        writeDeadlines(kDeadlines);
        const QByteArray stored = env.readFile("2015.sca");
        MarchGrid w;
        w.show();
        ExportGrid *grid = w.grid();
        QCOMPARE(grid->rowCount(), 2);
        // Visita medica, entered second, sorts first by its code 03050930. Its "2" is its entry
        // number, not its place in the grid.
        QCOMPARE(grid->row(0), (QStringList{"2", "Visita medica", "40,00", "03050930"}));
        QCOMPARE(grid->row(1), (QStringList{"1", "Affitto", "500,00", "03051500"}));
        QCOMPARE(grid->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Codice univoco"));

        // The running number and the reason column are read-only, while the amount and the code
        // are marked editable.
        const QList<bool> editable{false, false, true, true};
        for (int c = 0; c < grid->columnCount(); ++c)
            QCOMPARE(bool(grid->flags(grid->index(0, c)) & Qt::ItemIsEditable), editable[c]);
        // setData refuses a read-only cell, and the cell keeps its stored text.
        QVERIFY(!grid->setData(grid->index(0, 1), QStringLiteral("Dentista"), Qt::EditRole));
        QVERIFY(grid->setData(grid->index(0, 2), QStringLiteral("45,00"), Qt::EditRole));
        QCOMPARE(grid->data(grid->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("45,00"));
        QCOMPARE(grid->data(grid->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Visita medica"));

        env.answer({true, false});
        w.cmdEsportaClick();
        const auto rows = sheetRows(env.readFile("Scadenze_Mensili.xls"));
        // The export leaves out the running-number column and writes the typed 45,00 in place of
        // 40,00.
        QCOMPARE(rows, (QList<QStringList>{{"Causale scadenza", "Importo in euro", "Codice univoco"},
                                           {"Visita medica", "45,00", "03050930"},
                                           {"Affitto", "500,00", "03051500"}}));
        QCOMPARE(env.readFile("2015.sca"), stored);
    }

    // A window that builds on a button of its own shows the design rows until
    // then.
    void buildOnAButton() {
        TestEnv env;
        writeDeadlines(kDeadlines);
        MarchGrid w(false);
        w.show();
        // Before building, the grid shows 10 design rows of four empty cells.
        QCOMPARE(w.grid()->rowCount(), 10);
        QCOMPARE(w.grid()->row(0), QStringList(4, QString()));
        QCOMPARE(w.buildGrid(), exportgrid::Fill::Rows);
        QCOMPARE(w.grid()->rowCount(), 2);
    }
};

QTEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
