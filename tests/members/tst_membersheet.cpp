/*
 * Checks the member information sheet from template to printer. membersheet::rows() gives the rows
 * with their memo and source names, and membersheet::page() gives the blank page template.
 * fillMemberSheet writes the text of the window's controls into that page's memos, plus a
 * timestamp footer. The print and preview dialogs read the members window, whether they are opened
 * over it or built without an owner, and hand the filled page to TestEnv's recorded printer. Tests
 * use either StandIn, a bare window with one control per source name, or a real TfrmIscritti
 * filled by fillMembersWindow. They compare the page text memo by memo.
 */
#include "members/frmanteprimaiscritto.h"
#include "members/frmiscritti.h"
#include "members/frmstampaiscritto.h"
#include "members/membersheet.h"
#include "platform/reportrender.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "testenv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The member information sheet: the values come from the members window's
// controls as they are on screen, trimmed and joined as the sheet says; the
// print and preview dialogs send that page to the printer or the preview.
class TestMemberSheet : public QObject {
    Q_OBJECT

private slots:
    void templateHasEveryMemo();
    void longTextsPrintLikeTheOtherRows();
    void joinedValues_data();
    void joinedValues();
    void fillsEveryRowFromItsControl();
    void controlsOfOwnedDialogsAreNotRead();
    void realWindowHasEverySource();
    void printSendsTheFilledSheet();
    void previewShowsTheSameSheet();
    void cancelPrintsNothing();
    void startupInstanceIsTheSource();
#ifdef TRIVANTA_SHOTS
    void shots();
#endif
};

namespace {

// A window with a line edit for every source and combo edits for the two
// provinces, as the members window has them.
struct StandIn {
    // Parent of every created control, so the controls are deleted with it and travel with it when
    // it is passed to fillMemberSheet.
    QWidget window;
    // Maps each source name to its control; a name shared by several rows still gets a single
    // control.
    QHash<QString, QWidget *> controls;
    StandIn() {
        // Walks every row's sources; the contains check skips names already met, so each distinct
        // source gets exactly one widget.
        for (const sheet::Row &r : membersheet::rows()) {
            for (const QString &s : r.sources) {
                if (controls.contains(s))
                    continue;
                QWidget *c;
                // Province sources become editable combo boxes, as in the members window, so set
                // has to go through setEditText for them.
                if (s.startsWith(QLatin1String("txtProv"))) {
                    auto *combo = new QComboBox(&window);
                    combo->setEditable(true);
                    c = combo;
                } else {
                    c = new QLineEdit(&window);
                }
                // The object name must equal the source name, since that name is all that links
                // the control to its row.
                c->setObjectName(s);
                controls.insert(s, c);
            }
        }
    }
    void set(const QString &name, const QString &text) {
        QWidget *c = controls.value(name);
        // An unknown name fails the test with the name as the message; QVERIFY2 returns from set
        // only, and the caller runs on.
        QVERIFY2(c, qPrintable(name));
        // Every control that is not a line edit was built as a combo in the constructor, so the
        // cast in the else branch holds for names made there.
        if (auto *e = qobject_cast<QLineEdit *>(c))
            e->setText(text);
        else
            qobject_cast<QComboBox *>(c)->setEditText(text);
    }
};

// Fixed fill time; its 7 seconds appear in the footer as 10:30:07 when a test fills with it.
const QDateTime moment(QDate(2015, 6, 15), QTime(10, 30, 7));

// Memo names in row order; templateHasEveryMemo relies on that order to check that the rows go
// down the page.
QStringList memoNames() {
    QStringList names;
    for (const sheet::Row &r : membersheet::rows())
        names << r.memo;
    return names;
}

// Sets the controls verifyFilledFromWindow checks, plus weight and height; the name has blanks at
// both ends so trimming shows, and every other control, txtNote included, stays empty.
void fillMembersWindow(TfrmIscritti &w) {
    w.txtTesserato->setText("  Rossi Mario ");
    w.txtComuneNasc->setText("Roma");
    w.txtProvNasc->setEditText("RM");
    w.txtCapRes->setText("20100");
    w.txtComuneRes->setText("Milano");
    w.txtProvRes->setEditText("MI");
    w.txtTelCel->setText("333 1234567");
    w.txtPeso->setText("70");
    w.txtStatura->setText("175");
    w.txtImc->setText("22,86");
    w.txtDieta->setText(QStringLiteral("Ipocalorica, senza glutine; più verdura"));
}

// Expected sheet after fillMembersWindow: the name trimmed, birth place as comune and province,
// residence as postcode, comune and province, and txtNote empty. The footer time is 10:30:00, so a
// caller must fill with that moment, or the time the dialogs read must give it.
void verifyFilledFromWindow(const report::Page &page) {
    QCOMPARE(page.textOf("txtTesserato"), QStringLiteral("Rossi Mario"));
    QCOMPARE(page.textOf("txtComuneNasc"), QStringLiteral("Roma RM"));
    QCOMPARE(page.textOf("txtComuneRes"), QStringLiteral("20100 Milano MI"));
    QCOMPARE(page.textOf("txtTelCel"), QStringLiteral("333 1234567"));
    QCOMPARE(page.textOf("txtImc"), QStringLiteral("22,86"));
    QCOMPARE(page.textOf("txtDieta"), QStringLiteral("Ipocalorica, senza glutine; più verdura"));
    QCOMPARE(page.textOf("txtNote"), QString());
    QCOMPARE(page.textOf("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015 alle ore 10:30:00"));
    QVERIFY(page.unknownNames().isEmpty());
}

// Runs `dialog` through the modal seam, pressing the action button.
template <class Dialog>
void pressAction(TestEnv &env, QWidget *owner, QString *caption = nullptr) {
    // The handler rejects any dialog of another type; for the expected type it records the caption
    // first, then presses the print button and returns the result that press left.
    env.onModal([caption](QDialog *d) {
        auto *sheet = qobject_cast<Dialog *>(d);
        if (!sheet)
            return int(QDialog::Rejected);
        if (caption)
            *caption = sheet->windowTitle() + " | " + sheet->lblTitolo->text() + " | " + sheet->btnStampa->text();
        sheet->btnStampaClick();
        return sheet->result();
    });
    // Open must report Accepted, so pressing the action button has to close the dialog as
    // accepted.
    QCOMPARE(Dialog::Open(owner), int(QDialog::Accepted));
}

}  // namespace

