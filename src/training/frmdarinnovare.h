#pragma once
#include "archive/lists/resultlistdialog.h"

#include "platform/environment.h"

#include <QDate>

// The instructors whose contract is within its warning days or has
// expired, in the order of their lines; a double-click loads the
// instructor into the instructors window.
class TfrmDaRinnovare : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget *owner = nullptr);

    // A new list owned by the caller, shown modally and destroyed.
    static int Open(QWidget *owner);

public slots:
    void FormShow() override;

private:
    QDate m_today = sysclock::today();
};
