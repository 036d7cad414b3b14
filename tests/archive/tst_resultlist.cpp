/*
 * Tests resultlist's plain logic and the ResultListDialog that shows it, over a members file
 * written fresh inside a TestEnv folder for each test. The plain tests drive LineFormat padding
 * and groups, the sorting and find-next of Lines, the folding of Criteria and Needle, the date and
 * number reads of a View, and collect over a file that scanparts splits into parts. Each of these
 * is compared with a simple reference worked out in the test itself. The dialog tests use
 * ListUnderTest, whose recall logs each recalled record, and drive its buttons, keys, printing and
 * accessibility. writeMembers has to run before the dialog is shown.
 */
#include "archive/store/archivefiles.h"
#include "archive/lists/listreport.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "archive/lists/resultlistdialog.h"
#include "archive/store/scanparts.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/cp1252.h"
#include "shots.h"
#include "storedrecord.h"
#include "testenv.h"
#include "widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <numeric>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

using resultlist::Lines;

// A result list over the members file: the name in a column of 10, then
// the note; the recall notes which record it was given.
class ListUnderTest : public ResultListDialog {
public:
    // Each recall appends the record's position and its Tesserato text, so a test can check which
    // record a line led to, and that a failed or missing recall added nothing.
    std::vector<std::pair<int, QString>> recalled;

    // kind picks a list or a search; the summary tests turn sorted and withRecall off, and without
    // a recall a double-click leaves the dialog open.
    explicit ListUnderTest(Kind kind = Kind::List, bool sorted = true, bool withRecall = true) {
        using M = rec::TSchedaIscritto;
        Config c;
        c.name = QStringLiteral("frmProva");
        c.caption = QStringLiteral(" Prova");
        c.printTitle = QStringLiteral("Riepilogo di prova");
        c.kind = kind;
        c.sorted = sorted;
        c.layout = &rec::TSchedaIscritto::layout();
        // The file is handed over as a function returning the members file's path rather than as a
        // path.
        c.file = [] { return archivefiles::masterFile(archivefiles::Iscritti); };
        // A record whose expiry is not a date is not listed.
        c.accept = [](const rec::View &r) {
            // An empty expiry passes, and so does any text rtl::IsDate accepts; an impossible day
            // or letters fail it, and the record is left out.
            return r.get(QStringLiteral("DataScade")).isEmpty() || rtl::IsDate(r.get(QStringLiteral("DataScade")));
        };
        // Each line is the name cut or padded to 10 characters, then the note with nothing between
        // them: a name of 4 letters with no note gives the name and six blanks.
        c.line = resultlist::LineFormat().field(M::field("Tesserato"), 10).field(M::field("Note"));
        if (withRecall)
            c.recall = [this](int pos, const rec::Record &r) {
                recalled.emplace_back(pos, r.get(QStringLiteral("Tesserato")));
            };
        // %1 takes the line count, so four listed records show as "4 righe".
        c.countText = QStringLiteral("%1 righe");
        setupList(c);
        // Only a search gets a criterion box; it is named txtTesserato so a test can find it by
        // object name and type into it.
        if (kind == Kind::Search)
            addCriterion("txtTesserato", QStringLiteral("Nome:"), M::field("Tesserato"));
    }
};

namespace {

// One record to write: the name, the note and the expiry, each as typed text, any of them possibly
// empty.
struct Member {
    QString name;
    QString note;
    QString expiry;
};

// Appends the members in vector order, so a member's index plus one is its record position. A
// failing QVERIFY returns only from this helper: the calling test is already marked failed but
// goes on.
void writeMembers(const std::vector<Member> &members) {
    rec::RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), rec::TSchedaIscritto::layout());
    QVERIFY(f.open());
    for (const Member &m : members) {
        rec::Record r(rec::TSchedaIscritto::layout());
        r.set(QStringLiteral("Tesserato"), m.name);
        r.set(QStringLiteral("Note"), m.note);
        r.set(QStringLiteral("DataScade"), m.expiry);
        QVERIFY(f.append(r).has_value());
    }
    QVERIFY(f.close());
}

// Turns each line into its text, '#' and its record position, counted from 1, so one string list
// compares both the order and the record each line came from.
QStringList textsOf(const Lines &lines) {
    QStringList out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out << lines[i].text + QLatin1Char('#') + QString::number(lines[i].position);
    return out;
}

}  // namespace

class TestResultList : public QObject {
    Q_OBJECT

private slots:
    // ---- plain logic --------------------------------------------------