void TestMemberSheet::templateHasEveryMemo() {
    const report::Page page = membersheet::page();
    QCOMPARE(page.pageSize.id(), QPageSize::A4);
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));
    QCOMPARE(page.textOf("titArcataSup"), QStringLiteral("SCHEDA INFORMATIVA ISCRITTO"));
    QCOMPARE(page.textOf("txtCalce"), QStringLiteral("Data e ora stampa"));
    // 43 rows and 43 distinct memo names, so no two rows write the same memo.
    QCOMPARE(membersheet::rows().size(), 43);
    const QStringList memos = memoNames();
    QCOMPARE(QSet<QString>(memos.begin(), memos.end()).size(), 43);

    // Every object lies inside the printable area and the rows do not
    // overlap one another or the footer.
    const QSizeF paper = page.paperSize();
    // With 10 mm margins on each side, the printable area is the paper less 20 mm in each
    // direction; rects are taken from an origin at the top-left margin.
    const QRectF printable(0, 0, paper.width() - 20, paper.height() - 20);
    qreal lastBottom = 0;
    // Rows are visited in row order, so each must start at or below where the previous one ended.
    for (const QString &memo : memoNames()) {
        const report::Text *t = page.text(memo);
        QVERIFY2(t, qPrintable(memo));
        QVERIFY2(printable.contains(t->rect), qPrintable(memo));
        QVERIFY2(t->rect.top() >= lastBottom, qPrintable(memo));
        lastBottom = t->rect.bottom();
    }
    QVERIFY(lastBottom <= page.text("txtCalce")->rect.top());
    QVERIFY(printable.contains(page.text("txtCalce")->rect));
}

// The 250-character fields print in the same font and alignment as every
// other row, wrapped in a row tall enough for three lines of it.
void TestMemberSheet::longTextsPrintLikeTheOtherRows() {
    const report::Page page = membersheet::page();
    const report::Text *name = page.text("txtTesserato");
    QVERIFY(name);
    const QStringList wide{"txtDocumento", "txtPagamenti",       "txtNote", "txtPatologie", "txtMedico",
                           "txtTerapie",   "txtRaccomandazioni", "txtDieta"};
    // Height of one line in millimetres: point size times 1.2 line spacing, converted at 25.4 mm
    // per 72 points. A 10-point font gives a 12 pt line, about 4.23 mm, so a wide row would need
    // at least 12.7 mm.
    const qreal lineMm = name->font.pointSize * 1.2 * 25.4 / 72;
    for (const sheet::Row &row : membersheet::rows()) {
        const report::Text *t = page.text(row.memo);
        QVERIFY2(t, qPrintable(row.memo));
        QCOMPARE(t->font.family, name->font.family);
        QCOMPARE(t->font.pointSize, name->font.pointSize);
        QCOMPARE(t->align, name->align);
        // Tall rows wrap at the row's size; the others keep one line and
        // only a value too long for it is drawn smaller.
        QVERIFY2(t->wordWrap, qPrintable(row.memo));
        // shrinkToFit is off for exactly the eight wide rows and on for every other row.
        QCOMPARE(t->shrinkToFit, !wide.contains(row.memo));
        if (wide.contains(row.memo))
            QVERIFY2(t->rect.height() >= 3 * lineMm, qPrintable(row.memo));
    }
}

