// Peak memory of the members export window with its grid, over the program
// idle with a window on screen.
//
//   export_memory MEMBERS_FILE [--export]
//
// Shows a small window first and takes the peak resident size as the idle
// figure; then opens the export window on MEMBERS_FILE (the grid built as
// when the user opens it), paints it, scrolls the grid to its last row and
// back, and with --export also writes the spreadsheet file. Prints both
// peaks and their difference in MiB.
#include "members/frmexpanagrafica.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/opener.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>

#include <cstdio>
#include <sys/resource.h>

namespace {

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || !QFileInfo::exists(args[1])) {
        std::fprintf(stderr, "usage: export_memory MEMBERS_FILE [--export]\n");
        return 2;
    }
    const bool doExport = args.contains(QStringLiteral("--export"));
    progdir::setPath(QFileInfo(args[1]).absolutePath());
    auto *recorder = new msg::Recorder;
    msg::install(std::unique_ptr<msg::Sink>(recorder));
    OpenRecorder opened;

    // Idle: the program with a window of its own on screen.
    QDialog idle;
    idle.resize(400, 300);
    new QLabel(QStringLiteral("Trivanta 3.0"), &idle);
    idle.show();
    settle();
    const double idlePeak = peakMiB();

    {
        TfrmExpAnagrafica window;
        window.show();  // builds the grid
        settle();
        const int rows = window.grdRecords->model()->rowCount();
        window.grdRecords->scrollToBottom();
        settle();
        window.grdRecords->scrollToTop();
        settle();
        if (doExport) {
            recorder->answers = {true, false};
            window.cmdEsportaClick();
            settle();
        }
        std::printf("rows %d\n", rows);
        if (doExport)
            std::printf("messages: %s\n", qPrintable(recorder->log().join(QStringLiteral(" | "))));
    }
    const double windowPeak = peakMiB();
    std::printf("idle peak %.1f MiB, with the export window %.1f MiB: +%.1f MiB\n", idlePeak, windowPeak,
                windowPeak - idlePeak);
    return 0;
}