    void pad_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short: filled with blanks") << "Bo" << 5 << "Bo   ";
        QTest::newRow("long: cut") << "Rossi Mario" << 5 << "Rossi";
        QTest::newRow("blanks around: trimmed first") << "  Bo  " << 5 << "Bo   ";
        QTest::newRow("empty") << "" << 3 << "   ";
        QTest::newRow("35 characters into 30") << QString(35, 'x') << 30 << QString(30, 'x');
    }
    // Each row is checked twice: on Tesserato followed by a note of "|" that marks where the
    // padded column ends, and on the course's Corso field alone.
    void pad() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        using M = rec::TSchedaIscritto;
        rec::Record r(M::layout());
        r.set(QStringLiteral("Tesserato"), text);
        r.set(QStringLiteral("Note"), QStringLiteral("|"));
        const StoredRecord stored(r);
        // Fixed-width fields are stored trimmed: the blanks around come
        // from a zero-terminated field, which keeps them.
        rec::Record course(rec::TSchedaCorso::layout());
        course.set(QStringLiteral("Corso"), text);
        const StoredRecord storedCourse(course);
        const auto format = resultlist::LineFormat().field(M::field("Tesserato"), width).field(M::field("Note"));
        // The format puts nothing between columns, so the note's "|" sits right after the padded
        // name.
        QCOMPARE(format.line(stored.view), expected + QLatin1Char('|'));
        QCOMPARE(resultlist::LineFormat().field(rec::TSchedaCorso::field("Corso"), width).line(storedCourse.view),
                 expected);
    }

    // Several parts padded as one, after trimming them as a whole.
    void groupPadding_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "12"
                              << "01/03/2015"
                              << "Abb. n. 12 del 01/03/2015 ";
        QTest::newRow("a long number cuts the date") << "123/2015"
                                                     << "01/09/2015"
                                                     << "Abb. n. 123/2015 del 01/09";
        QTest::newRow("no date: trailing blank trimmed first") << "7"
                                                               << ""
                                                               << "Abb. n. 7 del" + QString(13, ' ');
    }
    // The group is 26 wide. "Abb. n. " (8), "12" (2), " del " (5) and a 10-character date make 25,
    // padded with one blank; a number of 8 makes 31, cut back to the date's first 5; with no date
    // the text of 14 is trimmed to 13 and padded with 13 blanks.
    void groupPadding() {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        using A = rec::TSchedaAbbonamento;
        rec::Record r(A::layout());
        r.set(QStringLiteral("NumRic"), number);
        r.set(QStringLiteral("Data"), date);
        const StoredRecord stored(r);
        const auto format = resultlist::LineFormat().group(26, resultlist::LineFormat()
                                                                   .text(QStringLiteral("Abb. n. "))
                                                                   .field(A::field("NumRic"))
                                                                   .text(QStringLiteral(" del "))
                                                                   .field(A::field("Data")));
        QCOMPARE(format.line(stored.view), expected);
    }

    // The order is that of the stored bytes with a-z folded to upper case, and equal lines stay in
    // file order; the expected entries are text#position.
    void sortOrder_data() {
        QTest::addColumn<QStringList>("fileOrder");
        QTest::addColumn<QStringList>("expected");  // text#position
        // Folded, BIANCHI and BIANCO differ at H against O, so Bianchi comes first.
        QTest::newRow("a-z ignore case") << QStringList{"verdi", "Bianchi", "ROSSI", "bianco"}
                                         << QStringList{"Bianchi#2", "bianco#4", "ROSSI#3", "verdi#1"};
        // The whole line decides, columns after the name included.
        QTest::newRow("whole line") << QStringList{"Rossi     tessera 9", "rossi     tessera 10", "Rossi     Tessera 1"}
                                    << QStringList{"Rossi     Tessera 1#3", "rossi     tessera 10#2",
                                                   "Rossi     tessera 9#1"};
        QTest::newRow("equal lines keep file order")
            << QStringList{"Neri", "NERI", "neri"} << QStringList{"Neri#1", "NERI#2", "neri#3"};
        // Only a-z fold: "_" (95) sorts after "Z" (90), "[" (91) between.
        QTest::newRow("other characters by code")
            << QStringList{"a_", "aZ", "a[", "a0"} << QStringList{"a0#4", "aZ#2", "a[#3", "a_#1"};
        // Accented letters keep their codes: after every plain letter.
        QTest::newRow("accented letters by code")
            << QStringList{"Èrica", "Zeno", "ernesto"} << QStringList{"ernesto#3", "Zeno#2", "Èrica#1"};
        // The codes are the stored bytes: "€" 0x80 < "’" 0x92 < "À" 0xC0,
        // the reverse of their Unicode values.
        QTest::newRow("codes of the code page")
            << QStringList{"DÀngelo", "D’Angelo", "D€"} << QStringList{"D€#3", "D’Angelo#2", "DÀngelo#1"};
        // A blank (32) sorts below every letter: "Rossi  Bruno" meets a blank where "Rossi Anna"
        // has 'A', and both have a blank where "RossiAldo" has 'A'.
        QTest::newRow("blank before letters") << QStringList{"Rossi Anna", "Rossi  Bruno", "RossiAldo"}
                                              << QStringList{"Rossi  Bruno#2", "Rossi Anna#1", "RossiAldo#3"};
        // Lines that share a long start are told apart further on, with
        // the same folding, and equal ones still keep their order.
        const QString shared = QStringLiteral("Bianchi Maria Vittoria      Tessera n. 000");
        // The A/a pair and the b/B pair are equal once folded, so each keeps file order: 2 before
        // 4, then 1 before 5.
        QTest::newRow("long shared start") << QStringList{shared + "12 b", shared + "12 A", shared + "1",
                                                          shared + "12 a", shared + "12 B", shared + "11"}
                                           << QStringList{shared + "1#3",    shared + "11#6",   shared + "12 A#2",
                                                          shared + "12 a#4", shared + "12 b#1", shared + "12 B#5"};
        // A line that is the start of another comes first, wherever it ends
        // (here at 8 and 16 bytes, and between).
        QTest::newRow("start of another line")
            << QStringList{"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnop", "ABCDEFGH", "abcdefghi", "abcdefg"}
            << QStringList{"abcdefg#5", "ABCDEFGH#3", "abcdefghi#4", "abcdefghijklmnop#2", "ABCDEFGHIJKLMNOPQ#1"};
        QTest::newRow("no lines") << QStringList{} << QStringList{};
        QTest::newRow("one line") << QStringList{"Neri"} << QStringList{"Neri#1"};
        // An empty line sorts before any text, and the two empty lines keep their file order.
        QTest::newRow("empty line first") << QStringList{"a", "", "A", ""} << QStringList{"#2", "#4", "a#1", "A#3"};
        // Only a-z fold, at every place in the line.
        QTest::newRow("folding far in the line")
            << QStringList{"0123456789abcdef_x", "0123456789ABCDEFzx", "0123456789abcdef[x"}
            << QStringList{"0123456789ABCDEFzx#2", "0123456789abcdef[x#3", "0123456789abcdef_x#1"};
    }
    // Lines built from a string list number them 1, 2 and on, in list order.
    void sortOrder() {
        QFETCH(QStringList, fileOrder);
        QFETCH(QStringList, expected);
        Lines lines(fileOrder);
        lines.sort();
        QCOMPARE(textsOf(lines), expected);
    }

    // A key that differs from previousKey is searched from row 0; the same key goes on after the
    // selected row and wraps round to the top, so the selected row itself is found last.
    void findNext_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("previousKey");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<bool>("found");
        // Case is ignored: "rossi" is found in the row written in capitals.
        const QStringList l{"ROSSI Mario", "Bianchi Anna", "Rossini Gioacchino", "Verdi Rossina"};
        QTest::newRow("new key: first from the top") << l << 2 << "rossi"
                                                     << "" << 0 << true;
        QTest::newRow("new key tests row 0 first") << l << 0 << "mario"
                                                   << "anna" << 0 << true;
        QTest::newRow("same key: next one") << l << 0 << "rossi"
                                            << "rossi" << 2 << true;
        QTest::newRow("same key: on to the last") << l << 2 << "rossi"
                                                  << "rossi" << 3 << true;
        QTest::newRow("same key: wraps to the top") << l << 3 << "rossi"
                                                    << "rossi" << 0 << true;
        QTest::newRow("only the selected row holds it") << l << 1 << "anna"
                                                        << "anna" << 1 << true;
        // With no selection and no match, the result still selects row 0 and reports found as
        // false.
        QTest::newRow("no selection: first row selected") << l << -1 << "zzz"
                                                          << "" << 0 << false;
        QTest::newRow("not found: selection stays") << l << 2 << "zzz"
                                                    << "" << 2 << false;
        QTest::newRow("empty key never matches") << l << 1 << ""
                                                 << "" << 1 << false;
        // The blank before "rossina" matches the blank in front of the last word of row 3.
        QTest::newRow("key is not trimmed") << l << 0 << " rossina"
                                            << "" << 3 << true;
        // The name in row 0 ends the line, so a key asking for a blank after it finds nothing.
        QTest::newRow("trailing blank must occur") << l << 0 << "mario "
                                                   << "" << 0 << false;
        QTest::newRow("one line, same key") << QStringList{"Neri"} << 0 << "neri"
                                            << "neri" << 0 << true;
        // The lines lie one after the other in memory: a key must not be
        // found across the end of one line and the start of the next.
        QTest::newRow("not across two lines") << l << 0 << "mariobianchi"
                                              << "" << 0 << false;
        // The key lies at the very end of row 1 and is still found.
        QTest::newRow("end of a line") << l << 0 << "anna"
                                       << "" << 1 << true;
        // The accented capital folds to its lower-case letter in the code page, as the plain
        // letters do.
        QTest::newRow("accented capitals fold") << QStringList{"Bianchi", "ROSSI NICCOLÒ"} << 0 << "niccolò"
                                                << "" << 1 << true;
        // The key cannot be written in the code page, so it matches nothing, not even the
        // plain-letter spelling.
        QTest::newRow("key outside the code page")
            << QStringList{"Lodz"} << 0 << QString::fromUtf8("łódź") << "" << 0 << false;
    }
    // Many lines of few characters share long starts and tie often: the
    // order is the plain one of the folded bytes, ties in file order.
    // Also many lines in a few groups that share a start of 50 characters
    // and differ after it now and then.
    void sortMatchesPlainOrder_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shared");
        QTest::newRow("short lines") << 3000 << 0;
        QTest::newRow("groups with a long shared start") << 20000 << 50;
    }
    // The first 20 characters of each random tail come only from the alphabet's first two letters,
    // a and A, so many lines fold to the same bytes or share long starts.
    void sortMatchesPlainOrder() {
        QFETCH(int, count);
        QFETCH(int, shared);
        // A fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(29);
        const QString alphabet = QString::fromUtf8("aAbB _z[0À");
        QStringList starts;
        // Seven shared starts are drawn only when the row asks for them; with shared 0 every line
        // starts empty.
        for (int g = 0; g < 7 && shared > 0; ++g) {
            QString s;
            for (int k = 0; k < shared; ++k)
                s += alphabet[random.bounded(int(alphabet.size()))];
            starts << s;
        }
        QStringList texts;
        for (int i = 0; i < count; ++i) {
            QString t = starts.isEmpty() ? QString() : starts[random.bounded(int(starts.size()))];
            const int length = random.bounded(0, 40);
            for (int k = 0; k < length; ++k)
                t += alphabet[random.bounded(k < 20 ? 2 : int(alphabet.size()))];
            texts << t;
        }
        std::vector<int> expected(std::size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        // The reference encodes a line in the code page, folds a-z up, and compares the result as
        // std::string, whose char comparison works as unsigned char, so bytes above 0x7F sort
        // after all ASCII.
        const auto folded = [](const QString &t) {
            QByteArray b = cp1252::encode(t);
            for (char &c : b)
                if (c >= 'a' && c <= 'z')
                    c = char(c - 32);
            return std::string(b.constData(), std::size_t(b.size()));
        };
        // stable_sort over the original indices keeps equal lines in file order, as Lines must.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int x, int y) { return folded(texts[x]) < folded(texts[y]); });
        Lines lines(texts);
        lines.sort();
        // position counts from 1, hence the +1 on the 0-based index.
        for (std::size_t row = 0; row < expected.size(); ++row)
            QCOMPARE(lines.position(row), expected[row] + 1);
    }

    // Sorted lines are found in the order shown, and the same key goes on
    // from the selected row in that order.
    void findNextAfterSort() {
        // Lines are sorted first, so find walks the rows in the order shown, not file order.
        Lines lines(QStringList{"Verdi Rossella", "bianchi", "ROSSI", "Neri", "Rossini"});
        lines.sort();
        QCOMPARE(lines.texts(), (QStringList{"bianchi", "Neri", "ROSSI", "Rossini", "Verdi Rossella"}));
        // From no selection, the first row holding the key is row 2.
        QCOMPARE(lines.find(-1, "ross", "").selected, 2);
        QCOMPARE(lines.find(2, "ross", "ross").selected, 3);
        QCOMPARE(lines.find(3, "ross", "ross").selected, 4);
        // From the last row the same key wraps to row 2.
        QCOMPARE(lines.find(4, "ross", "ross").selected, 2);
        // A new key starts from the top whatever row is selected.
        QCOMPARE(lines.find(4, "neri", "ross").selected, 1);
        // Neri stands at row 1 but was the fourth line of the file.
        QCOMPARE(lines.position(1), 4);
        // A line added later is shown last and found.
        lines.add(6, QStringLiteral("Amato Rossano"));
        QCOMPARE(lines.text(5), QStringLiteral("Amato Rossano"));
        QCOMPARE(lines.find(4, "ross", "ross").selected, 5);
        QCOMPARE(lines.find(5, "ross", "ross").selected, 2);
    }

    void findNext() {
        QFETCH(QStringList, lines);
        QFETCH(int, selected);
        QFETCH(QString, key);
        QFETCH(QString, previousKey);
        QFETCH(int, expectedRow);
        QFETCH(bool, found);
        // Built straight from the list and left unsorted, so rows are in file order.
        const resultlist::FindResult r = Lines(lines).find(selected, key, previousKey);
        QCOMPARE(r.selected, expectedRow);
        QCOMPARE(r.found, found);
    }

    // active counts the criteria whose text is not blanks only; every active one must occur in its
    // field, without regard to case.
    void criteria_data() {
        QTest::addColumn<QString>("name");  // criterion on Tesserato
        QTest::addColumn<QString>("town");  // criterion on ComuneRes
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("matches");  // the record: "Mario Rossi", "Roma"
        QTest::newRow("none in use: every record") << ""
                                                   << "" << 0 << true;
        QTest::newRow("case does not matter") << "ROSSI"
                                              << "" << 1 << true;
        // "io ro" spans the blank between the two words of the stored name.
        QTest::newRow("in the middle") << "io ro"
                                       << "" << 1 << true;
        QTest::newRow("both must occur") << "rossi"
                                         << "milano" << 2 << false;
        QTest::newRow("both occur") << "rossi"
                                    << "rom" << 2 << true;
        // The stored name ends with "Rossi", so a key with a trailing blank is not found in it.
        QTest::newRow("trailing blank is part of it") << "rossi "
                                                      << "" << 1 << false;
        QTest::newRow("blanks only: not in use") << "   "
                                                 << "" << 0 << true;
        // A field holding a blank must not let a criterion of blanks stand
        // in for the town criterion that failed.
        QTest::newRow("blanks only cannot stand in") << " "
                                                     << "milano" << 1 << false;
    }
    void criteria() {
        QFETCH(QString, name);
        QFETCH(QString, town);
        QFETCH(int, active);
        QFETCH(bool, matches);
        using M = rec::TSchedaIscritto;
        rec::Record r(M::layout());
        r.set(QStringLiteral("Tesserato"), QStringLiteral("Mario Rossi"));
        r.set(QStringLiteral("ComuneRes"), QStringLiteral("Roma"));
        // Two criteria, on the name and on the town, both read from the same record.
        const resultlist::Criteria c({{name, M::field("Tesserato")}, {town, M::field("ComuneRes")}});
        QCOMPARE(c.active(), active);
        QCOMPARE(c.matches(StoredRecord(r).view), matches);
    }

    // Letters are folded on the stored bytes as lower-casing the text would
    // fold them, or only A to Z where a search asks for that.
    void criteriaFold_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("aToZ");
        QTest::addColumn<bool>("matches");
        QTest::newRow("accented capital") << "ROSSI NICCOLÒ"
                                          << "niccolò" << false << true;
        QTest::newRow("accented typed in capitals") << "Niccolò"
                                                    << "NICCOLÒ" << false << true;
        // With A to Z only, the stored Ò stays a capital and the typed ò stays small, so they
        // differ.
        QTest::newRow("A to Z only: accent kept") << "ROSSI NICCOLÒ"
                                                  << "niccolò" << true << false;
        QTest::newRow("A to Z only: plain letters") << "ROSSI NICCOLÒ"
                                                    << "niccol" << true << true;
        // Š and Œ have small forms in the code page, so the every-letter fold matches them too.
        QTest::newRow("other code-page letters") << "ŠKODA ŒUVRE"
                                                 << "škoda œuvre" << false << true;
        QTest::newRow("typed outside the code page") << "Lodz"
                                                     << "łódź" << false << false;
    }
    void criteriaFold() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, aToZ);
        QFETCH(bool, matches);
        using M = rec::TSchedaIscritto;
        rec::Record r(M::layout());
        r.set(QStringLiteral("Tesserato"), stored);
        const resultlist::Criteria c({{typed, M::field("Tesserato")}},
                                     aToZ ? resultlist::Fold::AToZ : resultlist::Fold::Letters);
        QCOMPARE(c.matches(StoredRecord(r).view), matches);
    }

    // Long stored texts, every start of them: the text is found exactly
    // where folding both sides and looking it up would find it.
    void needleMatchesPlainSearch_data() {
        QTest::addColumn<bool>("aToZ");
        QTest::newRow("every letter") << false;
        QTest::newRow("A to Z only") << true;
    }
    // Each of 3000 rounds draws a stored text of 0 to 119 characters and a typed one of 1 to 4,
    // both from the alphabet, which mixes plain letters, accented letters, the euro sign and a
    // digit.
    void needleMatchesPlainSearch() {
        QFETCH(bool, aToZ);
        QRandomGenerator random(7);
        const QString alphabet = QString::fromUtf8("aAbBzZ Òò€ŠšŸÿ0");
        const std::array<unsigned char, 256> &lower = cp1252::lowerTable();
        // In AToZ mode only bytes A to Z move up by 32; otherwise each byte goes through the code
        // page's lower table.
        const auto fold = [&](QByteArray b) {
            for (char &c : b) {
                const auto u = static_cast<unsigned char>(c);
                c = char(aToZ ? (u >= 'A' && u <= 'Z' ? u + 32 : u) : lower[u]);
            }
            return b;
        };
        for (int round = 0; round < 3000; ++round) {
            QString stored;
            const int length = random.bounded(0, 120);
            for (int k = 0; k < length; ++k)
                stored += alphabet[random.bounded(int(alphabet.size()))];
            QString typed;
            const int typedLength = random.bounded(1, 5);
            for (int k = 0; k < typedLength; ++k)
                typed += alphabet[random.bounded(int(alphabet.size()))];
            const QByteArray bytes = cp1252::encode(stored);
            const QByteArray folded = fold(bytes);
            // The typed side is folded in the same way as the stored one: by the A to Z rule, or
            // by lowering as it is encoded.
            const QByteArray wanted = aToZ ? fold(cp1252::encode(typed)) : *cp1252::encodeLower(typed);
            const bool expected = folded.contains(wanted);
            const resultlist::Needle needle(typed, aToZ ? resultlist::Fold::AToZ : resultlist::Fold::Letters);
            // The needle gets the raw stored bytes and must do the folding itself; on a mismatch
            // the message names both texts so the pair can be tried again.
            if (needle.in(std::string_view(bytes.constData(), std::size_t(bytes.size()))) != expected)
                QFAIL(qPrintable(typed + QStringLiteral(" in ") + stored));
        }
    }

    // Rules read dates and numbers straight from the stored bytes: the same
    // as reading the field's text, in a fixed-width field and in a
    // 0-terminated one.
    void viewDatesAndNumbers_data() {
        QTest::addColumn<QString>("stored");
        for (const char *text :
             {"07/03/2015", " 7/3/2015 ", "31/02/2015", "7-3-2015", "07/03/15", "", "   ", "abc", "12", "0012", " 5 ",
              "+5", "-3", "5x", "123456789", "1234567890", "99999999999", "\t9\r"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    // Whatever rtl returns for the field's own text, the view's direct reads must return the same,
    // for each row and for both kinds of field.
    void viewDatesAndNumbers() {
        QFETCH(QString, stored);
        using C = rec::TSchedaCorso;     // 0-terminated fields
        using S = rec::TSchedaScadenza;  // fixed-width fields
        const std::pair<const rec::Layout *, int> fields[] = {{&C::layout(), C::field("Tipologia")},
                                                              {&S::layout(), S::field("Pagatore")}};
        for (const auto &[layout, field] : fields) {
            rec::Record r(*layout);
            r.setText(field, stored);
            const StoredRecord record(r);
            const QString text = record.view.text(field);
            QCOMPARE(record.view.date(field), rtl::StrToDate(text));
            QCOMPARE(record.view.whole(field), rtl::StrToInt(text));
        }
    }

    // A large file read in parts on several threads gives the lines one
    // pass gives, in file order, for a search, a list with a rule, and the
    // lines before a position beyond an int. A rule that keeps totals, or a
    // `listed`, still sees every record once, in file order.
    void partsGiveTheLinesOfOnePass_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withRule");
        QTest::addColumn<bool>("ruleOnlyReads");
        QTest::newRow("every record") << QString() << false << false;
        QTest::newRow("search") << QStringLiteral("à") << false << false;
        QTest::newRow("rule that only reads") << QString() << true << true;
        QTest::newRow("search and rule that only reads") << QStringLiteral("b") << true << true;
        QTest::newRow("rule with totals") << QStringLiteral("a") << true << false;
    }
    // 997 members with 6 random letters each, the index as note and an expiry of "x" for about one
    // in three; the rule lists only the records with no expiry.
    void partsGiveTheLinesOfOnePass() {
        QFETCH(QString, typed);
        QFETCH(bool, withRule);
        QFETCH(bool, ruleOnlyReads);
        using M = rec::TSchedaIscritto;
        TestEnv env;
        std::vector<Member> members;
        QRandomGenerator random(7);
        const QString letters = QStringLiteral("abcàÀB ");
        for (int i = 0; i < 997; ++i) {
            QString name;
            for (int k = 0; k < 6; ++k)
                name += letters[int(random.bounded(letters.size()))];
            // bounded(3) is non-zero two times in three, leaving the expiry empty; the note holds
            // the index, so the totals rule can log which record it saw.
            members.push_back({name, QString::number(i), random.bounded(3) ? QString() : QStringLiteral("x")});
        }
        writeMembers(members);
        const resultlist::Criteria criteria({{typed, M::field("Tesserato")}});
        const resultlist::LineFormat line =
            resultlist::LineFormat().field(M::field("Tesserato"), 8).field(M::field("Note"));
        std::vector<qint64> ruleSaw;
        resultlist::Source source;
        source.path = archivefiles::masterFile(archivefiles::Iscritti);
        source.layout = &M::layout();
        source.criteria = &criteria;
        source.line = &line;
        if (withRule) {
            if (ruleOnlyReads)
                source.accept = [](const rec::View &r) { return r.text(M::field("DataScade")).isEmpty(); };
            else
                source.accept = [&](const rec::View &r) {
                    ruleSaw.push_back(r.text(M::field("Note")).toLongLong());
                    return r.text(M::field("DataScade")).isEmpty();
                };
            // Only the rule that keeps nothing is marked as only reading; the totals rule leaves
            // the flag false.
            source.acceptOnlyReads = ruleOnlyReads;
        }
        const auto oneSize = qint64(M::layout().size());
        // Puts the default split back when the test ends, even when a failed QCOMPARE returns
        // early.
        const auto usualSplit = qScopeGuard([] { scanparts::setSplit(); });
        // Parts of 2^40 bytes, one at most: the whole file in a single pass, taken as the
        // reference.
        scanparts::setSplit(qint64(1) << 40, 1);
        resultlist::Collected one = resultlist::collect(source);
        const std::vector<qint64> ruleSawInOnePass = ruleSaw;
        Lines oneSorted = one.lines;
        oneSorted.sort();
        // Parts of 1, 50, 400 and 600 records, with 8, 3, 2 and 4 parts at most; 997 is prime, so
        // no part size divides it evenly and the last part is always short.
        for (const auto &[records, maxParts] : {std::pair{1, 8}, {50, 3}, {400, 2}, {600, 4}}) {
            ruleSaw.clear();
            scanparts::setSplit(records * oneSize, maxParts);
            resultlist::Collected parts = resultlist::collect(source);
            QVERIFY(parts.ok);
            // Unsorted lines must come in file order, matching the single pass exactly.
            QCOMPARE(textsOf(parts.lines), textsOf(one.lines));
            QCOMPARE(ruleSaw, ruleSawInOnePass);
            parts.lines.sort();
            QCOMPARE(textsOf(parts.lines), textsOf(oneSorted));
        }
        // Checked last, so the comparisons above were not between two failed or empty results.
        QVERIFY(one.ok);
        QVERIFY(!one.lines.empty());
    }

    // Where no thread can be had (a limit on the process), the parts are
    // read one after another by the caller: the same lines, no failure.
    void partsWithoutThreads() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address limit this needs stops the sanitizer's own allocator; the plain build runs it");
#else
        using M = rec::TSchedaIscritto;
        TestEnv env;
        std::vector<Member> members;
        for (int i = 0; i < 300; ++i)
            members.push_back({QStringLiteral("Socio %1").arg(299 - i), QString(), QString()});
        writeMembers(members);
        const resultlist::LineFormat line = resultlist::LineFormat().field(M::field("Tesserato"));
        resultlist::Source source;
        source.path = archivefiles::masterFile(archivefiles::Iscritti);
        source.layout = &M::layout();
        source.line = &line;
        // The reference comes from the parent with the default split, before any limit is set.
        const QStringList expected = textsOf(resultlist::collect(source).lines);
        QCOMPARE(expected.size(), 300);

        // The limit and the held threads live only in the child, so the parent process is left as
        // it was.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Parts of 20 records, at most 4, so the 300 records need more than one part.
            scanparts::setSplit(qint64(M::layout().size()) * 20, 4);
            // Room for the pass, none for a thread's stack.
            long pages = 0;
            // The first number in statm is the process's total size in pages.
            if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            // Only the soft limit is set, to the present size plus 1 MiB; the hard limit stays
            // unlimited.
            const rlimit limit{rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 20), RLIM_INFINITY};
            // Exit code 3 means the size could not be read or the limit was refused.
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(3);
            // Stacks the system keeps from ended threads are taken first, by
            // threads that wait here until the pass is over.
            std::mutex mutex;
            std::condition_variable over;
            bool done = false;
            std::vector<std::thread> held;
            try {
                // Threads are started until 64 are held or creating one throws system_error, as
                // std::thread does when the system refuses a new thread.
                while (held.size() < 64)
                    held.emplace_back([&] {
                        std::unique_lock lock(mutex);
                        over.wait(lock, [&] { return done; });
                    });
            } catch (const std::system_error &) {
            }
            if (held.size() == 64)
                ::_exit(2);  // the limit did not stop threads
            // With the room that is left, collect has no thread to run parts on and must read them
            // in the calling thread.
            const resultlist::Collected parts = resultlist::collect(source);
            {
                // done is set under the mutex, so a thread between checking it and waiting cannot
                // miss the notify.
                const std::lock_guard lock(mutex);
                done = true;
            }
            over.notify_all();
            for (std::thread &t : held)
                t.join();
            ::_exit(parts.ok && textsOf(parts.lines) == expected ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // Any code other than 0 fails the test: 1 for wrong lines or a failed pass, 2 when threads
        // were not stopped, 3 when no limit could be set.
        QCOMPARE(WEXITSTATUS(status), 0);
#endif
    }

    // ---- the dialog ---------------------------------------------------

    void listOrder_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sorted") << true << QStringList{"Anna", "bruno", "Carla", "dario"};
        QTest::newRow("file order") << false << QStringList{"dario", "Anna", "Carla", "bruno"};
    }
    void listOrder() {
        QFETCH(bool, sorted);
        QFETCH(QStringList, expected);
        TestEnv env;
        // File order is dario, Anna, Carla, bruno; sorting ignores case, so Anna comes before
        // bruno.
        writeMembers({{"dario", "", ""}, {"Anna", "", ""}, {"Carla", "", ""}, {"bruno", "", ""}});
        ListUnderTest d(ResultListDialog::Kind::List, sorted);
        d.show();  // a list builds when shown
        QStringList names;
        // Lines carry the padding of the 10-wide column, trimmed here before comparing.
        for (const QString &l : d.lines())
            names << rtl::Trim(l);
        QCOMPARE(names, expected);
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("4 righe"));
        // A list that builds without trouble logs no message.
        QVERIFY(env.messages().log().isEmpty());
    }

    void unconvertibleRecordIsSkipped() {
        TestEnv env;
        writeMembers({{"Anna", "", "01/02/2015"},
                      {"Bruno", "", "31/02/2015"},
                      {"Carla", "", "aa/bb/cccc"},
                      {"Dario", "", "05/05/2015"}});
        ListUnderTest d;
        d.show();
        // The list goes on after the records it cannot convert.
        QCOMPARE(d.lines(), (QStringList{"Anna      ", "Dario     "}));
        // The second line shown is Dario, the fourth record written, so positions count the
        // skipped records too.
        QCOMPARE(d.entries()[1].position, 4);
    }

    void fileFailure_data() {
        QTest::addColumn<bool>("search");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("search: reported") << true << QStringList{"message: " + texts::accessError()};
        QTest::newRow("list: silent") << false << QStringList{};
    }
    // A folder named as the members file makes opening it fail.
    void fileFailure() {
        QFETCH(bool, search);
        QFETCH(QStringList, log);
        TestEnv env;
        QVERIFY(QDir(env.folder()).mkdir(archivefiles::Iscritti));  // cannot be opened as a file
        ListUnderTest d(search ? ResultListDialog::Kind::Search : ResultListDialog::Kind::List);
        d.show();
        if (search)
            d.btnCercaClick();
        QCOMPARE(env.messages().log(), log);
        QCOMPARE(d.entries().size(), std::size_t(0));
        // A failed search leaves the start page up and the result page hidden.
        if (search) {
            QVERIFY(d.panAvvio->isVisible());
            QVERIFY(!d.panContainer->isVisible());
        }
    }

    void searchShowsResultPage() {
        TestEnv env;
        writeMembers({{"Rossi", "", ""}, {"Bianchi", "", ""}, {"Rossini", "", ""}});
        ListUnderTest d(ResultListDialog::Kind::Search);
        d.show();
        QVERIFY(d.panAvvio->isVisible());
        QVERIFY(!d.panContainer->isVisible());
        d.findChild<QLineEdit *>(QStringLiteral("txtTesserato"))->setText(QStringLiteral("ross"));
        d.txtTrova->setText(QStringLiteral("old"));
        // Pressing the button shows the wait label before the click runs the search.
        d.btnCercaMouseDown();
        QVERIFY(d.lblAttendere->isVisible());
        d.btnCercaClick();
        QVERIFY(!d.panAvvio->isVisible());
        QVERIFY(d.panContainer->isVisible());
        // The criterion "ross" is found in Rossi and Rossini, not in Bianchi.
        QCOMPARE(d.lblConta->text(), QStringLiteral("1"));
        QCOMPARE(d.lines(), (QStringList{"Rossi     ", "Rossini   "}));
        // The find box is emptied when a new result is shown.
        QCOMPARE(d.txtTrova->text(), QString());
        d.btnChiudiClick();
        QVERIFY(!d.lblAttendere->isVisible());
        QVERIFY(d.entries().empty());  // closing empties the list
    }

    void findNextInTheDialog() {
        TestEnv env;
        // Verdi's note holds the key, so Verdi's line matches by the note that follows the name
        // column.
        writeMembers({{"Rossi", "via Po", ""}, {"Bianchi", "", ""}, {"Verdi", "ROSSI", ""}, {"Neri", "", ""}});
        ListUnderTest d;
        d.show();
        // Shown order: Bianchi, Neri, Rossi, Verdi.
        d.txtTrova->setText(QStringLiteral("ROSSI"));
        d.btnTrovaClick();
        QCOMPARE(d.selectedRow(), 2);
        // The key is kept in lower case, whatever case was typed.
        QCOMPARE(d.findKey(), QStringLiteral("rossi"));
        d.btnTrovaClick();
        QCOMPARE(d.selectedRow(), 3);
        d.btnTrovaClick();
        QCOMPARE(d.selectedRow(), 2);  // round to the first again
        d.txtTrova->setText(QStringLiteral("i"));
        // Bianchi, row 0, holds an "i", so a new key stops there at once.
        d.btnTrovaClick();
        QCOMPARE(d.selectedRow(), 0);  // a new key starts from the top
        // Shown again: the key is forgotten and the box emptied.
        d.hide();
        d.show();
        QCOMPARE(d.findKey(), QString());
        QCOMPARE(d.txtTrova->text(), QString());
        QCOMPARE(d.selectedRow(), -1);
        QVERIFY(env.messages().log().isEmpty());
    }

    void findNextOnAnEmptyList() {
        TestEnv env;
        // Nothing is written, so the list has no lines and the find is refused with a message.
        ListUnderTest d;
        d.show();
        d.txtTrova->setText(QStringLiteral("x"));
        d.btnTrovaClick();
        QCOMPARE(env.messages().log(),
                 QStringList{"message: Ricerca non applicabile: la lista non contiene nessuna voce."});
    }

    void enterInTheFindBoxMovesToTrova() {
        TestEnv env;
        writeMembers({{"Rossi", "", ""}});
        ListUnderTest d;
        QVERIFY(activate(&d));
        QVERIFY(d.txtTrova->hasFocus());
        d.txtTrova->setText(QStringLiteral("rossi"));
        QTest::keyClick(d.txtTrova, Qt::Key_Return);
        QVERIFY(d.btnTrova->hasFocus());
        // Return in the find box only moves the focus to the find button; nothing gets selected.
        QCOMPARE(d.selectedRow(), -1);  // moved, not searched
    }

    void recallLoadsTheLinesOwnRecord() {
        TestEnv env;
        // Records 1 and 3 give the same line; each line keeps its record.
        writeMembers({{"Rossi", "uguale", ""}, {"Bianchi", "", ""}, {"Rossi", "uguale", ""}});
        // Sorted, the rows are Bianchi, Rossi, Rossi; the two equal lines keep file order. A fresh
        // dialog is used each time, since a recall closes it.
        for (int row : {1, 2}) {
            ListUnderTest d;
            d.show();
            QCOMPARE(d.lines()[1], d.lines()[2]);
            d.selectRow(row);
            d.lstRecordsDblClick();
            QCOMPARE(d.recalled.size(), std::size_t(1));
            QCOMPARE(d.recalled[0].first, row == 1 ? 1 : 3);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(!d.isVisible());
        }
    }

    // Return or Enter on a line does what a double-click on it does: the
    // line's record is recalled and the dialog closes; in a summary both
    // leave the dialog open.
    void enterDoesWhatDoubleClickDoes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("withRecall");
        for (const bool recall : {true, false}) {
            const QString kind = recall ? QStringLiteral("search") : QStringLiteral("summary");
            for (const char *how : {"double-click", "Return", "Enter"})
                QTest::newRow(qPrintable(kind + QLatin1Char(' ') + QLatin1String(how)))
                    << QString::fromLatin1(how) << recall;
        }
    }
    void enterDoesWhatDoubleClickDoes() {
        QFETCH(QString, how);
        QFETCH(bool, withRecall);
        TestEnv env;
        writeMembers({{"Rossi", "", ""}, {"Bianchi", "", ""}, {"Verdi", "", ""}});
        ListUnderTest d(ResultListDialog::Kind::List, true, withRecall);
        QVERIFY(activate(&d));
        // Shown order: Bianchi, Rossi, Verdi; the keys walk to Rossi.
        QTest::keyClick(d.txtTrova, Qt::Key_Tab);
        QTest::keyClick(d.btnTrova, Qt::Key_Tab);
        QVERIFY(d.lstRecords->hasFocus());
        QTest::keyClick(d.lstRecords, Qt::Key_Down);
        // Down moves from Bianchi at row 0 to Rossi at row 1, record 1.
        QCOMPARE(d.lstRecords->currentIndex().row(), 1);
        if (how == QLatin1String("double-click")) {
            const QRect line = d.lstRecords->visualRect(d.lstRecords->currentIndex());
            // A double-click comes after the press and release of its first click.
            QTest::mouseClick(d.lstRecords->viewport(), Qt::LeftButton, {}, line.center());
            QTest::mouseDClick(d.lstRecords->viewport(), Qt::LeftButton, {}, line.center());
        } else {
            QTest::keyClick(d.lstRecords, how == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Enter,
                            how == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
        }
        if (withRecall) {
            QCOMPARE(d.recalled, (std::vector<std::pair<int, QString>>{{1, QStringLiteral("Rossi")}}));
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(!d.isVisible());
        } else {
            QVERIFY(d.isVisible());
            QCOMPARE(d.selectedRow(), 1);
        }
    }

    // The first line is the cursor's, and shows selected, as Tab brings the
    // list the focus, so Return at once takes it.
    void enterOnTheListJustReached() {
        TestEnv env;
        writeMembers({{"Rossi", "", ""}, {"Bianchi", "", ""}});
        ListUnderTest d;
        QVERIFY(activate(&d));
        d.btnTrova->setFocus();
        QTest::keyClick(d.btnTrova, Qt::Key_Tab);
        QCOMPARE(d.selectedRow(), 0);
        QTest::keyClick(d.lstRecords, Qt::Key_Return);
        // Row 0 after sorting is Bianchi, the second record written.
        QCOMPARE(d.recalled, (std::vector<std::pair<int, QString>>{{2, QStringLiteral("Bianchi")}}));
    }

    // A screen reader hears the line under the cursor, without the blanks
    // that line up its columns, as the focused item of the list: when Tab
    // brings the list the focus, as the cursor moves, and as Tab comes back.
    void lineUnderTheCursorIsAnnounced() {
        TestEnv env;
        writeMembers({{"Rossi", "via Po", ""}, {"Bianchi", "centro", ""}});
        ListUnderTest d;
        QVERIFY(activate(&d));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(d.lstRecords);
        // Gives the focused item's name only while the list itself has focus, so an empty string
        // means nothing is announced.
        const auto heard = [list] {
            QAccessibleInterface *item = list->focusChild();
            return item && list->state().focused ? item->text(QAccessible::Name) : QString();
        };
        QCOMPARE(heard(), QString());
        d.btnTrova->setFocus();
        QTest::keyClick(d.btnTrova, Qt::Key_Tab);
        // The blanks that pad the name column shrink to one blank between name and note.
        QCOMPARE(heard(), QStringLiteral("Bianchi centro"));
        QTest::keyClick(d.lstRecords, Qt::Key_Down);
        QCOMPARE(heard(), QStringLiteral("Rossi via Po"));
        QTest::keyClick(d.lstRecords, Qt::Key_Tab);
        QVERIFY(!d.lstRecords->hasFocus());
        // Backtab from whichever widget holds the focus brings the list back, on the same line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(heard(), QStringLiteral("Rossi via Po"));
        // Items other than the focused one are still named from their own lines.
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Bianchi centro"));
    }

    void recallWithoutSelectionOnlyCloses() {
        TestEnv env;
        writeMembers({{"Rossi", "", ""}});
        ListUnderTest d;
        d.show();
        // With no row selected, nothing is recalled, yet the dialog still closes.
        d.lstRecordsDblClick();
        QVERIFY(d.recalled.empty());
        QVERIFY(!d.isVisible());
    }

    void recallFailureClosesSilently() {
        TestEnv env;
        writeMembers({{"Rossi", "", ""}, {"Bianchi", "", ""}});
        ListUnderTest d;
        d.show();
        d.selectRow(0);  // Bianchi, record 2
        // Cut to one record's size, the file no longer holds Bianchi's record, so loading it
        // fails.
        QVERIFY(QFile::resize(env.file(archivefiles::Iscritti), rec::TSchedaIscritto::size()));
        d.lstRecordsDblClick();
        QVERIFY(d.recalled.empty());
        QVERIFY(!d.isVisible());
        QVERIFY(env.messages().log().isEmpty());
    }

    void noRecallInSummaries() {
        TestEnv env;
        writeMembers({{"Rossi", "", ""}});
        // A summary: unsorted and with no recall, so a double-click changes nothing.
        ListUnderTest d(ResultListDialog::Kind::List, false, false);
        d.show();
        d.selectRow(0);
        d.lstRecordsDblClick();
        QVERIFY(d.isVisible());
    }

    void printFillsTheListReport() {
        TestEnv env;
        std::vector<Member> members;
        for (int i = 0; i < 120; ++i)
            members.push_back({QStringLiteral("Socio%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("nota"), ""});
        writeMembers(members);
        ListUnderTest d;
        d.show();
        d.btnStampaClick();
        QCOMPARE(env.printer.jobs.size(), std::size_t(1));
        const auto &job = env.printer.last();
        QCOMPARE(job.kind, printing::Recorder::Kind::Print);
        QVERIFY(job.showDialog);
        QCOMPARE(job.name, QStringLiteral("frxReport"));
        QCOMPARE(job.text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo di prova"));
        QCOMPARE(job.text(QStringLiteral("txtPagina")), QStringLiteral("Stampa eseguita in data 15/06/2015"));
        QCOMPARE(job.page.orientation, QPageLayout::Landscape);
        // The lines flow over the pages in the order shown.
        QStringList printed;
        for (int p = 0; p < job.page.pageCount(); ++p)
            printed += job.page.bandLinesOn(p);
        QCOMPARE(printed, d.lines());
        // 120 lines fill three pages, and the report holds one page image per page.
        QCOMPARE(job.page.pageCount(), 3);
        QCOMPARE(job.pages.size(), 3);
    }

    void emptyListPrintsTitleAndFooter() {
        TestEnv env;
        ListUnderTest d;
        d.show();
        d.btnStampaClick();
        QCOMPARE(env.printer.last().page.pageCount(), 1);
        // An empty list still prints one page, with no band lines but with the title.
        QCOMPARE(env.printer.last().page.bandLinesOn(0), QStringList());
        QCOMPARE(env.printer.last().text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo di prova"));
    }

#ifdef TRIVANTA_SHOTS
    // A PDF of a list to look at; only with TRIVANTA_SHOTS set.
    void shots() {
        SHOTS_OR_SKIP(folder);
        TestEnv env;
        QStringList lines;
        // Sixty lines built from left-justified columns, exported through listreport's page as a
        // PDF into the shots folder.
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("Cognome%1 Nome").arg(i, 2, 10, QLatin1Char('0')).leftJustified(30) +
                         QStringLiteral("  Tessera n. ") + QString::number(1000 + i).leftJustified(20) +
                         QStringLiteral("  Scad. 31/12/2015  Tel. ") + QStringLiteral("333 1234567").leftJustified(12) +
                         QStringLiteral("  Certificato medico da rinnovare");
        QVERIFY(printing::exportPdf(listreport::page(QStringLiteral("Riepilogo anagrafica Iscritti"), lines),
                                    folder + QStringLiteral("/lista.pdf")));
    }
#endif
};

QTEST_MAIN(TestResultList)
#include "tst_resultlist.moc"
