/*
 * Tests FormBuilder and ArchiveToolbar on a bare window. init gives the builder Binder callbacks
 * that record into bound, captions and kept in place of an archive window. It adds one panel laid
 * out two caption-and-component pairs a line and builds an eight-row Table<R>; FORM_COMPONENT lets
 * build create each component and fill the member pointer. The tests then read placement from the
 * panel's grid through cellOf and compare what the callbacks received. They also check
 * FieldEntry's chain and length limits, the messages in wiring::problems for bad tables, and the
 * toolbar's button order.
 */
#include "archive/window/archivetoolbar.h"
#include "archive/window/fieldentry.h"
#include "archive/window/formbuilder.h"
#include "archive/window/hintline.h"
#include "archive/store/records.h"
#include "platform/wiring.h"
#include "testenv.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using R = rec::TSchedaIscritto;

// The form builder and the toolbar on a bare window: where each row of a
// table goes, what the window is told to bind, and the toolbar's standard
// buttons, without an archive window.
class TestFormBuilder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<HintLine> hints;
    std::unique_ptr<FieldEntry> entry;
    std::unique_ptr<FormBuilder> builder;
    // Each bind call's control and field index, in call order.
    QList<QPair<QWidget *, int>> bound;
    QHash<QWidget *, QString> captions;
    QList<QWidget *> kept;

    // Filled by build through FORM_COMPONENT; the components themselves belong to owner.
    QLineEdit *txtTesserato = nullptr, *txtCodFisc = nullptr, *txtEmail = nullptr, *txtPreavviso = nullptr,
              *txtCap = nullptr, *txtNote = nullptr, *lblSegreto = nullptr;
    QCheckBox *chkAnnullata = nullptr;
    form::Section *section = nullptr;

    // Row, first column and column span of a component in the grid; the
    // row of a component placed beside another is that one's.
    static std::tuple<int, int, int> cellOf(QGridLayout *grid, QWidget *w) {
        // Each grid item is a horizontal layout holding a component and any row placed beside it,
        // so the widget is looked for inside each one. A widget in no cell, such as a hidden one,
        // gives -1, -1 and span 0.
        for (int i = 0; i < grid->count(); ++i) {
            auto *cell = qobject_cast<QHBoxLayout *>(grid->itemAt(i)->layout());
            if (!cell || cell->indexOf(w) < 0)
                continue;
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return {row, column, columnSpan};
        }
        return {-1, -1, 0};
    }

