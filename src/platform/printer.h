#pragma once
#include "report.h"
#include "reportrender.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

// Every print, preview and PDF export of the program goes through here. The
// program uses the real printer, preview window and PDF writer; tests put a
// printing::Recorder in place, which keeps each job and shows nothing.
namespace printing {

struct Options {
    // Copies of this job. A caller that sends one job per copy leaves it at 1.
    int copies = 1;
    // false: straight to the default printer, no print dialog.
    bool showDialog = true;
    // The copies the print dialog finally holds go out as that many jobs of
    // one copy each, rather than one job of several copies.
    bool jobPerCopy = false;
};

class Sink {
public:
    virtual ~Sink() = default;
    // True when the report was sent; false when the print dialog was
    // cancelled or no printer took it.
    virtual bool print(const report::Page &page, const Options &options, QWidget *parent) = 0;
    virtual void preview(const report::Page &page, QWidget *parent) = 0;
    virtual bool pdf(const report::Page &page, const QString &path, const report::PdfOptions &options) = 0;
};

// Puts a sink in place (not owned; nullptr: the real one) and returns the
// previous one.
Sink *install(Sink *sink);

bool print(const report::Page &page, QWidget *parent = nullptr, const Options &options = {});
// The preview window, modal through modal::exec; the user may print from it.
void preview(const report::Page &page, QWidget *parent = nullptr);
// No dialog, no question: the caller reports the outcome.
bool exportPdf(const report::Page &page, const QString &path, const report::PdfOptions &options = {});

// The preview window's place (its client area) inside the screen's
// available area: at most 1000 x 760, centred, its frame inside too.
QRect previewGeometry(const QRect &available);
// The PDF file offered when no printer is installed: in the program
// folder, named from the whole report title with only characters every
// file system takes.
QString pdfFileName(const QString &title);
QString fallbackPdfPath(const report::Page &page);

// The real printer, preview window and PDF writer.
class DeviceSink : public Sink {
public:
    bool print(const report::Page &page, const Options &options, QWidget *parent) override;
    void preview(const report::Page &page, QWidget *parent) override;
    bool pdf(const report::Page &page, const QString &path, const report::PdfOptions &options) override;
};

// Test double: installs itself for its lifetime and keeps every job.
class Recorder : public Sink {
public:
    enum class Kind { Print, Preview, Pdf };
    struct Job {
        Kind kind;
        QString name;  // the report's name
        QString title;
        int copies = 1;
        bool showDialog = true;
        bool jobPerCopy = false;
        QString path;         // PDF only
        bool sent = false;    // printed, shown or written
        report::Page page;    // the report as filled by the caller
        QList<QImage> pages;  // every page drawn at renderDpi (none when 0)

        QString text(const QString &name) const { return page.textOf(name); }
    };

    Recorder();
    ~Recorder() override;
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    bool print(const report::Page &page, const Options &options, QWidget *parent) override;
    void preview(const report::Page &page, QWidget *parent) override;
    bool pdf(const report::Page &page, const QString &path, const report::PdfOptions &options) override;

    std::vector<Job> jobs;
    // false: as if the user cancelled the print dialog.
    bool acceptPrint = true;
    // PDF jobs are written for real (no dialog is involved), so a test can
    // check the file and a failing path.
    bool writePdfFiles = true;
    int renderDpi = 48;

    const Job &last() const { return jobs.back(); }

private:
    Job &record(Kind kind, const report::Page &page);
    Sink *m_previous = nullptr;
};

}  // namespace printing
