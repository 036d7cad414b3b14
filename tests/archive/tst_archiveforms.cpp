#include "archive/store/records.h"
#include "recordfixtures.h"
#include "members/frmiscritti.h"
#include "subscriptions/frmabbonamenti.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QSet>
#include <QTest>

// What every window built from a form table must keep: every field of its
// record goes to the screen and back to the file byte for byte, and every
// field is named by its caption for screen readers.
namespace {

using Overrides = std::map<QString, QString>;

// A record with every field filled to its width with a text of its own, so
// that a field bound to no control, cut short by the control or written to
// another field shows up; the overrides are what the save checks need.
rec::Record fullRecord(const rec::Layout &layout, const Overrides &overrides) {
    rec::Record r(layout);
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const rec::Field &f = layout.field(i);
        const auto it = overrides.find(f.name);
        r.setText(i, it != overrides.end()
                         ? it->second
                         : (f.name + QStringLiteral("\u00E8") + QString(f.width, QLatin1Char('k'))).left(f.width));
    }
    return r;
}

const Overrides kMember = {
    {"DataRil", "01/01/2015"},
    {"DataScade", "31/12/2015"},
    {"Preavviso", "123"},
    {"Peso", "12345678"},
    {"Statura", "87654321"},
    {"PartitaIva", "12345678901"},
    {"ProvNasc", "RM"},
    {"ProvRes", "MI"},
    {"CodFisc", "RSSMRA80A01H501U"},
    {"Annullata", QStringLiteral("S\u00EC")},
};

const Overrides kSubscription = {
    {"Data", "10/06/2015"},    {"GiornoRit", "05"},         {"MeseRit", "Marzo"}, {"AnnoRit", "2015"},
    {"DataRit", "05/03/2015"}, {"GiornoRic", "04"},         {"MeseRic", "Marzo"}, {"AnnoRic", "2016"},
    {"DataRic", "04/03/2016"}, {"Importo", "123456789,00"}, {"Ingressi", "1234"},
};

// Every text field of the record is shown by some control of the window.
void checkEveryFieldShown(QWidget *window, const rec::Record &record) {
    QSet<QString> shown;
    for (QWidget *w : window->findChildren<QWidget *>())
        shown.insert(ArchiveWindow::textOf(w));
    QStringList missing;
    const rec::Layout &layout = record.layout();
    for (int i = 0; i < layout.fieldCount(); ++i)
        if (!rec::isFlag(layout.field(i).kind) && !shown.contains(record.text(i)))
            missing << layout.field(i).name;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

// The record read into the window shows every field and is saved back as
// the same bytes.
template <class W>
void roundTrip(WindowFixture<W> &f, const QString &file, const rec::Record &record) {
    fixtures::append(file, {record});
    const QByteArray before = f.env.readFile(file);
    QVERIFY(f->loadRecord(1));
    checkEveryFieldShown(f.window.get(), record);
    f->cmdSalvaClick();
    QCOMPARE(f.env.messages().log(),
             QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
    QCOMPARE(f.env.readFile(file), before);
}

// Caption and named field, for every editable field of the window.
void checkNames(QWidget *window) {
    QStringList unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool edit = qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget());
        if (!(edit || qobject_cast<QComboBox *>(w)) || w->objectName().isEmpty())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        const QString name = a ? a->text(QAccessible::Name) : QString();
        bool captioned = false;
        for (QLabel *l : window->findChildren<QLabel *>())
            if (l->buddy() == w) {
                captioned = true;
                QCOMPARE(name, l->text());
            }
        if (!captioned || name.isEmpty())
            unnamed << w->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

}  // namespace

class TestArchiveForms : public QObject {
    Q_OBJECT

private slots:
    void membersRecordGoesBackUnchanged() {
        WindowFixture<TfrmIscritti> f;
        roundTrip(f, "Iscritti.vlm", fullRecord(rec::TSchedaIscritto::layout(), kMember));
        QVERIFY(f->chkAnnullata->isChecked());
    }

    void subscriptionRecordGoesBackUnchanged() {
        WindowFixture<TfrmAbbonamenti> f;
        f->openYear("2015", f.env.file("2015.abb"));
        roundTrip(f, "2015.abb", fullRecord(rec::TSchedaAbbonamento::layout(), kSubscription));
    }

    void captionsNameTheFields() {
        WindowFixture<TfrmIscritti> members;
        checkNames(members.window.get());
        WindowFixture<TfrmAbbonamenti> subscriptions;
        checkNames(subscriptions.window.get());
    }
};

QTEST_MAIN(TestArchiveForms)
#include "tst_archiveforms.moc"
