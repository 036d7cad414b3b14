#pragma once
#include "platform/report.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <functional>

// The small modal dialog in front of a one-record sheet: a title, a short
// explanation, "Annulla" and the action button, which fills the dialog's
// report from the area's window and prints it (with the print dialog) or
// shows it in the preview, then closes.
class SheetDialog : public QDialog {
    Q_OBJECT
public:
    enum class Output { Print, Preview };

    QFrame *shpContainer;
    QLabel *imgStampa;
    QLabel *lblTitolo;
    QLabel *lblInfo;
    QPushButton *btnAnnulla;
    QPushButton *btnStampa;
    // The report template, filled on each action.
    report::Page repDocumento;

    Output output() const { return m_output; }

public slots:
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    // Fills the report for the dialog's owner.
    using Filler = std::function<void(report::Page &, QWidget *owner)>;
    // `window`: the object name; `caption`: the window caption.
    SheetDialog(QWidget *owner, const QString &window, const QString &caption, Output output, report::Page page,
                Filler filler);

private:
    Output m_output;
    Filler m_filler;
};
