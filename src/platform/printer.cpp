#include "printer.h"

#include "modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace printing {
namespace {

Sink *&current() {
    static Sink *sink = nullptr;
    return sink;
}

Sink &sink() {
    static DeviceSink real;
    return current() ? *current() : real;
}

QString jobTitle(const report::Page &page) { return page.title.isEmpty() ? page.name : page.title; }

// The printer set up for the report's paper; positions are taken from the
// paper's corner.
void prepare(QPrinter &printer, const report::Page &page) {
    printer.setDocName(jobTitle(page));
    printer.setFullPage(true);
    printer.setPageSize(page.pageSize);
    printer.setPageOrientation(page.orientation);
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

}  // namespace

Sink *install(Sink *s) {
    Sink *old = current();
    current() = s;
    return old;
}

bool print(const report::Page &page, QWidget *parent, const Options &options) {
    return sink().print(page, options, parent);
}

void preview(const report::Page &page, QWidget *parent) { sink().preview(page, parent); }

bool exportPdf(const report::Page &page, const QString &path, const report::PdfOptions &options) {
    return sink().pdf(page, path, options);
}

// ---------------------------------------------------------------------------

bool DeviceSink::print(const report::Page &page, const Options &options, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, page);
    printer.setCopyCount(qMax(1, options.copies));
    if (options.showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (modal::exec(&dialog) != QDialog::Accepted)
            return false;
    } else if (!printer.isValid()) {
        return false;
    }
    const int jobs = options.jobPerCopy ? qMax(1, printer.copyCount()) : 1;
    if (options.jobPerCopy)
        printer.setCopyCount(1);
    // Each render begins and ends a job of its own.
    for (int i = 0; i < jobs; ++i) {
        if (!report::render(page, &printer) || printer.printerState() == QPrinter::Error)
            return false;
    }
    return true;
}

void DeviceSink::preview(const report::Page &page, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, page);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(page.title.isEmpty() ? QStringLiteral("Anteprima di stampa") : page.title);
    dialog.resize(1000, 760);
    hidePaperActions(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter *target) { report::render(page, target); });
    modal::exec(&dialog);
}

bool DeviceSink::pdf(const report::Page &page, const QString &path, const report::PdfOptions &options) {
    return report::writePdf(page, path, options);
}

// ---------------------------------------------------------------------------

Recorder::Recorder() : m_previous(install(this)) {}

Recorder::~Recorder() { install(m_previous); }

Recorder::Job &Recorder::record(Kind kind, const report::Page &page) {
    Job job{kind, page.name, jobTitle(page), 1, true, false, {}, false, page, {}};
    if (renderDpi > 0) {
        for (int i = 0; i < page.pageCount(); ++i)
            job.pages << report::renderImage(page, i, renderDpi);
    }
    jobs.push_back(std::move(job));
    return jobs.back();
}

bool Recorder::print(const report::Page &page, const Options &options, QWidget *) {
    Job &job = record(Kind::Print, page);
    job.copies = options.copies;
    job.showDialog = options.showDialog;
    job.jobPerCopy = options.jobPerCopy;
    job.sent = acceptPrint || !options.showDialog;
    return job.sent;
}

void Recorder::preview(const report::Page &page, QWidget *) { record(Kind::Preview, page).sent = true; }

bool Recorder::pdf(const report::Page &page, const QString &path, const report::PdfOptions &options) {
    Job &job = record(Kind::Pdf, page);
    job.showDialog = false;
    job.path = path;
    if (!options.title.isEmpty())
        job.title = options.title;
    job.sent = writePdfFiles ? report::writePdf(page, path, options) : true;
    return job.sent;
}

}  // namespace printing
