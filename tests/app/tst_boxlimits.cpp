// Every box bound to a record field takes no more than the field stores, in
// every window of the window table: a one-line box by its maximum length
// (and a combo's list by its values), a memo by what pasting and typing
// leave in it, counted as it is stored; the attachments dialog's
// descriptions likewise.
#include "app/windowtable.h"
#include "archive/window/archivewindow.h"
#include "dialogs/frmallegacartella.h"
#include "platform/windowregistry.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The stored length of what a paste of `text` over the whole memo leaves.
qsizetype pasted(QPlainTextEdit *memo, const QString &text) {
    ArchiveWindow::setTextOf(memo, QString());
    QGuiApplication::clipboard()->setText(text);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    return ArchiveWindow::textOf(memo).size();
}

// What is wrong with one bound box, or nothing.
QString overLimit(QWidget *box, int width) {
    const QString name = box->objectName() + QStringLiteral(" (") + QString::number(width) + QStringLiteral("): ");
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).size() > width)
                return name + QStringLiteral("lists ") + combo->itemText(i);
        edit = combo->lineEdit();
    }
    if (edit)
        return edit->maxLength() > width ? name + QStringLiteral("takes ") + QString::number(edit->maxLength())
                                         : QString();
    auto *memo = qobject_cast<QPlainTextEdit *>(box);
    if (!memo)
        return {};
    // Past the width in letters, then in lines whose breaks are stored as
    // two characters each; then one more key at the limit.
    const qsizetype letters = pasted(memo, QString(width + 7, QLatin1Char('x')));
    QString lines;
    while (lines.size() < width + 7)
        lines += QStringLiteral("riga\n");
    const qsizetype broken = pasted(memo, lines);
    QTest::keyClick(memo, Qt::Key_Z);
    const qsizetype typed = ArchiveWindow::textOf(memo).size();
    ArchiveWindow::setTextOf(memo, QString());
    if (letters > width || broken > width || typed > width)
        return name + QStringLiteral("memo holds %1 pasted, %2 in lines, %3 typed").arg(letters).arg(broken).arg(typed);
    return {};
}

}  // namespace

class TestBoxLimits : public QObject {
    Q_OBJECT
private slots:
    void everyBoundBoxHoldsAtMostItsField_data() {
        QTest::addColumn<QString>("window");
        TestEnv env;
        windows::install(app::windowTable());
        int archives = 0;
        for (const QString &name : app::creationOrder())
            if (qobject_cast<ArchiveWindow *>(windows::find(name))) {
                QTest::newRow(qPrintable(name)) << name;
                ++archives;
            }
        windows::destroyAll();
        // Members, cards, deadlines, price list, receipts, quotes,
        // subscriptions, entries, instructors, courses, training sheets.
        QVERIFY(archives >= 11);
    }
    void everyBoundBoxHoldsAtMostItsField() {
        QFETCH(QString, window);
        TestEnv env;
        windows::install(app::windowTable());
        auto *w = qobject_cast<ArchiveWindow *>(windows::find(window));
        QVERIFY(w);
        QVERIFY(activate(w));
        QStringList wrong;
        int bound = 0;
        for (QWidget *box : w->findChildren<QWidget *>()) {
            const int field = w->fieldOf(box);
            if (field < 0)
                continue;
            ++bound;
            const QString problem = overLimit(box, w->layout().field(field).width);
            if (!problem.isEmpty())
                wrong << problem;
        }
        QVERIFY(bound > 0);

        // The attachments dialog of the window fills its hidden labels.
        if (w->lblDesc01) {
            const int width = w->layout().field(w->fieldOf(w->lblDesc01)).width;
            QList<int> limits;
            QString kept;
            env.onModal([&](QDialog *d) {
                if (auto *a = qobject_cast<TfrmAllegaCartella *>(d)) {
                    limits = {a->txtDesc01->maxLength(), a->txtDesc02->maxLength(), a->txtDesc03->maxLength()};
                    a->txtDesc02->setText(QString(width + 53, QLatin1Char('d')));
                    a->btnApplicaClick();
                }
                return d->result();
            });
            w->cmdFileClick();
            QCOMPARE(limits.size(), 3);
            for (int limit : limits)
                if (limit > width)
                    wrong << QStringLiteral("attachment description takes ") + QString::number(limit);
            if (w->lblDesc02->text().size() != width)
                wrong << QStringLiteral("attachment description stored with ") +
                             QString::number(w->lblDesc02->text().size());
        }
        windows::destroyAll();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBoxLimits)
#include "tst_boxlimits.moc"
