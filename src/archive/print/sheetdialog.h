#pragma once
#include "platform/modal.h"
#include "platform/report.h"
#include "platform/reportrender.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <functional>

// The small modal dialog in front of a one-record sheet: a title, a short
// explanation, "Annulla" and the action button, which fills the dialog's
// report from the area's window and prints it (with the print dialog) or
// shows it in the preview, then closes; or writes it as a PDF file of the
// program folder and offers to open it.
class SheetDialog : public QDialog {
    Q_OBJECT
public:
    enum class Output { Print, Preview, Pdf };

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

    // What the archive window's button does: a new dialog owned by the
    // window, shown modally and destroyed.
    template <class Dialog>
    static int open(QWidget *owner) {
        Dialog dialog(owner);
        return modal::exec(&dialog);
    }

    // The file a PDF dialog writes in the program folder, overwritten
    // without asking.
    void setPdfTarget(const QString &fileName, const report::PdfOptions &options = {});
    // The window a dialog fills its report from: its owner when the owner is
    // of `windowClass`, else that class's start-up instance.
    static const QWidget *sourceWindow(const QWidget *owner, const char *windowClass);

private:
    void writePdf();

    Output m_output;
    Filler m_filler;
    QString m_pdfFile;
    report::PdfOptions m_pdfOptions;
};
