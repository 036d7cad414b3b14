#include "printer.h"

#include "environment.h"
#include "modal.h"
#include "modules.h"
#include "printdevice.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <memory>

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

// The job as the print module takes it: the report drawn by the program,
// its dialogs run through the modal seam.
printdevice::Job deviceJob(const report::Page &page) {
    return {jobTitle(page), page.pageSize, page.orientation,
            [&page](QPagedPaintDevice *device) { return report::render(page, device); }, modal::exec};
}

// The print module's device, loaded with the first print or preview; null,
// with a warning, when the module cannot be loaded.
std::unique_ptr<printdevice::Device> device(const report::Page &page) {
    if (const auto entry = modules::resolve<printdevice::Entry>(printdevice::kModule, printdevice::kEntry))
        return std::unique_ptr<printdevice::Device>(entry());
    qWarning("Printing unavailable: \"%s\" was neither printed nor shown", qPrintable(jobTitle(page)));
    return nullptr;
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
    const std::unique_ptr<printdevice::Device> printer = device(page);
    if (!printer)
        return false;
    // Without a printer the dialog can only write a PDF: it offers one in
    // the program folder, named after the whole title.
    return printer->print(deviceJob(page),
                          {options.copies, options.showDialog, options.jobPerCopy, fallbackPdfPath(page)}, parent);
}

void DeviceSink::preview(const report::Page &page, QWidget *parent) {
    const std::unique_ptr<printdevice::Device> printer = device(page);
    if (!printer)
        return;
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    printer->preview(deviceJob(page),
                     {page.title.isEmpty() ? QStringLiteral("Anteprima di stampa") : page.title,
                      screen ? previewGeometry(screen->availableGeometry()) : QRect()},
                     parent);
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
