#include "printer.h"

#include "environment.h"
#include "modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>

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

QRect previewGeometry(const QRect &available) {
    // Room for the window frame and title bar around the client area.
    const QMargins frame(8, 32, 8, 8);
    const QRect room = available.marginsRemoved(frame);
    QRect r(QPoint(0, 0), QSize(1000, 760).boundedTo(room.size()));
    r.moveCenter(room.center());
    return r;
}

QString pdfFileName(const QString &title) {
    // Characters some file system refuses (and control characters) become
    // spaces; runs of spaces become one; a name may not end with a dot.
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral(" "));
    name = name.simplified();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Stampa");
    return name + QStringLiteral(".pdf");
}

QString fallbackPdfPath(const report::Page &page) { return progdir::file(pdfFileName(jobTitle(page))); }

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
    // Without a printer the dialog can only write a PDF: it offers one in
    // the program folder, named after the whole title.
    if (options.showDialog && QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(fallbackPdfPath(page));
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
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        dialog.setGeometry(previewGeometry(screen->availableGeometry()));
    else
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
