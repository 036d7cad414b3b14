/*
 * Holds the table of each window's pages and the steps that reach them from its opening page. of()
 * looks a window up by class name and falls back to a single "apertura" page. runStep() carries
 * out one step: it types into a QLineEdit, or clicks a QAbstractButton or ClickableLabel, found by
 * object name anywhere under the window.
 */
#include "windowpages.h"

#include "platform/eventhooks.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace windowpages {
namespace {
// This page is reached by typing 2015 into txtAnno and clicking btnApri. The chart windows and
// TfrmScadenzario share it.
const Page kYear = {QStringLiteral("archivio"), {QStringLiteral("txtAnno=2015"), QStringLiteral("btnApri")}};
}  // namespace

std::vector<Pages> table() {
    // Helpers for three recurring shapes. Charts open on "avvio" and add the year page. Sheets
    // reach each of their pages with one button. Documents reach righe02 with imgAvanti_A, and
    // righe03 with imgAvanti_A then imgAvanti_B.
    const auto chart = [](const char *window) { return Pages{window, {{QStringLiteral("avvio"), {}}, kYear}}; };
    const auto sheet = [](const char *window) {
        return Pages{window,
                     {{QStringLiteral("programma"), {QStringLiteral("btnProgramma")}},
                      {QStringLiteral("partecipanti"), {QStringLiteral("btnPartecipanti")}},
                      {QStringLiteral("attivita"), {QStringLiteral("btnAttivita")}}}};
    };
    const auto document = [](const char *window) {
        return Pages{window,
                     {{QStringLiteral("righe01"), {}},
                      {QStringLiteral("righe02"), {QStringLiteral("imgAvanti_A")}},
                      {QStringLiteral("righe03"), {QStringLiteral("imgAvanti_A"), QStringLiteral("imgAvanti_B")}}}};
    };
    // Each section gives its page name in lower case and a button named "btn" plus the section as
    // written. For example, "Corsi" gives page "corsi" and button "btnCorsi".
    std::vector<Page> members;
    for (const char *section :
         {"Anagrafica", "Antropometria", "Abbonamenti", "Ingressi", "Scadenze", "Corsi", "Allenamenti"})
        members.push_back({QString::fromLatin1(section).toLower(), {QStringLiteral("btn") + QLatin1String(section)}});
    return {
        {"TfrmAvvio", {{QStringLiteral("menu"), {}}}},
        {"TfrmIscritti", members},
        {"TfrmTessera", {{QStringLiteral("tessera"), {}}}},
        {"TfrmScadenzario", {{QStringLiteral("avvio"), {}}, kYear}},
        {"TfrmServizi", {{QStringLiteral("listino"), {}}}},
        document("TfrmRicevute"),
        chart("TfrmStatistiche"),
        document("TfrmPreventivi"),
        {"TfrmAbbonamenti", {{QStringLiteral("abbonamento"), {}}}},
        chart("TfrmStatAbbonamenti"),
        {"TfrmIngressi", {{QStringLiteral("ingresso"), {}}}},
        chart("TfrmStatIngressi"),
        {"TfrmIstruttori", {{QStringLiteral("istruttore"), {}}}},
        sheet("TfrmCorsi"),
        chart("TfrmStatCorsi"),
        sheet("TfrmAllenamenti"),
        chart("TfrmStatAllenamenti"),
    };
}

std::vector<Page> of(const QString &window) {
    // The table is rebuilt on every call, and the window is matched by class name.
    const std::vector<Pages> all = table();
    const auto listed =
        std::find_if(all.begin(), all.end(), [&](const Pages &p) { return window == QLatin1String(p.window); });
    return listed != all.end() ? listed->pages : std::vector<Page>{{QStringLiteral("apertura"), {}}};
}

bool runStep(QWidget *window, const QString &step) {
    // The test is eq > 0 rather than >= 0. A step beginning with "=" therefore has no field part
    // and is looked up as a control name.
    const qsizetype eq = step.indexOf(QLatin1Char('='));
    if (eq > 0) {
        auto *edit = window->findChild<QLineEdit *>(step.left(eq));
        if (!edit)
            return false;
        edit->setText(step.mid(eq + 1));
        return true;
    }
    if (auto *button = window->findChild<QAbstractButton *>(step)) {
        button->click();
        return true;
    }
    if (auto *picture = window->findChild<ClickableLabel *>(step)) {
        picture->click();
        return true;
    }
    return false;
}

}  // namespace windowpages
