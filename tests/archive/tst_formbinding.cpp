/*
 * Tests FormBinding, which moves values between a record and the controls of a window, on a parent
 * QWidget with no window code. Five controls and a plain QString value are bound to a five-field
 * layout: a text, a flag, a memo, a text found by name and a label-backed value. show copies a
 * record into the controls, build reads them back into a record, and clear empties them.
 * printValues, fieldOf, textControls and firstUnstorableValue report on the bindings. Binding
 * mistakes go to wiring::problems, which init clears so each test counts only its own.
 */
#include "archive/window/controltext.h"
#include "archive/window/formbinding.h"
#include "platform/wiring.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Field indexes follow this order, 0 to 4, and bind and setText use them directly.
constexpr rec::Group kFields[] = {rec::text("Nome", 10), rec::flag("Attivo"), rec::ztext("Note", 40),
                                  rec::text("Codice", 6), rec::text("Riservato", 4)};
// Built once on first use and shared by every test; FormBinding keeps using it after setLayout.
const rec::Layout &layout() {
    static const rec::Layout l("TProva", kFields);
    return l;
}

}  // namespace

// Record <-> controls without a window: a few controls and a typed value
// bound to a small layout.
class TestFormBinding : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<FormBinding> binding;
    // Parented to owner, which deletes them; init recreates them for each test.
    QLineEdit *txtNome = nullptr, *txtCodice = nullptr;
    QCheckBox *chkAttivo = nullptr;
    QPlainTextEdit *memNote = nullptr;
    QLabel *lblRiservato = nullptr;
    // A plain variable bound through bindValue: the binding writes it on show and reads it on
    // build, showing it in lblRiservato.
    QString riservato;

    // Binds by index, except txtCodice, whose index field finds by name ("Codice" gives 3).
    // keepOnNew makes clear leave txtCodice alone.
    void bindAll(bool flagsOnlyFromYesNo) {
        binding->setLayout(layout(), flagsOnlyFromYesNo);
        QVERIFY(binding->bind(txtNome, 0));
        QVERIFY(binding->bind(chkAttivo, 1));
        QVERIFY(binding->bind(memNote, 2));
        QVERIFY(binding->bind(txtCodice, binding->field(txtCodice, QStringLiteral("Codice"))));
        binding->bindValue(riservato, QStringLiteral("Riservato"), lblRiservato);
        binding->keepOnNew(txtCodice);
    }
    // Values padded with spaces and a CRLF memo, to show which fields are trimmed on show and how
    // line ends come back.
    rec::Record stored(const QString &flag) {
        rec::Record r(layout());
        r.setText(0, QStringLiteral("  Rossi  "));
        r.setText(1, flag);
        r.setText(2, QStringLiteral(" riga uno\r\nriga due "));
        r.setText(3, QStringLiteral("A1"));
        r.setText(4, QStringLiteral("X "));
        return r;
    }

