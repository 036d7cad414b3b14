/*
 * Builds a bare window with two switchable panels (the second holding a nested widget), a field
 * outside both, and two section buttons. One button is registered with add; the other is built by
 * makeButton together with a picture label. init rebuilds all of this before every test and
 * cleanup destroys it afterwards. The tests check which panel owns a widget, that a button or
 * picture shows only its panel and focuses its field, and that hint sentences reach the hint line
 * only after the pointer has moved.
 */
#include "archive/window/form.h"
#include "archive/window/hintline.h"
#include "archive/window/sections.h"
#include "platform/eventhooks.h"
#include "widgets.h"

#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The switchable sections and the hint line on a bare window.
class TestSections : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> owner;
    // cleanup resets hints last, after the sections object it was passed to and the widgets it
    // holds hints for.
    std::unique_ptr<HintLine> hints;
    std::unique_ptr<Sections> sections;
    // Not owned here: these belong to owner's widget tree, die with it in cleanup, and are
    // reassigned in every init.
    QWidget *panA = nullptr, *panB = nullptr, *inner = nullptr;
    QLineEdit *txtA = nullptr, *txtB = nullptr, *txtInner = nullptr, *txtOutside = nullptr;
    QPushButton *btnA = nullptr;
    QPushButton *btnB = nullptr;
    // Filled in by makeButton through its out parameter; it stays null until init has run.
    ClickableLabel *icoB = nullptr;

private slots:
    void init() {
        owner = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(owner.get());
        hints = std::make_unique<HintLine>();
        // The sections object is given the window and the hint line, so the buttons it makes can
        // register their own hints.
        sections = std::make_unique<Sections>(owner.get(), *hints);
        panA = new QWidget(owner.get());
        panB = new QWidget(owner.get());
        inner = new QWidget(panB);
        txtA = new QLineEdit(panA);
        txtB = new QLineEdit(panB);
        txtInner = new QLineEdit(inner);
        txtOutside = new QLineEdit(owner.get());
        // The casts give the initializer list a single element type, QWidget *, across the three
        // different widget classes.
        for (QWidget *w : {static_cast<QWidget *>(panA), panB, static_cast<QWidget *>(txtOutside)})
            column->addWidget(w);
        btnA = new QPushButton(QStringLiteral("Anagrafica"), owner.get());
        column->addWidget(btnA);
        hints->setHint(btnA, QStringLiteral("Dati anagrafici."));
        // btnA shows panA and puts focus on txtA, as buttonsShowTheirSection checks after
        // btnA->click().
        sections->add(btnA, nullptr, panA, txtA);
        // Only the panel is set on the section; makeButton derives the names btnRecapiti and
        // icoRecapiti and the accessible name from the texts it is passed.
        form::Section b;
        b.panel = panB;
        btnB = sections->makeButton(owner.get(), b, QStringLiteral("Recapiti"), QStringLiteral("Recapiti"),
                                    QPixmap(8, 8), QStringLiteral("Indirizzi e telefoni."), txtInner, &icoB);
        column->addWidget(btnB);
        column->addWidget(icoB);
    }
    void cleanup() {
        // sections goes before owner, whose deletion destroys the buttons and panels it was given.
        sections.reset();
        owner.reset();
        hints.reset();
    }

    void sectionOfAField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("section");
        QTest::newRow("in the first") << "txtA"
                                      << "panA";
        QTest::newRow("in the second") << "txtB"
                                       << "panB";
        QTest::newRow("nested deeper") << "txtInner"
                                       << "panB";
        QTest::newRow("outside every section") << "txtOutside"
                                               << "";
        QTest::newRow("the panel itself") << "panA"
                                          << "panA";
    }
    void sectionOfAField() {
        QFETCH(QString, field);
        QFETCH(QString, section);
        const QHash<QString, QWidget *> named{{"txtA", txtA},         {"txtB", txtB},
                                              {"txtInner", txtInner}, {"txtOutside", txtOutside},
                                              {"panA", panA},         {"panB", panB}};
        // An empty section name is missing from the map, so the expected value is nullptr (a
        // widget in no section). txtInner sits in inner, which sits in panB, so it maps to panB.
        QCOMPARE(sections->of(named.value(field)), named.value(section, nullptr));
    }

    // One section shows at a time; its button (or picture) shows it and
    // focuses its first field.
    void buttonsShowTheirSection() {
        QCOMPARE(sections->first(), panA);
        // Focus checks below depend on the window being active; a false result fails the test at
        // this point.
        QVERIFY(activate(owner.get()));
        sections->show(panA);
        QVERIFY(panA->isVisible());
        QVERIFY(!panB->isVisible());
        btnB->click();
        QVERIFY(!panA->isVisible());
        QVERIFY(panB->isVisible());
        QCOMPARE(QApplication::focusWidget(), txtInner);
        btnA->click();
        QVERIFY(panA->isVisible());
        QCOMPARE(QApplication::focusWidget(), txtA);
        icoB->click();
        QVERIFY(panB->isVisible());
        QCOMPARE(QApplication::focusWidget(), txtInner);
        // The picture repeats the button: named by it, never reached by Tab.
        QCOMPARE(btnB->objectName(), QStringLiteral("btnRecapiti"));
        QCOMPARE(icoB->objectName(), QStringLiteral("icoRecapiti"));
        QCOMPARE(icoB->accessibleName(), QStringLiteral("Recapiti"));
        QCOMPARE(icoB->focusPolicy(), Qt::NoFocus);
        QCOMPARE(hints->hintOf(icoB), QStringLiteral("Indirizzi e telefoni."));
    }

    // The hint line shows the sentence of the control under the pointer,
    // but not before the pointer has moved since the window was shown.
    void hintLineFollowsThePointer() {
        QLabel line;
        hints->setLine(&line);
        // Marks panA so that entering it empties the line; the enter event sent to panA further
        // down expects an empty text.
        hints->clearsHint(panA);
        QCOMPARE(btnA->accessibleDescription(), QStringLiteral("Dati anagrafici."));
        hints->setHint(btnA, QStringLiteral("Anagrafica del socio."));
        QCOMPARE(hints->hintOf(btnA), QStringLiteral("Anagrafica del socio."));
        QCOMPARE(btnA->accessibleDescription(), QStringLiteral("Anagrafica del socio."));

        // The first enter event after restart leaves "Pronto..." in place, because the pointer has
        // not yet moved.
        hints->restart(QStringLiteral("Pronto..."));
        QCOMPARE(line.text(), QStringLiteral("Pronto..."));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(btnA, &enter);
        QCOMPARE(line.text(), QStringLiteral("Pronto..."));
        // Moving the real cursor is what allows the next enter event on btnA to show its sentence.
        QCursor::setPos(QCursor::pos() + QPoint(5, 3));
        QApplication::sendEvent(btnA, &enter);
        QCOMPARE(line.text(), QStringLiteral("Anagrafica del socio."));
        QApplication::sendEvent(panA, &enter);
        QCOMPARE(line.text(), QString());
        QApplication::sendEvent(icoB, &enter);
        QCOMPARE(line.text(), QStringLiteral("Indirizzi e telefoni."));
    }
};

QTEST_MAIN(TestSections)
#include "tst_sections.moc"
