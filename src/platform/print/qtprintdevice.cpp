// The print module: the printer, print dialog and preview window of Qt
// PrintSupport. Built as a module beside the executable
// (libtrivanta_print.so) and loaded with the first print or preview; it uses
// nothing of the program but the inline interface of platform/printdevice.h.
#include "platform/printdevice.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

using printdevice::Job;

// The printer set up for the report's paper; positions are taken from the
// paper's corner.
void prepare(QPrinter &printer, const Job &job) {
    printer.setDocName(job.name);
    printer.setFullPage(true);
    printer.setPageSize(job.pageSize);
    printer.setPageOrientation(job.orientation);
}

// The report fixes paper and orientation; the page-setup dialog is not
// offered at all.
void hidePaperActions(QPrintPreviewDialog &dialog) {
    const QStringList hidden{QCoreApplication::translate("QPrintPreviewDialog", "Page setup"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
                             QCoreApplication::translate("QPrintPreviewDialog", "Landscape")};
    for (QAction *a : dialog.findChildren<QAction *>()) {
        if (hidden.contains(a->text())) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    }
}

class QtPrintDevice : public printdevice::Device {
public:
    bool print(const Job &job, const printdevice::PrintOptions &options, QWidget *parent) override {
        QPrinter printer(QPrinter::HighResolution);
        prepare(printer, job);
        printer.setCopyCount(qMax(1, options.copies));
        // Without a printer the dialog can only write a PDF: it offers the
        // one the program names.
        if (options.showDialog && QPrinterInfo::availablePrinterNames().isEmpty())
            printer.setOutputFileName(options.fallbackPdf);
        if (options.showDialog) {
            QPrintDialog dialog(&printer, parent);
            if (job.exec(&dialog) != QDialog::Accepted)
                return false;
        } else if (!printer.isValid()) {
            return false;
        }
        const int jobs = options.jobPerCopy ? qMax(1, printer.copyCount()) : 1;
        if (options.jobPerCopy)
            printer.setCopyCount(1);
        // Each render begins and ends a job of its own.
        for (int i = 0; i < jobs; ++i) {
            if (!job.render(&printer) || printer.printerState() == QPrinter::Error)
                return false;
        }
        return true;
    }

    void preview(const Job &job, const printdevice::PreviewOptions &options, QWidget *parent) override {
        QPrinter printer(QPrinter::HighResolution);
        prepare(printer, job);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(options.title);
        if (options.geometry.isEmpty())
            dialog.resize(1000, 760);
        else
            dialog.setGeometry(options.geometry);
        hidePaperActions(dialog);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&job](QPrinter *target) { job.render(target); });
        job.exec(&dialog);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT printdevice::Device *trivantaPrintDevice() { return new QtPrintDevice; }
