#pragma once
#include "archive/lists/resultlistdialog.h"

#include "platform/environment.h"

#include <QDate>

// The member cards within their warning period or already expired, not
// cancelled, in the order of their lines; a double-click loads the member
// into the members window.
class TfrmSospesi : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *owner = nullptr);

    // A new list owned by the caller, shown modally and destroyed.
    static int Open(QWidget *owner);

    // Listed when expiry - warning days <= today and the card is not
    // cancelled. A record whose expiry is not a date or whose warning is
    // not a whole number is not listed.
    static bool isDue(const rec::View &member, const QDate &today);

public slots:
    void FormShow() override;

private:
    QDate m_today = sysclock::today();
};
