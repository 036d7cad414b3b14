/*
 * Holds checks shared by the windows built on DayMonthWindow: the member picker's dialog and what
 * a pick fills in, a control's hint text, and the positions on a printed two-copy form. The picker
 * check catches the modal dialog through TestEnv and rejects it. It then calls the registered pick
 * target directly instead of picking inside the dialog.
 */
#include "daymonthchecks.h"

#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "members/frmtrovaanagrafica.h"

#include <QTest>

namespace daymonthchecks {

void memberPickerFills(TestEnv &env, DayMonthWindow *w, const QString &tag, QLineEdit *untouched) {
    QString dialogClass, openedWith;
    // The handler records only the dialog's class and the tag it was opened with, then rejects it
    // so the test goes on without a pick.
    env.onModal([&](QDialog *d) {
        dialogClass = QString::fromLatin1(d->metaObject()->className());
        if (auto *picker = qobject_cast<TfrmTrovaAnagrafica *>(d))
            openedWith = picker->tag();
        return QDialog::Rejected;
    });
    w->impCliente->click();
    QCOMPARE(dialogClass, QStringLiteral("TfrmTrovaAnagrafica"));
    QCOMPARE(openedWith, tag);

    untouched->setText("resta");
    // The position is saved before the fill so the check can show that filling moves no record.
    const std::optional<int> position = w->position();
    rec::Record m(rec::TSchedaIscritto::layout());
    // The spaces around the name exercise trimming, since the box is expected to show the name
    // without them.
    m.set("Tesserato", " Neri Carla ");
    m.set("CodFisc", "NRECRL85C41L219K");
    m.set("Recapito", "011 555");
    m.set("NumTessera", "T-99");
    m.set("Email", "carla@example.it");
    m.set("Note", "non copiato");
    m.set("TelCel", "non copiato");
    const auto target = pickers::member().find(tag);
    QVERIFY(target);
    (*target)(7, m);
    QCOMPARE(w->txtTesserato->text(), QStringLiteral("Neri Carla"));
    QCOMPARE(w->txtCodFisc->text(), QStringLiteral("NRECRL85C41L219K"));
    QCOMPARE(w->txtRecapito->text(), QStringLiteral("011 555"));
    QCOMPARE(w->txtNumTessera->text(), QStringLiteral("T-99"));
    QCOMPARE(w->txtEmail->text(), QStringLiteral("carla@example.it"));
    QCOMPARE(untouched->text(), QStringLiteral("resta"));
    QCOMPARE(w->position(), position);
}

void hintIs(DayMonthWindow *w, const QString &control, const QString &hint) {
    QWidget *c = w->findChild<QWidget *>(control);
    QVERIFY2(c, qPrintable(control));
    QCOMPARE(w->hintOf(c), hint);
}

void formTops(const report::Page &p, std::initializer_list<std::pair<const char *, qreal>> tops, qreal cutY) {
    for (const auto &[name, top] : tops) {
        // A missing object fails here with its name, before the next line would dereference it.
        QVERIFY2(p.text(QLatin1String(name)), name);
        QCOMPARE(p.text(QLatin1String(name))->rect.top(), top);
    }
    bool cut = false;
    for (const report::Object &o : p.objects())
        if (const auto *l = std::get_if<report::Line>(&o))
            cut = cut || (l->from.y() == cutY && l->to.y() == cutY && l->to.x() - l->from.x() == 190);
    QVERIFY(cut);
}

}  // namespace daymonthchecks
