/*
 * Checks how opener turns targets into the argument handed to the system opener, and how it builds
 * mailto addresses. Local paths must come out as file URLs that decode back to the same path. A
 * built mailto target is decoded again with decodeMailto to show that the recipient, subject and
 * body each survive whole and that nothing extra appears. Other addresses pass unchanged. While an
 * OpenRecorder lives, TMisc::Open targets are listed in rec.targets in the order of the calls.
 */
#include "mailparts.h"
#include "platform/misc.h"
#include "platform/opener.h"

#include <QTest>
#include <QUrl>

class TestOpener : public QObject {
    Q_OBJECT
private slots:
    void localPathsGoAsFileUrls_data() {
        QTest::addColumn<QString>("path");
        // Each path holds something a shell or URL parser could read differently: blanks, quotes
        // and a dollar sign, a leading dash, a scheme-like part, or percent and hash signs.
        QTest::newRow("blanks, quotes, dollar") << QStringLiteral("/tmp/My \"Gym\" $HOME/Guida.pdf");
        QTest::newRow("leading dash") << QStringLiteral("/tmp/-rf");
        QTest::newRow("looks like an address") << QStringLiteral("/tmp/http:/x.pdf");
        QTest::newRow("percent and hash") << QStringLiteral("/tmp/50% #1.pdf");
    }
    void localPathsGoAsFileUrls() {
        QFETCH(QString, path);
        const QString arg = opener::argumentFor(path);
        QVERIFY(arg.startsWith("file:///"));
        QCOMPARE(QUrl(arg).toLocalFile(), path);
    }

    // Whatever the address field or the texts hold, the mail program gets
    // one recipient and the whole subject and body, and nothing else.
    void mailtoKeepsEveryPartWhole_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain") << "a@b.it"
                               << "Rinnovo tessera"
                               << "Gentile Sig. Rossi, la tessera scade.";
        // The address itself carries query fields; the test expects them to stay inside the single
        // recipient, not to turn into cc or bcc fields.
        QTest::newRow("address adds recipients")
            << "anna@example.org?cc=spia@example.org&bcc=x@y.z"
            << "Conferma sottoscrizione abbonamento"
            << QString::fromUtf8("L'abbonamento è valido a partire dal 01 Settembre 2015.");
        // A comma-separated pair must still arrive as one recipient string.
        QTest::newRow("address lists two") << "a@b.it,c@d.it"
                                           << "x"
                                           << "y";
        // Surrounding blanks and a hash are kept as part of the recipient.
        QTest::newRow("address with blanks and hash") << " a b@c.it#frag "
                                                      << "x"
                                                      << "y";
        // Ampersands, question marks, hashes, plus signs and a literal percent sequence in the
        // texts must not end the subject or body early.
        QTest::newRow("texts with delimiters") << "a@b.it"
                                               << "Rinnovo & scadenza? #1 100%"
                                               << "Gentile Rossi & Figli, n. 5?scade=presto #ok +1 %20";
        QTest::newRow("accents and euro") << QString::fromUtf8("però@example.it") << QString::fromUtf8("Città")
                                          << QString::fromUtf8("Importo 10 € già versato; perché?");
    }
    void mailtoKeepsEveryPartWhole() {
        QFETCH(QString, address);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        const QString target = opener::mailto(address, subject, body);
        // Only URL characters: no blank or accent left raw.
        for (const QChar c : target)
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(target));
        const MailParts mail = decodeMailto(target);
        QVERIFY2(mail.valid, qPrintable(target));
        // The recipient list holds exactly the address as given, one entry.
        QCOMPARE(mail.recipients, QStringList{address});
        QCOMPARE(mail.subject, subject);
        QCOMPARE(mail.body, body);
        // No other header fields, so nothing in the address or the texts added any.
        QCOMPARE(mail.otherFields, QStringList());
        // It reaches the opener as built.
        QCOMPARE(opener::argumentFor(target), target);
    }

    void mailtoWithoutTextsIsTheAddressAlone() {
        // With no subject or body the result has no query part at all.
        QCOMPARE(opener::mailto("rossi@example.it"), QStringLiteral("mailto:rossi@example.it"));
        const MailParts mail = decodeMailto(opener::mailto("rossi@example.it?bcc=x@y.z"));
        // The query written in the address comes back as part of the recipient, not as a bcc
        // field.
        QCOMPARE(mail.recipients, QStringList{"rossi@example.it?bcc=x@y.z"});
        QCOMPARE(mail.otherFields, QStringList());
    }

    void plainAddressesPassUnchanged() {
        // A target that is already a mailto or https address is passed on as it is.
        QCOMPARE(opener::argumentFor("mailto:a@b.it"), QStringLiteral("mailto:a@b.it"));
        QCOMPARE(opener::argumentFor("https://www.example.it/x?a=1&b=2"),
                 QStringLiteral("https://www.example.it/x?a=1&b=2"));
    }

    void recorderKeepsTargetsInOrder() {
        // Targets are caught only while rec is alive.
        OpenRecorder rec;
        TMisc::Open("/a");
        TMisc::Open("mailto:x@y.it");
        QCOMPARE(rec.targets, QStringList({"/a", "mailto:x@y.it"}));
    }
};

QTEST_GUILESS_MAIN(TestOpener)
#include "tst_opener.moc"