void TestMemberSheet::joinedValues_data() {
    QTest::addColumn<QString>("cap");
    QTest::addColumn<QString>("comune");
    QTest::addColumn<QString>("prov");
    QTest::addColumn<QString>("residence");
    QTest::addColumn<QString>("birth");

    QTest::newRow("all given") << "20100"
                               << "Milano"
                               << "MI"
                               << "20100 Milano MI"
                               << "Milano MI";
    // Each part is trimmed before joining, so the blanks around it vanish while the single
    // separators stay.
    QTest::newRow("parts trimmed") << " 20100 "
                                   << "  Milano"
                                   << "MI "
                                   << "20100 Milano MI"
                                   << "Milano MI";
    // Empty parts keep their separators: with no province the residence ends in a blank, and with
    // everything empty residence is two blanks and birth one.
    QTest::newRow("no province") << "20100"
                                 << "Milano"
                                 << ""
                                 << "20100 Milano "
                                 << "Milano ";
    QTest::newRow("no postcode") << ""
                                 << "Milano"
                                 << "MI"
                                 << " Milano MI"
                                 << "Milano MI";
    QTest::newRow("nothing") << ""
                             << ""
                             << ""
                             << "  "
                             << " ";
}

void TestMemberSheet::joinedValues() {
    QFETCH(QString, cap);
    QFETCH(QString, comune);
    QFETCH(QString, prov);
    QFETCH(QString, residence);
    QFETCH(QString, birth);

    StandIn w;
    w.set("txtCapRes", cap);
    w.set("txtComuneRes", comune);
    w.set("txtProvRes", prov);
    // The birth controls get the same comune and province, so one row checks both joins.
    w.set("txtComuneNasc", comune);
    w.set("txtProvNasc", prov);
    report::Page page = membersheet::page();
    // The page is filled in place; the moment only affects the footer.
    fillMemberSheet(page, w.window, moment);
    QCOMPARE(page.textOf("txtComuneRes"), residence);
    QCOMPARE(page.textOf("txtComuneNasc"), birth);
}

void TestMemberSheet::fillsEveryRowFromItsControl() {
    StandIn w;
    for (auto it = w.controls.cbegin(); it != w.controls.cend(); ++it)
        w.set(it.key(), "  " + it.key().mid(3) + " ");
    report::Page page = membersheet::page();
    fillMemberSheet(page, w.window, moment);

    for (const sheet::Row &r : membersheet::rows()) {
        QStringList parts;
        for (const QString &s : r.sources)
            parts << s.mid(3);
        // A row with several sources expects their trimmed values joined by single spaces, in the
        // order the row lists them.
        QCOMPARE(page.textOf(r.memo), parts.join(' '));
    }
    QCOMPARE(page.textOf("txtTelCel"), QStringLiteral("TelCel"));
    QCOMPARE(page.textOf("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015 alle ore 10:30:07"));
    QVERIFY(page.unknownNames().isEmpty());
}

void TestMemberSheet::controlsOfOwnedDialogsAreNotRead() {
    StandIn w;
    w.set("txtImc", "22,86");
    // A dialog owned by the window with a field of the same name.
    QDialog owned(&w.window);
    // The owned dialog is a child of the window, so its line edit sits in the window's object
    // tree. The fill must still take 22,86 from the window's own control and not 99.
    auto *other = new QLineEdit(&owned);
    other->setObjectName("txtImc");
    other->setText("99");
    report::Page page = membersheet::page();
    fillMemberSheet(page, w.window, moment);
    QCOMPARE(page.textOf("txtImc"), QStringLiteral("22,86"));
}

void TestMemberSheet::realWindowHasEverySource() {
    TestEnv env;
    TfrmIscritti w;
    // missingControls lists row sources that have no control of that name in the window; an empty
    // list means the real window has them all.
    QCOMPARE(sheet::missingControls(&w, membersheet::rows()), QStringList());
    fillMembersWindow(w);
    report::Page page = membersheet::page();
    // No seconds here, which matches the 10:30:00 footer that verifyFilledFromWindow expects.
    fillMemberSheet(page, w, QDateTime(QDate(2015, 6, 15), QTime(10, 30)));
    verifyFilledFromWindow(page);
}

