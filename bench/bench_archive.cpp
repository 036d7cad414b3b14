// Archive passes over members files of 1 000, 10 000 and 50 000 records:
// the members export, the member search and the cards-to-renew list.
// Each benchmark reports its wall time per pass and, as the counter
// "x_floor", that time divided by the floor: one plain sequential read of
// the same file decoding every field. A pass near 1x costs little more than
// reading the file; the rest is its own work.
#include "archive/exportdialog.h"
#include "archive/recordfile.h"
#include "archive/records.h"
#include "archive/spreadsheet.h"
#include "members/frmexpanagrafica.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "memberdata.h"
#include "platform/environment.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;
using Pass = std::function<bool(const QString &membersFile)>;

QTemporaryDir &workDir() {
    static QTemporaryDir dir;
    return dir;
}

// The members file of `n` records, generated once per run, as
// "Iscritti.vlm" in a program folder of its own.
QString membersFile(int n) {
    static std::map<int, QString> files;
    auto it = files.find(n);
    if (it == files.end()) {
        const QString folder = workDir().filePath(QString::number(n));
        const QString path = folder + QStringLiteral("/Iscritti.vlm");
        if (!QDir().mkpath(folder) || !benchdata::writeMembers(path, n))
            return {};
        it = files.emplace(n, path).first;
    }
    return it->second;
}

// Windows find their files in the program folder.
void useFolderOf(const QString &membersFile) { progdir::setPath(QFileInfo(membersFile).absolutePath()); }

// ---- the floor -----------------------------------------------------------

bool readEveryField(const QString &path) {
    const rec::Layout &layout = rec::TSchedaIscritto::layout();
    rec::RecordFile file(path, layout);
    if (!file.open())
        return false;
    qsizetype chars = 0;
    const bool ok = file.scan(layout.all(), [&chars](int, const rec::Record &r) { chars += r.text(0).size(); });
    benchmark::DoNotOptimize(chars);
    return ok && file.close();
}

// Seconds per floor pass by file size, from the floor benchmark (or measured
// here when a filter left it out).
std::map<int, double> &floorSeconds() {
    static std::map<int, double> seconds;
    return seconds;
}

double floorFor(int n, const QString &path) {
    auto &known = floorSeconds();
    if (!known.count(n)) {
        int passes = 0;
        const auto start = Clock::now();
        do {
            readEveryField(path);
            ++passes;
        } while (Clock::now() - start < std::chrono::milliseconds(500));
        known[n] = std::chrono::duration<double>(Clock::now() - start).count() / passes;
    }
    return known[n];
}

// Times `pass` on the members file of state.range(0) records.
void run(benchmark::State &state, const Pass &pass, bool isFloor = false) {
    const int n = int(state.range(0));
    const QString path = membersFile(n);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the members file");
        return;
    }
    const double floor = isFloor ? 0 : floorFor(n, path);
    const auto start = Clock::now();
    for (auto _ : state)
        if (!pass(path)) {
            state.SkipWithError("the pass failed");
            return;
        }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    if (isFloor)
        floorSeconds()[n] = seconds;
    state.counters["x_floor"] = isFloor ? 1.0 : seconds / floor;
    state.SetItemsProcessed(state.iterations() * n);
}

void sizes(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// ---- members export ------------------------------------------------------

const ExportDialog::Config &membersExport() {
    static const ExportDialog::Config config = TfrmExpAnagrafica::exportConfig();
    return config;
}

QString exportPath() { return workDir().filePath(membersExport().fileName); }

std::optional<std::vector<spreadsheet::Row>> membersRows(const QString &path) {
    return ExportDialog::readRows(path, *membersExport().layout, membersExport().columns);
}

void BM_ReadFloor(benchmark::State &state) { run(state, readEveryField, true); }

// The whole export of the archive without its dialogs: the grid's rows from
// one pass over the file, then the spreadsheet file.
void BM_MembersExport(benchmark::State &state) {
    run(state, [](const QString &path) {
        const auto rows = membersRows(path);
        return rows && spreadsheet::save(exportPath(), membersExport().sheet(), *rows, 1);
    });
}

// The same split in two: building the grid's rows, and writing the file.
void BM_MembersExportRows(benchmark::State &state) {
    run(state, [](const QString &path) { return membersRows(path).has_value(); });
}

void BM_MembersExportWrite(benchmark::State &state) {
    const auto rows = membersRows(membersFile(int(state.range(0))));
    run(state, [&rows](const QString &) {
        return rows && spreadsheet::save(exportPath(), membersExport().sheet(), *rows, 1);
    });
}

// The floor goes first so the others find its figure.
BENCHMARK(BM_ReadFloor)->Apply(sizes);
BENCHMARK(BM_MembersExport)->Apply(sizes);
BENCHMARK(BM_MembersExportRows)->Apply(sizes);
BENCHMARK(BM_MembersExportWrite)->Apply(sizes);

// ---- result lists ----------------------------------------------------------
// The lists' own build, as their handlers run it: one pass, the lines, the
// sort, the list filled (widgets offscreen, the dialog made once).

void listBuild(benchmark::State &state, ResultListDialog &list) {
    std::size_t lines = 0;
    run(state, [&](const QString &path) {
        useFolderOf(path);
        const bool ok = list.build();
        lines = list.entries().size();
        return ok;
    });
    state.counters["lines"] = double(lines);
}

// The member search with no filter: every member not cancelled.
void BM_MemberSearchAll(benchmark::State &state) {
    TfrmTrovaAnagrafica search;
    listBuild(state, search);
}

// A typical search: part of a surname.
void BM_MemberSearchName(benchmark::State &state) {
    TfrmTrovaAnagrafica search;
    search.txtTesserato->setText(QStringLiteral("ross"));
    listBuild(state, search);
}

// The cards within their warning period or expired, on 15/06/2015.
void BM_CardsToRenew(benchmark::State &state) {
    TfrmSospesi list;
    listBuild(state, list);
}

BENCHMARK(BM_MemberSearchAll)->Apply(sizes);
BENCHMARK(BM_MemberSearchName)->Apply(sizes);
BENCHMARK(BM_CardsToRenew)->Apply(sizes);

// ---- further passes over the members file ----------------------------------
// A new pass is one function of (const QString &membersFile) -> bool that
// does what its handler does from the file's path on (useFolderOf(path)
// for windows that find the file themselves), registered with
// ->Apply(sizes) after the floor:
//   void BM_X(benchmark::State &state) { run(state, [](const QString &path) { ...; return ok; }); }
//   BENCHMARK(BM_X)->Apply(sizes);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing may wait for a click, and the cards to renew need a fixed today.
    msg::install(std::make_unique<msg::Recorder>());
    sysclock::setNow(QDateTime(QDate(2015, 6, 15), QTime(10, 30)));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