private slots:
    void init() {
        env = std::make_unique<TestEnv>();
        wiring::clear();
        owner = std::make_unique<QWidget>();
        owner->setObjectName(QStringLiteral("frmProva"));
        hints = std::make_unique<HintLine>();
        entry = std::make_unique<FieldEntry>(owner.get(), *hints);
        bound.clear();
        captions.clear();
        kept.clear();
        // The three callbacks stand for the window: bind (returning true accepts the binding),
        // naming a control with its caption, and keeping a control on new.
        builder = std::make_unique<FormBuilder>(
            owner.get(), owner.get(), R::layout(), *hints, *entry,
            FormBuilder::Binder{[this](QWidget *w, int field, form::Kind) {
                                    bound.append({w, field});
                                    return true;
                                },
                                [this](QWidget *w, const QString &c) { captions.insert(w, c); },
                                [this](QWidget *w) { kept.append(w); }});
        // Every pointer starts null before build fills it, whatever the previous test left there.
        txtTesserato = txtCodFisc = txtEmail = txtPreavviso = txtCap = txtNote = lblSegreto = nullptr;
        chkAnnullata = nullptr;
        // The last argument is the number of caption-and-component pairs a line, which gives
        // columns 0 to 3 in the placement rows.
        section = &builder->addPanel(QStringLiteral("Anagrafica"), QStringLiteral("Dati anagrafici"), 2);
        using form::Place;
        form::Table<R> t;
        t.in(*section,
             {
                 {"Tesserato:", FORM_COMPONENT(txtTesserato), "Tesserato", form::text(), 0, txtCodFisc},
                 {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::fiscalCode(), 0, txtEmail},
                 {"E-mail:", FORM_COMPONENT(txtEmail), "Email", form::email(), 0, txtPreavviso, Place::Line},
                 {"Giorni:", FORM_COMPONENT(txtPreavviso), "Preavviso", form::digits().kept(), 60, {}, Place::Beside},
                 {"Note:", FORM_COMPONENT(txtNote), {}, form::text().max(40), 0, {}, Place::Wide},
                 {"Annullata", FORM_COMPONENT(chkAnnullata), "Annullata", form::text()},
                 {"CAP:", FORM_COMPONENT(txtCap), {}, form::text().max(5), 80},
                 {"", FORM_COMPONENT(lblSegreto), {}, form::text(), 0, {}, Place::Hidden},
             });
        builder->build(t);
    }
    void cleanup() {
        builder.reset();
        entry.reset();
        owner.reset();
        hints.reset();
        env.reset();
    }

    void rowsArePlaced_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("span");
        // Two caption-and-component pairs a line: components in columns 1 and 3.
        QTest::newRow("first pair") << "txtTesserato" << 0 << 1 << 1;
        QTest::newRow("second pair") << "txtCodFisc" << 0 << 3 << 1;
        QTest::newRow("a new line") << "txtEmail" << 1 << 1 << 1;
        // Placed beside txtEmail, it shares that cell, so cellOf gives the same row, column and
        // span.
        QTest::newRow("beside the previous") << "txtPreavviso" << 1 << 1 << 1;
        QTest::newRow("wide after a half line") << "txtNote" << 2 << 1 << 3;
        QTest::newRow("a check box takes the caption column") << "chkAnnullata" << 3 << 0 << 2;
        QTest::newRow("next pair") << "txtCap" << 3 << 3 << 1;
        QTest::newRow("hidden") << "lblSegreto" << -1 << -1 << 0;
    }
    void rowsArePlaced() {
        QFETCH(QString, component);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, span);
        auto *w = owner->findChild<QWidget *>(component);
        QVERIFY(w);
        QCOMPARE(cellOf(section->grid, w), std::make_tuple(row, column, span));
        // A component is hidden exactly when it is in no grid cell.
        QCOMPARE(w->isHidden(), row < 0);
        QVERIFY(wiring::problems().isEmpty());
    }

    // The window is told what to bind, name and keep; typing and Enter go to
    // field entry.
    void rowsReachTheWindowAndEntry() {
        // Only rows that name a field reach bind, in table order; Note, CAP and the hidden label
        // name none.
        const QList<QPair<QWidget *, int>> expected{
            {txtTesserato, R::field("Tesserato")}, {txtCodFisc, R::field("CodFisc")},     {txtEmail, R::field("Email")},
            {txtPreavviso, R::field("Preavviso")}, {chkAnnullata, R::field("Annullata")},
        };
        QCOMPARE(bound, expected);
        QCOMPARE(captions.value(txtCodFisc), QStringLiteral("Codice fiscale:"));
        // The check box's caption is both passed to the window and set as its own text; the hidden
        // row's caption is never passed.
        QCOMPARE(captions.value(chkAnnullata), QStringLiteral("Annullata"));
        QCOMPARE(chkAnnullata->text(), QStringLiteral("Annullata"));
        QVERIFY(!captions.contains(lblSegreto));
        // Only the row marked kept is passed to keep.
        QCOMPARE(kept, QList<QWidget *>{txtPreavviso});
        QCOMPARE(entry->next(txtTesserato), txtCodFisc);
        QCOMPARE(entry->next(txtEmail), txtPreavviso);
        // The field's width, or the rule's where it is less.
        QCOMPARE(txtCodFisc->maxLength(), R::layout().field(R::field("CodFisc")).width);
        QCOMPARE(txtNote->maxLength(), 40);
        QCOMPARE(txtCap->maxLength(), 5);
        // The caption names its component for screen readers.
        bool buddy = false;
        for (auto *l : section->panel->findChildren<QLabel *>())
            buddy = buddy || (l->text() == QStringLiteral("E-mail:") && l->buddy() == txtEmail);
        QVERIFY(buddy);
        // Panel and title names are built from the panel's name, "Anagrafica".
        QCOMPARE(section->panel->objectName(), QStringLiteral("panAnagrafica"));
        QCOMPARE(section->title->objectName(), QStringLiteral("lblTitoloAnagrafica"));
    }

    // A table of another record type, a component made twice and an Enter
    // successor never made are reported, not built.
    void wiringMistakesAreReported() {
        QLineEdit *txtAltro = nullptr, *txtMai = nullptr;
        form::Table<rec::TSchedaAbbonamento> other;
        // The table's record type is not the builder's, so the whole table is refused: the
        // component stays null and one problem is logged.
        other.add(*section, {"Numero:", FORM_COMPONENT(txtAltro), "NumRic", form::text()});
        builder->build(other);
        QVERIFY(!txtAltro);
        QCOMPARE(wiring::problems().size(), 1);
        QVERIFY(wiring::problems().first().startsWith(QStringLiteral("frmProva: a form of ")));
        form::Table<R> again;
        again.add(*section, {"Tesserato:", FORM_COMPONENT(txtTesserato), "Tesserato", form::text()});
        again.add(*section, {"E-mail:", FORM_COMPONENT(txtEmail), {}, form::text(), 0, txtMai});
        builder->build(again);
        // Both rows reuse components already made, so one "made twice" message is logged for each,
        // three in all.
        QCOMPARE(wiring::problems().size(), 3);
        QCOMPARE(wiring::problems().at(1), QStringLiteral("frmProva: txtTesserato is made twice"));
        QCOMPARE(wiring::problems().at(2), QStringLiteral("frmProva: txtEmail is made twice"));
        wiring::clear();
    }

    // The standard buttons in the order asked, the position label after
    // "Indietro", a window's own button before the one named, and a
    // window's own sentence in place of the standard one.
    void toolbarButtons() {
        // Uses its own window and hint line, apart from the fixture built in init.
        QWidget window;
        HintLine line;
        ArchiveToolbar bar(&window, line);
        using B = ArchiveToolbar::Button;
        // Returns (button, tool button) pairs in the order asked; the map gives Esci its own hint
        // in place of the standard one.
        const auto made =
            bar.addStandard({B::Nuovo, B::Indietro, B::Avanti, B::Esci}, {{B::Esci, QStringLiteral("Torna al menu.")}});
        QCOMPARE(int(made.size()), 4);
        // Passing made[3].second, the Esci button, puts cmdG just before it; without that argument
        // a button goes at the end, before the trailing stretch.
        QToolButton *g = bar.addOwn(QStringLiteral("cmdG"), QStringLiteral("G"), QIcon(),
                                    QStringLiteral("Giorni della settimana."), made[3].second);
        QToolButton *last = bar.addOwn(QStringLiteral("cmdUltimoMio"), QStringLiteral("Mio"), QIcon(), QString());
        auto *layout = bar.widget()->layout();
        QStringList order;
        for (int i = 0; i < layout->count(); ++i)
            order << (layout->itemAt(i)->widget() ? layout->itemAt(i)->widget()->objectName() : QStringLiteral("|"));
        QCOMPARE(order, QStringList({"cmdNuovo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdG", "cmdEsci",
                                     "cmdUltimoMio", "|"}));
        QVERIFY(made[0].first == B::Nuovo);
        QCOMPARE(made[0].second->text(), QStringLiteral("Nuovo"));
        // A standard button's hint is the static one its kind gives.
        QCOMPARE(line.hintOf(made[0].second), ArchiveToolbar::hintOf(B::Nuovo));
        QCOMPARE(line.hintOf(made[3].second), QStringLiteral("Torna al menu."));
        QCOMPARE(ArchiveToolbar::captionOf(B::File), QStringLiteral("Allegati"));
        QCOMPARE(ArchiveToolbar::nameOf(B::Email), QStringLiteral("cmdEmail"));
        // A one-letter caption says nothing: the hint names the button.
        QCOMPARE(g->accessibleName(), QStringLiteral("Giorni della settimana."));
        QVERIFY(last->accessibleName().isEmpty());
        QCOMPARE(g->focusPolicy(), Qt::TabFocus);
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