void TestMemberSheet::printSendsTheFilledSheet() {
    TestEnv env;
    TfrmIscritti w;
    fillMembersWindow(w);  // never saved: what is on screen is printed
    QString caption;
    pressAction<TfrmStampaIscritto>(env, &w, &caption);
    // The caption joins window title, label and button text with " | "; the title begins with a
    // blank.
    QCOMPARE(caption, QStringLiteral(" Stampa scheda Iscritto | Stampa scheda corrente | Stampa"));
    QCOMPARE(env.printer.jobs.size(), size_t(1));
    const auto &job = env.printer.last();
    QCOMPARE(job.kind, printing::Recorder::Kind::Print);
    // The job goes through the printer dialog, for one copy of a one-page sheet.
    QVERIFY(job.showDialog);
    QCOMPARE(job.copies, 1);
    QCOMPARE(job.pages.size(), 1);
    verifyFilledFromWindow(job.page);
}

void TestMemberSheet::previewShowsTheSameSheet() {
    TestEnv env;
    TfrmIscritti w;
    fillMembersWindow(w);
    QString caption;
    pressAction<TfrmAnteprimaIscritto>(env, &w, &caption);
    QCOMPARE(caption, QStringLiteral(" Anteprima di stampa scheda Iscritto | Anteprima di stampa | Mostra anteprima"));
    QCOMPARE(env.printer.jobs.size(), size_t(1));
    QCOMPARE(env.printer.last().kind, printing::Recorder::Kind::Preview);
    verifyFilledFromWindow(env.printer.last().page);
}

void TestMemberSheet::cancelPrintsNothing() {
    TestEnv env;
    TfrmIscritti w;
    fillMembersWindow(w);
    // Pass 0 opens the print dialog and pass 1 the preview; the handler cancels through the shared
    // SheetDialog type and returns the result the cancel left.
    for (int preview = 0; preview < 2; ++preview) {
        env.onModal([](QDialog *d) {
            if (auto *sheet = qobject_cast<SheetDialog *>(d))
                sheet->btnAnnullaClick();
            return d->result();
        });
        const int result = preview ? TfrmAnteprimaIscritto::Open(&w) : TfrmStampaIscritto::Open(&w);
        QCOMPARE(result, int(QDialog::Rejected));
    }
    // Neither cancel may reach the recorder.
    QVERIFY(env.printer.jobs.empty());
}

void TestMemberSheet::startupInstanceIsTheSource() {
    TestEnv env;
    // The members window is created through the registry so that windows::get returns it; the
    // owner-less dialog below prints the values set on that instance.
    windows::createAll({{"TfrmIscritti", [] { return static_cast<QWidget *>(new TfrmIscritti); }}});
    auto *w = windows::get<TfrmIscritti>();
    QVERIFY(w);
    fillMembersWindow(*w);
    TfrmStampaIscritto d;  // the start-up instance of the dialog has no owner
    // Pressing print directly, without Open, still sends the registered window's values.
    d.btnStampaClick();
    QCOMPARE(env.printer.jobs.size(), size_t(1));
    verifyFilledFromWindow(env.printer.last().page);
    // Registry windows are destroyed here, because this class has no cleanup slot to do it.
    windows::destroyAll();
}

#ifdef TRIVANTA_SHOTS
// Fills the remaining fields with long values, such as 250 W characters and repeated sentences, so
// wrapping and shrinking can be judged by eye. It then writes a PDF of the sheet and a picture of
// each dialog.
void TestMemberSheet::shots() {
    SHOTS_OR_SKIP(folder);
    TestEnv env;
    TfrmIscritti w;
    fillMembersWindow(w);
    w.txtAttivita->setText("Sala pesi e corsi di nuoto");
    w.txtNumTessera->setText("2015/0042");
    w.txtDataRil->setText("15/06/2015");
    w.txtDataScade->setText("14/06/2016");
    w.txtDataNasc->setText("10/12/1985");
    w.txtSesso->setText("M");
    w.txtIndirizzoRes->setText("Via Giuseppe Garibaldi 112");
    w.txtDocumento->setText(QString("Carta d'identità n. AX1234567 rilasciata dal Comune di Milano il 03/02/2012, "
                                    "valida fino al 10/12/2022; ")
                                .repeated(2));
    w.txtEmail->setText("mario.rossi@example.com");
    w.txtCodFisc->setText("RSSMRA85T10A562S");
    w.txtNote->setText(QString("W").repeated(250));
    w.txtPatologie->setText(QString("Lieve asma da sforzo ").repeated(12));
    w.txtGruppo->setText("0 Rh+");

    report::Page page = membersheet::page();
    fillMemberSheet(page, w, sysclock::now());
    QVERIFY(printing::exportPdf(page, folder + "/scheda_iscritto.pdf"));

    // Each dialog is built without an owner, pictured under its object name and deleted right
    // after.
    for (SheetDialog *d : std::initializer_list<SheetDialog *>{new TfrmStampaIscritto, new TfrmAnteprimaIscritto}) {
        QVERIFY(shots::save(d, d->objectName()));
        delete d;
    }
}
#endif

QTEST_MAIN(TestMemberSheet)
#include "tst_membersheet.moc"