private slots:
    void init() {
        wiring::clear();
        owner = std::make_unique<QWidget>();
        owner->setObjectName(QStringLiteral("TfrmProva"));
        binding = std::make_unique<FormBinding>(owner.get());
        txtNome = new QLineEdit(owner.get());
        txtNome->setObjectName(QStringLiteral("txtNome"));
        chkAttivo = new QCheckBox(owner.get());
        chkAttivo->setObjectName(QStringLiteral("chkAttivo"));
        memNote = new LimitedMemo(owner.get());
        memNote->setObjectName(QStringLiteral("memNote"));
        txtCodice = new QLineEdit(owner.get());
        txtCodice->setObjectName(QStringLiteral("txtCodice"));
        lblRiservato = new QLabel(owner.get());
        lblRiservato->setObjectName(QStringLiteral("lblRiservato"));
        riservato.clear();
    }
    void cleanup() {
        binding.reset();
        owner.reset();
    }

    // What a record read shows, per stored flag and the window's flag rule.
    void showBuildClear_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("onlyYesNo");
        QTest::addColumn<bool>("ticked");  // the box was ticked before
        QTest::addColumn<bool>("shown");
        // ticked is the box's state before show: "S" leaves it as it was unless only Sì/No count,
        // when it clears it.
        QTest::newRow("Sì ticks") << QStringLiteral("Sì") << false << false << true;
        QTest::newRow("No unticks") << QStringLiteral("No") << false << true << false;
        QTest::newRow("other text keeps the box") << QStringLiteral("S") << false << true << true;
        QTest::newRow("other text unticks when only Sì/No count") << QStringLiteral("S") << true << true << false;
    }
    void showBuildClear() {
        QFETCH(QString, flag);
        QFETCH(bool, onlyYesNo);
        QFETCH(bool, ticked);
        QFETCH(bool, shown);
        bindAll(onlyYesNo);
        chkAttivo->setChecked(ticked);
        binding->show(stored(flag));
        // Trimmed where the layout reads trimmed; the memo as stored.
        QCOMPARE(txtNome->text(), QStringLiteral("Rossi"));
        QCOMPARE(memNote->toPlainText(), QStringLiteral(" riga uno\nriga due "));
        // The trailing space of "X " is trimmed, both in the variable and in its label.
        QCOMPARE(riservato, QStringLiteral("X"));
        QCOMPARE(lblRiservato->text(), QStringLiteral("X"));
        QCOMPARE(chkAttivo->isChecked(), shown);

        txtNome->setText(QStringLiteral("Bianchi"));
        // setValue changes the variable and its label together, as the later label check confirms.
        binding->setValue(riservato, QStringLiteral("Y"));
        const rec::Record built = binding->build();
        QCOMPARE(built.text(0), QStringLiteral("Bianchi"));
        // A flag is written back only as "Sì" or "No", whatever text was read.
        QCOMPARE(built.text(1), shown ? QStringLiteral("Sì") : QStringLiteral("No"));
        // The memo's "\n" goes back to the stored "\r\n".
        QCOMPARE(built.text(2), QStringLiteral(" riga uno\r\nriga due "));
        QCOMPARE(built.text(4), QStringLiteral("Y"));
        QCOMPARE(lblRiservato->text(), QStringLiteral("Y"));
        // Printed values are keyed by control object name.
        const QHash<QString, QString> printed = binding->printValues();
        QCOMPARE(printed.value(QStringLiteral("txtNome")), QStringLiteral("Bianchi"));
        QCOMPARE(printed.value(QStringLiteral("lblRiservato")), QStringLiteral("Y"));

        binding->clear();
        QVERIFY(txtNome->text().isEmpty());
        QVERIFY(!chkAttivo->isChecked());
        QVERIFY(memNote->toPlainText().isEmpty());
        QVERIFY(riservato.isEmpty() && lblRiservato->text().isEmpty());
        // txtCodice keeps the "A1" that show put there.
        QCOMPARE(txtCodice->text(), QStringLiteral("A1"));  // kept on new
        QVERIFY(wiring::problems().isEmpty());
    }

    // A field bound to no control keeps what the file had until a new record.
    void unboundFieldsKeepTheStoredText() {
        // Only txtNome is bound, so field 3 has no control.
        binding->setLayout(layout(), false);
        QVERIFY(binding->bind(txtNome, 0));
        binding->show(stored(QStringLiteral("Sì")));
        // build carries field 3 over from the last shown record.
        QCOMPARE(binding->build().text(3), QStringLiteral("A1"));
        binding->clear();
        // clear forgets the stored record, so the unbound field comes back empty.
        QVERIFY(binding->build().text(3).isEmpty());
        binding->show(stored(QStringLiteral("Sì")));
        rec::Record saved = binding->build();
        saved.setText(3, QStringLiteral("B2"));
        // stored replaces the remembered record, so build now carries "B2".
        binding->stored(saved);
        QCOMPARE(binding->build().text(3), QStringLiteral("B2"));
    }

    void fieldsAndFaults() {
        bindAll(false);
        QCOMPARE(binding->fieldOf(txtCodice), 3);
        QCOMPARE(binding->fieldOf(lblRiservato), 4);
        QCOMPARE(binding->fieldOf(owner.get()), -1);
        // Only text-like controls are listed, in binding order; the check box and the label are
        // left out.
        QCOMPARE(binding->textControls(), (std::vector<QWidget *>{txtNome, memNote, txtCodice}));
        QVERIFY(!binding->firstUnstorableValue());
        binding->setValue(riservato, QStringLiteral("a€b\u4e00"));
        const auto bad = binding->firstUnstorableValue();
        QVERIFY(bad);
        QCOMPARE(bad->label, lblRiservato);
        QCOMPARE(bad->character, QStringLiteral("\u4e00"));

        // An unknown name returns -1 and an index past the last field makes bind fail; each adds
        // one problem, and the first names the window, the control and the field asked for.
        QCOMPARE(binding->field(txtNome, QStringLiteral("Cognome")), -1);
        QVERIFY(!binding->bind(txtNome, 5));
        QCOMPARE(wiring::problems().size(), 2);
        QVERIFY(wiring::problems().first().contains(QStringLiteral("TfrmProva: txtNome bound to \"Cognome\"")));
    }
};

QTEST_MAIN(TestFormBinding)
#include "tst_formbinding.moc"
