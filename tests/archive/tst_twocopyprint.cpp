/*
 * Tests that twocopy::page lays one form out twice on an A4 page, and that twocopy::fill writes
 * each control value into both copies along with a printed-at footer. Each test builds the same
 * Form through form() and calls page before fill, because fill writes into texts that page has
 * already placed. A copy's parts sit at its own top plus the form's shared offsets. controlsOf is
 * checked separately: it must read only the controls that belong directly to the window.
 */
#include "archive/print/twocopyprint.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

// The two-copy form: one block laid out twice, 108 mm apart, each copy
// with its own suffix, signature and label; the values filled once into
// both copies from the window's controls.
class TestTwoCopyPrint : public QObject {
    Q_OBJECT

    static twocopy::Form form() {
        // Each row gives a caption, the name of the text it fills, and the controls whose values
        // are joined into that text, with an optional separator.
        twocopy::Form f;
        f.title = QStringLiteral("SCHEDA PROVA");
        // With no separator the parts are trimmed and joined with a blank, so " Settembre" becomes
        // "Settembre" in the Data row.
        f.rows = {{QStringLiteral("Nome:"), QStringLiteral("txtNome"), {QStringLiteral("txtNome")}},
                  {QStringLiteral("Ora:"),
                   QStringLiteral("txtOra"),
                   {QStringLiteral("txtOre"), QStringLiteral("txtMinuti")},
                   QStringLiteral(":")},
                  {QStringLiteral("Data:"),
                   QStringLiteral("txtData"),
                   {QStringLiteral("txtGiorno"), QStringLiteral("txtMese"), QStringLiteral("lblAnno")}}};
        // signatureTop and labelTop are offsets from each copy's top: copy A puts lblFirma at
        // 1+20=21 and copy B at 109+20=129.
        f.signatureTop = 20;
        f.labelTop = 24;
        // The cut line is expected at y 40 itself, not shifted by either copy's top.
        f.cutLine = 40;
        // Each copy gives the suffix added to every name, its top, its signature caption and its
        // label; 109-1 puts the copies 108 mm apart.
        f.upper = {QStringLiteral("_A"), 1, QStringLiteral("FIRMA A:"), QStringLiteral("COPIA A")};
        f.lower = {QStringLiteral("_B"), 109, QStringLiteral("FIRMA B:"), QStringLiteral("COPIA B")};
        return f;
    }

private slots:
    void layoutOfBothCopies() {
        const report::Page p = twocopy::page(form());
        QCOMPARE(p.name, QStringLiteral("repDocumento"));
        QCOMPARE(p.orientation, QPageLayout::Portrait);
        QCOMPARE(p.paperSize(), QSizeF(210, 297));
        QCOMPARE(p.margins, QMarginsF(10, 10, 10, 10));
        // Rows 6 mm under the title band, one every 5 mm; copy B 108 mm lower.
        const struct {
            const char *name;
            qreal top;
        } tops[] = {{"lblTitolo_A", 1}, {"txtNome_A", 7},    {"txtOra_A", 12},     {"txtData_A", 17},
                    {"lblFirma_A", 21}, {"lblCopia_A", 25},  {"lblTitolo_B", 109}, {"txtNome_B", 115},
                    {"txtData_B", 125}, {"lblFirma_B", 129}, {"lblCopia_B", 133},  {"txtCalce", 270}};
        // txtNome sits at 1+6=7, txtOra at 12 and txtData at 17; the single footer, txtCalce,
        // carries no suffix.
        for (const auto &t : tops) {
            const report::Text *text = p.text(QLatin1String(t.name));
            QVERIFY2(text, t.name);
            QCOMPARE(text->rect.top(), t.top);
        }
        QCOMPARE(p.text("txtNome_A")->rect, QRectF(44, 7, 144, 4.6));
        QCOMPARE(p.text("lblCopia_B")->rect, QRectF(109, 133, 80, 5.8));
        QCOMPARE(p.textOf("lblTitolo_B"), QStringLiteral("SCHEDA PROVA"));
        QCOMPARE(p.textOf("lblFirma_A"), QStringLiteral("FIRMA A:"));
        QCOMPARE(p.textOf("lblFirma_B"), QStringLiteral("FIRMA B:"));
        QCOMPARE(p.textOf("lblCopia_A"), QStringLiteral("COPIA A"));
        QCOMPARE(p.textOf("lblCopia_B"), QStringLiteral("COPIA B"));
        QCOMPARE(p.textOf("txtCalce"), QStringLiteral("Data e ora stampa"));
        // Only the suffixed copies of a row are placed, never the bare row name.
        QVERIFY(!p.contains("txtNome"));

        // The signature lines 9 mm under their captions, and the cut line.
        QList<qreal> lines;
        // Only horizontal lines count here; keeping those with equal start and end y leaves out
        // any vertical ones.
        for (const report::Object &o : p.objects())
            if (const auto *l = std::get_if<report::Line>(&o); l && l->from.y() == l->to.y())
                lines << l->from.y();
        QVERIFY(lines.contains(30));
        QVERIFY(lines.contains(138));
        QVERIFY(lines.contains(40));
    }

    void valuesGoIntoBothCopies() {
        report::Page p = twocopy::page(form());
        const QHash<QString, QString> controls = {{"txtNome", "  Rossi Mario "}, {"txtOre", "09"},
                                                  {"txtMinuti", "05"},           {"txtGiorno", "01"},
                                                  {"txtMese", " Settembre"},     {"lblAnno", ""}};
        // Names missing from the hash read as an empty QString, which is how lblAnno's empty value
        // also arrives.
        twocopy::fill(
            p, form(), [&](const QString &n) { return controls.value(n); },
            QDateTime(QDate(2015, 6, 15), QTime(10, 30, 7)));
        for (const char *suffix : {"_A", "_B"}) {
            // The doubled and trailing blanks in "  Rossi Mario " are trimmed away.
            QCOMPARE(p.textOf(QStringLiteral("txtNome") + suffix), QStringLiteral("Rossi Mario"));
            QCOMPARE(p.textOf(QStringLiteral("txtOra") + suffix), QStringLiteral("09:05"));
            // An empty part still leaves its separator.
            QCOMPARE(p.textOf(QStringLiteral("txtData") + suffix), QStringLiteral("01 Settembre "));
        }
        // The timestamp is written day/month/year with seconds: 15 June 2015 10:30:07 gives
        // "15/06/2015" and "10:30:07".
        QCOMPARE(p.textOf("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015 alle ore 10:30:07"));
        QVERIFY(p.unknownNames().isEmpty());
    }

    // The lookup finds controls by object name and returns their text untrimmed; a control inside
    // a child dialog, or a name no control has, gives an empty string.
    void controlsOfReadsOnlyTheWindow() {
        QWidget window;
        auto *own = new QLineEdit(QStringLiteral(" sul video "), &window);
        own->setObjectName(QStringLiteral("txtNome"));
        auto *dialog = new QDialog(&window);
        auto *other = new QLineEdit(QStringLiteral("del dialogo"), dialog);
        other->setObjectName(QStringLiteral("txtOre"));
        const twocopy::Lookup lookup = twocopy::controlsOf(&window);
        QCOMPARE(lookup(QStringLiteral("txtNome")), QStringLiteral(" sul video "));
        QCOMPARE(lookup(QStringLiteral("txtOre")), QString());
        QCOMPARE(lookup(QStringLiteral("txtNessuno")), QString());
    }
};

QTEST_MAIN(TestTwoCopyPrint)
#include "tst_twocopyprint.moc"
