/*
 * Checks which kind and text of message recordsave::messageFor returns for each answer a save can
 * get from ArchiveStore, with no window built. Each data row pairs a Saved value and the kind a
 * failure should use with the kind and text expected back. The test builds a recordsave::Texts
 * from the appended text and that failure kind, then calls messageFor with the taken number and
 * the one to offer in its place.
 */
#include "archive/window/recordsave.h"
#include "common/texts.h"

#include <QTest>

// Both enums are fetched from QTest data columns, so they must be registered as metatypes before
// addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(ArchiveStore::Saved)
Q_DECLARE_METATYPE(msg::Kind)

// Which message a save's answer from the store gives, without a window.
class TestRecordSave : public QObject {
    Q_OBJECT

private slots:
    void messageOfASave_data() {
        QTest::addColumn<ArchiveStore::Saved>("saved");
        QTest::addColumn<msg::Kind>("failure");
        QTest::addColumn<msg::Kind>("kind");
        QTest::addColumn<QString>("text");
        const QString appended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
        using S = ArchiveStore::Saved;
        using K = msg::Kind;
        QTest::newRow("overwritten")
            << S::Overwritten << K::Error << K::Information
            << QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
        // The expected text here is the same string later put into Texts, so this row checks that
        // the appended message is taken from the caller's Texts.
        QTest::newRow("appended: the window's text") << S::Appended << K::Error << K::Information << appended;
        QTest::newRow("failed as an error") << S::Failed << K::Error << K::Error << texts::accessError();
        QTest::newRow("failed as a warning") << S::Failed << K::Warning << K::Warning << texts::accessError();
        QTest::newRow("failed as a plain message") << S::Failed << K::Plain << K::Plain << texts::accessError();
        // Information is not kept as a failure kind: this row expects an Error in its place.
        QTest::newRow("failed, information shows an error")
            << S::Failed << K::Information << K::Error << texts::accessError();
        // The question names the first number as taken and offers the second, with two LFCR breaks
        // between the two sentences.
        QTest::newRow("number taken asks")
            << S::NumberTaken << K::Error << K::Question
            << QStringLiteral("Attenzione: il numero 12/2024 è già stato assegnato a un'altra scheda in archivio.") +
                   texts::LFCR + texts::LFCR + QStringLiteral("Salvare la scheda corrente con il numero 13/2024?");
    }
    void messageOfASave() {
        QFETCH(ArchiveStore::Saved, saved);
        QFETCH(msg::Kind, failure);
        QFETCH(msg::Kind, kind);
        QFETCH(QString, text);
        const recordsave::Texts texts{QStringLiteral("La scheda corrente è stata salvata in archivio."), failure};
        const recordsave::Message m =
            recordsave::messageFor(saved, texts, QStringLiteral("12/2024"), QStringLiteral("13/2024"));
        QCOMPARE(m.kind, kind);
        QCOMPARE(m.text, text);
    }
};

QTEST_MAIN(TestRecordSave)
#include "tst_recordsave.moc"
