#include "platform/misc.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

class TestOpener : public QObject {
    Q_OBJECT
private slots:
    void localPathsGoAsFileUrls_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("blanks, quotes, dollar") << QStringLiteral("/tmp/My \"Gym\" $HOME/Guida.pdf");
        QTest::newRow("leading dash") << QStringLiteral("/tmp/-rf");
        QTest::newRow("looks like an address") << QStringLiteral("/tmp/http:/x.pdf");
        QTest::newRow("percent and hash") << QStringLiteral("/tmp/50% #1.pdf");
    }
    void localPathsGoAsFileUrls() {
        QFETCH(QString, path);
        const QString arg = TMisc::argumentFor(path);
        QVERIFY(arg.startsWith("file:///"));
        QCOMPARE(QUrl(arg).toLocalFile(), path);
    }

    void mailtoTextsArriveWhole() {
        const QString subject = QStringLiteral("Rinnovo & scadenza? #1");
        const QString body = QStringLiteral("Gentile Rossi & Figli, la tessera n. 5?scade=presto #ok");
        const QString target = TMisc::mailto("a@b.it", subject, body);
        QCOMPARE(target, QStringLiteral("mailto:a@b.it?subject=") + subject + QStringLiteral("&body=") + body);
        const QUrl url(TMisc::argumentFor(target));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("a@b.it"));
        const QUrlQuery q(url);
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), subject);
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded), body);
        QCOMPARE(q.queryItems().size(), 2);
    }

    void plainAddressesPassUnchanged() {
        QCOMPARE(TMisc::argumentFor("mailto:a@b.it"), QStringLiteral("mailto:a@b.it"));
        QCOMPARE(TMisc::argumentFor("https://www.example.it/x?a=1&b=2"), QStringLiteral("https://www.example.it/x?a=1&b=2"));
    }

    void recorderKeepsTargetsInOrder() {
        OpenRecorder rec;
        TMisc::Open("/a");
        TMisc::Open("mailto:x@y.it");
        QCOMPARE(rec.targets, QStringList({"/a", "mailto:x@y.it"}));
    }
};

QTEST_GUILESS_MAIN(TestOpener)
#include "tst_opener.moc"
