/*
 * Builds the modal list of member cards due for renewal on top of ResultListDialog. The
 * constructor starts from the shared member-list settings and adds a per-record filter and a
 * double-click action. FormShow fixes today's date before the list is built, and isDue judges each
 * record.
 */
#include "frmsospesi.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "members/memberlists.h"
#include "archive/window/pickers.h"
#include "platform/environment.h"
#include "platform/modal.h"

TfrmSospesi::TfrmSospesi(QWidget *owner) : ResultListDialog(owner) {

    Config c = memberlists::config();
    c.name = QStringLiteral("frmSospesi");
    c.caption = QStringLiteral(" Riepilogo tessere in attesa di rinnovo");
    c.printTitle = QStringLiteral("Riepilogo tessere in attesa di rinnovo");
    c.kind = Kind::List;
    // The filter reads m_today, so the single date taken in FormShow applies to every record of
    // one build.
    c.accept = [this](const rec::View &r) { return isDue(r, m_today); };
    c.acceptOnlyReads = true;
    // The same copy as the member picker's "iscritti".
    c.recall = [](int position, const rec::Record &member) {
        // When the member picker has no iscritti target, a double-click does nothing.
        if (const auto target = pickers::member().find(tags::iscritti))
            (*target)(position, member);
    };
    setupList(c);
}

void TfrmSospesi::FormShow() {
    // Today once per build, not once per record.
    m_today = sysclock::today();
    ResultListDialog::FormShow();
}

int TfrmSospesi::Open(QWidget *owner) {
    TfrmSospesi dialog(owner);
    return modal::exec(&dialog);
}

bool TfrmSospesi::isDue(const rec::View &member, const QDate &today) {
    using M = rec::TSchedaIscritto;
    if (!memberlists::isActive(member))
        return false;
    const QDate expiry = member.date(M::field("DataScade"));
    const std::optional<int> warning = member.whole(M::field("Preavviso"));
    if (!expiry.isValid() || !warning)
        return false;
    // For example, an expiry of 30 June with a warning of 10 is listed from 20 June on. A negative
    // warning moves the start after the expiry date.
    return expiry.addDays(-qint64(*warning)) <= today;
}
