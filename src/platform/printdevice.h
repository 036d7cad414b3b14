#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// The real printer, print dialog and preview window behind
// printing::DeviceSink. Their Qt PrintSupport code is the module
// "trivanta_print" (platform/print/), loaded with the first print or
// preview, so the start of the program does not load Qt PrintSupport. What
// the module needs of the program comes with each job.
namespace printdevice {

struct Job {
    // The document's name in the print queue.
    QString name;
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Draws the whole report onto the device, as a job of its own; false
    // when it could not.
    std::function<bool(QPagedPaintDevice *)> render;
    // Runs a dialog modally: the program's modal seam.
    std::function<int(QDialog *)> exec;
};

struct PrintOptions {
    int copies = 1;
    // false: straight to the default printer.
    bool showDialog = true;
    // The copies the dialog finally holds go out as one job each.
    bool jobPerCopy = false;
    // The PDF file the dialog offers when no printer is installed.
    QString fallbackPdf;
};

struct PreviewOptions {
    QString title;
    // The window's client area; empty: 1000 x 760 wherever it opens.
    QRect geometry;
};

class Device {
public:
    virtual ~Device() = default;
    // True when the report was sent; false when the dialog was cancelled or
    // no printer took it.
    virtual bool print(const Job &job, const PrintOptions &options, QWidget *parent) = 0;
    // The preview window, from which the user may print.
    virtual void preview(const Job &job, const PreviewOptions &options, QWidget *parent) = 0;
};

// The module and its entry point, a Device *() the caller owns.
inline constexpr const char *kModule = "trivanta_print";
inline constexpr const char *kEntry = "trivantaPrintDevice";
using Entry = Device *(*)();

}  // namespace printdevice
