/*
 * Sets up the shared result-list dialog for contracts that are due or expired. It starts from the
 * common instructor-list setup, gives it its own name and titles, and keeps each record that isDue
 * accepts against a date taken when the dialog is shown. On recall it passes the chosen record and
 * its position to the loader registered under the instructors tag.
 */
#include "frmdarinnovare.h"

#include "archive/window/pickers.h"
#include "platform/modal.h"
#include "training/instructorlists.h"

TfrmDaRinnovare::TfrmDaRinnovare(QWidget *owner) : ResultListDialog(owner) {
    Config c = instructorlists::config();
    c.name = QStringLiteral("frmDaRinnovare");
    c.caption = QStringLiteral(" Riepilogo contratti in scadenza o scaduti");
    c.printTitle = QStringLiteral("Riepilogo contratti in scadenza o scaduti");
    c.kind = Kind::List;
    c.line = instructorlists::renewLine();
    c.accept = [this](const rec::View &r) { return instructorlists::isDue(r, m_today); };
    c.acceptOnlyReads = true;
    // The same load as the instructor search's "istruttori".
    c.recall = [](int position, const rec::Record &instructor) {
        // If nothing is registered under that tag, find yields nothing and the double-click has no
        // effect.
        if (const auto target = pickers::instructor().find(tags::istruttori))
            (*target)(position, instructor);
    };
    setupList(c);
}

void TfrmDaRinnovare::FormShow() {
    // Today once per build, not once per record.
    m_today = sysclock::today();
    ResultListDialog::FormShow();
}

int TfrmDaRinnovare::Open(QWidget *owner) {
    TfrmDaRinnovare dialog(owner);
    return modal::exec(&dialog);
}
