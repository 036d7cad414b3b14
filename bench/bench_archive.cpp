// Archive passes over members files of 1 000, 10 000 and 50 000 records:
// the members export, the member search, the cards-to-renew list and
// find-next; over deadlines files of as many records: the imminent scan of
// the start page, the lists, the search, the grids and the export; over
// instructors files: the searches, the contracts to renew and the export;
// over course and training-sheet files of 1 000 and 10 000 records: their
// searches, active lists and exports; and over a year of 10 000 and
// 100 000 gym entries: the entry search, the daily, monthly and annual
// grids and the year's export; over price lists of 10 000 and 50 000 cards:
// the search, the under-stock list and the export; over a year of 10 000
// and 50 000 receipts: the receipt search, the unpaid list, the export and
// the annual summary. Each pass reports, as the counter "x_read", its fastest run
// divided by the fastest raw sequential read of the same file (a read() loop
// with a 1 MiB buffer), the two taken in turn. A pass near 1x costs little
// more than reading the file; the rest is its own work. The counter stays
// flat across the three sizes when the cost per record does.
#include "archive/store/archivestore.h"
#include "archive/export/exportdialog.h"
#include "archive/store/records.h"
#include "billing/documentlists.h"
#include "billing/frmricevute.h"
#include "billing/receiptsummary.h"
#include "archive/export/spreadsheet.h"
#include "deadlinedata.h"
#include "deadlines/deadlinegrids.h"
#include "deadlines/deadlinelists.h"
#include "deadlines/deadlinerules.h"
#include "deadlines/frmscadenzario.h"
#include "members/frmexpanagrafica.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "archive/export/periodgrid.h"
#include "entrydata.h"
#include "instructordata.h"
#include "pricedata.h"
#include "billing/frmexpservizi.h"
#include "billing/frmsottoscorta.h"
#include "billing/frmtrovaservizi.h"
#include "receiptdata.h"
#include "app/windowtable.h"
#include "memberdata.h"
#include "minimalpasses.h"
#include "platform/windowregistry.h"
#include "sheetdata.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmtrovaingressi.h"
#include "subscriptions/ingressigrids.h"
#include "training/frmallenamenti.h"
#include "training/frmcorsi.h"
#include "training/sheetdialogs.h"
#include "platform/cp1252.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "training/frmdarinnovare.h"
#include "training/frmexpistruttori.h"
#include "training/frmtrovaistruttori.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Pass = std::function<bool(const QString &membersFile)>;

QTemporaryDir &workDir() {
    static QTemporaryDir dir;
    return dir;
}

using Writer = bool (*)(const QString &path, int count, unsigned seed);

// The data file `name` of `n` records, generated once per run in a program
// folder of its own for each size.
QString archiveFile(int n, const QString &name, Writer write, unsigned seed) {
    static std::map<std::pair<int, QString>, QString> files;
    auto it = files.find({n, name});
    if (it == files.end()) {
        const QString folder = workDir().filePath(QString::number(n));
        const QString path = folder + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder) || !write(path, n, seed))
            return {};
        it = files.emplace(std::pair{n, name}, path).first;
    }
    return it->second;
}

QString membersFile(int n) { return archiveFile(n, QStringLiteral("Iscritti.vlm"), &benchdata::writeMembers, 2015); }

QString instructorsFile(int n) {
    return archiveFile(n, QStringLiteral("Istruttori.vlm"), &benchdata::writeInstructors, 2016);
}

QString priceListFile(int n) {
    return archiveFile(n, QStringLiteral("Magazzino.vlm"), &benchdata::writePriceList, 2017);
}

// The deadlines file "2015.sca" of `n` records.
QString deadlinesFile(int n) {
    return archiveFile(
        n, QStringLiteral("2015.sca"),
        [](const QString &path, int count, unsigned) { return benchdata::writeDeadlines(path, count); }, 0);
}

enum class SheetFile { Courses, TrainingSheets };

// The year file of `n` courses or training sheets.
QString sheetFile(SheetFile kind, int n) {
    if (kind == SheetFile::Courses)
        return archiveFile(
            n, QStringLiteral("2015.cor"),
            [](const QString &path, int count, unsigned) { return benchdata::writeCourses(path, count); }, 0);
    return archiveFile(
        n, QStringLiteral("2015.all"),
        [](const QString &path, int count, unsigned) { return benchdata::writeTrainingSheets(path, count); }, 0);
}

// Windows find their files in the program folder.
void useFolderOf(const QString &membersFile) { progdir::setPath(QFileInfo(membersFile).absolutePath()); }

// ---- the floor -----------------------------------------------------------

// Every byte of the file through one 1 MiB buffer, nothing decoded.
bool rawRead(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    static std::vector<char> buffer(std::size_t(1) << 20);
    long long total = 0;
    ssize_t got;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
        total += got;
    benchmark::DoNotOptimize(total);
    ::close(fd);
    return got == 0;
}

// Seconds of one call.
template <class F>
double timed(F &&f, bool &ok) {
    const auto t0 = Clock::now();
    ok = f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Times `pass` on the members file of state.range(0) records. Each run of
// the pass follows a raw read of the same file, so both see the same
// machine; "x_read" is the fastest pass over the fastest raw read (the
// fastest of each is the least disturbed by other work on the machine).
using FileOf = std::function<QString(int records)>;
void run(benchmark::State &state, const Pass &pass, bool isFloor = false, const FileOf &fileOf = membersFile) {
    const int n = int(state.range(0));
    const QString path = fileOf(n);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    double floor = 1e9, best = 1e9;
    bool ok = true;
    for (auto _ : state) {
        if (!isFloor)
            floor = std::min(floor, timed([&] { return rawRead(path); }, ok));
        const double seconds = timed([&] { return pass(path); }, ok);
        if (!ok) {
            state.SkipWithError("the pass failed");
            return;
        }
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["x_read"] = isFloor ? 1.0 : best / floor;
    state.counters["best_ms"] = best * 1000;
    state.SetItemsProcessed(state.iterations() * n);
}

void sizes(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void BM_RawRead(benchmark::State &state) { run(state, rawRead, true); }
BENCHMARK(BM_RawRead)->Apply(sizes);

// ---- members export ------------------------------------------------------

QString exportPath() { return workDir().filePath(QStringLiteral("Iscritti.xls")); }

// The export as the window runs it, without its questions: the grid built
// from the file, then the spreadsheet file written from the grid (synced to
// the disk before it replaces the previous one).
bool exportTo(const ExportDialog::Config &config, const QString &path, const QString &target) {
    exportgrid::Table grid(*config.layout, config.columns);
    return grid.build(path, config.designRows) == exportgrid::Fill::Rows &&
           grid.write(target, grid.sheet(config.fileName, config.sheetName)) == spreadsheet::Outcome::Saved;
}

bool membersExportTo(const QString &path, const QString &target) {
    static const ExportDialog::Config config = TfrmExpAnagrafica::exportConfig();
    return exportTo(config, path, target);
}

void BM_MembersExport(benchmark::State &state) {
    run(state, [](const QString &path) { return membersExportTo(path, exportPath()); });
}
BENCHMARK(BM_MembersExport)->Apply(sizes);

// The same written to memory (/dev/shm, where the sync costs nothing): the
// export's own work, without the wait for the disk.
void BM_MembersExportNoDiskWait(benchmark::State &state) {
    static const QString target =
        QStringLiteral("/dev/shm/trivanta-bench-%1.xls").arg(QCoreApplication::applicationPid());
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    run(state, [](const QString &path) { return membersExportTo(path, target); });
    QFile::remove(target);
}
BENCHMARK(BM_MembersExportNoDiskWait)->Apply(sizes);

// ---- result lists ----------------------------------------------------------
// The lists' own build, as their handlers run it: one pass, the lines, the
// sort, the list filled (widgets offscreen). A search is made once and
// "Cerca" builds it; a list is made and built each time, as its button
// does.

// `open` points the program at the file first (a yearly archive opens it in
// its window, as the year menu does).
using OpenFile = std::function<void(const QString &path)>;
void listBuild(benchmark::State &state, ResultListDialog &list, const FileOf &fileOf = membersFile,
               const OpenFile &open = useFolderOf) {
    std::size_t lines = 0;
    run(
        state,
        [&](const QString &path) {
            open(path);
            const bool ok = list.build();
            lines = list.entries().size();
            return ok;
        },
        false, fileOf);
    state.counters["lines"] = double(lines);
}

// A list as its button opens it: the dialog made, then shown, which builds
// it (the lines kept for the counter), then closed.
template <class T>
void listOpened(benchmark::State &state, const FileOf &fileOf = membersFile, const OpenFile &open = useFolderOf) {
    std::size_t lines = 0;
    run(
        state,
        [&](const QString &path) {
            open(path);
            T list;
            list.FormShow();
            lines = list.entries().size();
            return lines > 0;
        },
        false, fileOf);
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
void BM_CardsToRenew(benchmark::State &state) { listOpened<TfrmSospesi>(state); }

BENCHMARK(BM_MemberSearchAll)->Apply(sizes);
BENCHMARK(BM_MemberSearchName)->Apply(sizes);
BENCHMARK(BM_CardsToRenew)->Apply(sizes);

// The member search with no filter over 50 000 and 200 000 members, in
// turn in each iteration: "x_50000" is the fastest at 200 000 over the
// fastest at 50 000 (4 for a cost per line that does not grow with the
// list), "x_read" the 200 000 against a raw read of their file, and
// "x_50000_read" the same growth of the raw reads (what the files alone
// add, whatever the pass does).
void BM_MemberSearchAllGrowth(benchmark::State &state) {
    const QString small = membersFile(50000), large = membersFile(200000);
    if (small.isEmpty() || large.isEmpty()) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    TfrmTrovaAnagrafica search;
    const auto pass = [&search](const QString &path) {
        useFolderOf(path);
        return search.build();
    };
    double floor = 1e9, floorSmall = 1e9, bestSmall = 1e9, best = 1e9;
    bool ok = true;
    for (auto _ : state) {
        floorSmall = std::min(floorSmall, timed([&] { return rawRead(small); }, ok));
        bestSmall = std::min(bestSmall, timed([&] { return pass(small); }, ok));
        floor = std::min(floor, timed([&] { return rawRead(large); }, ok));
        const double seconds = timed([&] { return pass(large); }, ok);
        if (!ok) {
            state.SkipWithError("the pass failed");
            return;
        }
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["x_50000"] = best / bestSmall;
    state.counters["x_50000_read"] = floor / floorSmall;
    state.counters["x_read"] = best / floor;
    state.counters["best_ms"] = best * 1000;
    state.counters["lines"] = double(search.entries().size());
}
BENCHMARK(BM_MemberSearchAllGrowth)->Unit(benchmark::kMillisecond)->UseManualTime();

// Find-next of a text no line holds, over the whole member search: one full
// turn of the list. Its time is what counts here (no file is read).
void BM_FindNextMiss(benchmark::State &state) {
    const QString path = membersFile(int(state.range(0)));
    useFolderOf(path);
    TfrmTrovaAnagrafica search;
    if (!search.build()) {
        state.SkipWithError("the search failed");
        return;
    }
    search.selectRow(0);
    search.txtTrova->setText(QStringLiteral("nessuno ha questo"));
    bool ok = true;
    double best = 1e9, first = -1;
    for (auto _ : state) {
        const double seconds = timed(
            [&] {
                search.btnTrovaClick();
                return true;
            },
            ok);
        // The first press also makes the lower-cased copy of the lines.
        if (first < 0)
            first = seconds;
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["best_ms"] = best * 1000;
    state.counters["first_ms"] = first * 1000;
    state.counters["lines"] = double(search.entries().size());
}
BENCHMARK(BM_FindNextMiss)->Apply(sizes);

// ---- deadlines ---------------------------------------------------------------
// Each pass as its handler runs it, on 15/06/2015 over the year 2015, the
// deadlines window made once and open on that year.

// The year is opened once per file, as the user does before pressing any
// of the window's buttons: opening it is no part of the passes.
TfrmScadenzario &deadlinesWindow(const QString &path) {
    // Kept to the end of the program, past the application object.
    static TfrmScadenzario *window = new TfrmScadenzario;
    static QString opened;
    if (opened != path) {
        opened = path;
        useFolderOf(path);
        window->txtAnno->setText(QStringLiteral("2015"));
        window->btnApriClick();
    }
    return *window;
}

void deadlinesRun(benchmark::State &state, const Pass &pass) { run(state, pass, false, &deadlinesFile); }

// The start page's warning.
void BM_DeadlinesImminentScan(benchmark::State &state) {
    deadlinesRun(state, [](const QString &path) {
        const deadlines::Scan scan = deadlines::scanImminent(path, QDate(2015, 6, 15));
        benchmark::DoNotOptimize(scan.imminent);
        return scan.ok;
    });
}

// One of the three flag lists (the payments to make: about two thirds),
// made and built as its button opens it.
void BM_DeadlinesToPay(benchmark::State &state) {
    std::size_t lines = 0;
    deadlinesRun(state, [&lines](const QString &path) {
        TfrmConfermati list(&deadlinesWindow(path));
        const bool ok = list.build();
        lines = list.entries().size();
        return ok;
    });
    state.counters["lines"] = double(lines);
}

// The search by part of a payer's name, as "Cerca" runs it in the open
// dialog.
void BM_DeadlinesSearchName(benchmark::State &state) {
    TfrmTrovaScadenzario search(&deadlinesWindow(deadlinesFile(int(state.range(0)))));
    search.txtPagatore->setText(QStringLiteral("ross"));
    deadlinesRun(state, [&search](const QString &path) {
        deadlinesWindow(path);
        return search.build();
    });
}

// The imminent grid: the rule on every record, then the sort by date and time.
void BM_DeadlinesImminentGrid(benchmark::State &state) {
    deadlinesRun(state, [](const QString &path) {
        TfrmExpImminenti grid(&deadlinesWindow(path));
        grid.FormShow();
        return grid.grid()->table().lastFill() == exportgrid::Fill::Rows;
    });
}

// The month grid of March, sorted, written to its spreadsheet.
void BM_DeadlinesMonthExport(benchmark::State &state) {
    deadlinesRun(state, [](const QString &path) {
        TfrmScadenzario &window = deadlinesWindow(path);
        window.calAppuntamenti->setSelectedDate(QDate(2015, 3, 15));
        TfrmExpMensili grid(&window);
        grid.FormShow();
        return grid.grid()->table().write(grid.exportPath(), grid.sheet()) == spreadsheet::Outcome::Saved;
    });
}

// The whole year written to "Scadenzario_e_Appuntamenti.xls".
void BM_DeadlinesExport(benchmark::State &state) {
    deadlinesRun(state, [](const QString &path) {
        TfrmExpScadenzario grid(&deadlinesWindow(path));
        grid.FormShow();
        return grid.grid()->table().write(grid.exportPath(), grid.sheet()) == spreadsheet::Outcome::Saved;
    });
}

BENCHMARK(BM_DeadlinesImminentScan)->Apply(sizes);
BENCHMARK(BM_DeadlinesToPay)->Apply(sizes);
BENCHMARK(BM_DeadlinesSearchName)->Apply(sizes);
BENCHMARK(BM_DeadlinesImminentGrid)->Apply(sizes);
BENCHMARK(BM_DeadlinesMonthExport)->Apply(sizes);
BENCHMARK(BM_DeadlinesExport)->Apply(sizes);

// ---- instructors ------------------------------------------------------------
// The same passes over instructors files of the same sizes, each against a
// raw read of its own file.

void BM_InstructorSearchAll(benchmark::State &state) {
    TfrmTrovaIstruttori search;
    listBuild(state, search, &instructorsFile);
}

void BM_InstructorSearchName(benchmark::State &state) {
    TfrmTrovaIstruttori search;
    search.txtCognome->setText(QStringLiteral("ross"));
    listBuild(state, search, &instructorsFile);
}

// The contracts within their warning days or expired, on 15/06/2015.
void BM_ContractsToRenew(benchmark::State &state) { listOpened<TfrmDaRinnovare>(state, &instructorsFile); }

void BM_InstructorsExport(benchmark::State &state) {
    static const ExportDialog::Config config = TfrmExpIstruttori::exportConfig();
    const QString target = workDir().filePath(QStringLiteral("Istruttori.xls"));
    run(
        state, [&](const QString &path) { return exportTo(config, path, target); }, false, &instructorsFile);
}

BENCHMARK(BM_InstructorSearchAll)->Apply(sizes);
BENCHMARK(BM_InstructorSearchName)->Apply(sizes);
BENCHMARK(BM_ContractsToRenew)->Apply(sizes);
BENCHMARK(BM_InstructorsExport)->Apply(sizes);

// ---- courses and training sheets ---------------------------------------------
// The year file opened in its window, as the year menu does; the dialogs
// read it from there.

void sheetSizes(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

FileOf filesOf(SheetFile kind) {
    return [kind](int n) { return sheetFile(kind, n); };
}

void openInWindow(SheetFile kind, const QString &path) {
    SheetWindow *w = sheetdialogs::window(kind == SheetFile::Courses ? sheetdialogs::Sheet::Corsi
                                                                     : sheetdialogs::Sheet::Allenamenti);
    if (w->filePath() != path)
        w->openYear(QStringLiteral("2015"), path);
}

void sheetListBuild(benchmark::State &state, SheetFile kind, ResultListDialog &list) {
    listBuild(state, list, filesOf(kind), [kind](const QString &path) { openInWindow(kind, path); });
}

template <class T>
void sheetListOpened(benchmark::State &state, SheetFile kind) {
    listOpened<T>(state, filesOf(kind), [kind](const QString &path) { openInWindow(kind, path); });
}

// An export window's grid built and written, from the file on.
void gridExport(benchmark::State &state, const ExportDialog::Config &config, const FileOf &fileOf) {
    const QString target = workDir().filePath(config.fileName);
    run(
        state,
        [&](const QString &path) {
            exportgrid::Table grid(*config.layout, config.columns);
            return grid.build(path, config.designRows) == exportgrid::Fill::Rows &&
                   grid.write(target, grid.sheet(config.fileName, config.sheetName)) == spreadsheet::Outcome::Saved;
        },
        false, fileOf);
}

void sheetExport(benchmark::State &state, SheetFile kind) {
    const auto sheet = kind == SheetFile::Courses ? sheetdialogs::Sheet::Corsi : sheetdialogs::Sheet::Allenamenti;
    gridExport(state, sheetdialogs::exportConfig(sheet), filesOf(kind));
}

void BM_CourseSearchAll(benchmark::State &state) {
    TfrmTrovaCorsi search;
    sheetListBuild(state, SheetFile::Courses, search);
}

// A participant's name looked for in the participants memo.
void BM_CourseSearchParticipant(benchmark::State &state) {
    TfrmTrovaCorsi search;
    search.txtFrequentatori->setText(QStringLiteral("verdi"));
    sheetListBuild(state, SheetFile::Courses, search);
}

// The courses still running on 15/06/2015.
void BM_CoursesActive(benchmark::State &state) { sheetListOpened<TfrmCorsiAttivi>(state, SheetFile::Courses); }

void BM_CoursesExport(benchmark::State &state) { sheetExport(state, SheetFile::Courses); }

void BM_TrainingSearchAll(benchmark::State &state) {
    TfrmTrovaAllenamenti search;
    sheetListBuild(state, SheetFile::TrainingSheets, search);
}

// An exercise looked for in the exercises memo.
void BM_TrainingSearchExercise(benchmark::State &state) {
    TfrmTrovaAllenamenti search;
    search.txtEsercizi->setText(QStringLiteral("trazioni"));
    sheetListBuild(state, SheetFile::TrainingSheets, search);
}

void BM_TrainingActive(benchmark::State &state) {
    sheetListOpened<TfrmAllenamentiAttivi>(state, SheetFile::TrainingSheets);
}

void BM_TrainingExport(benchmark::State &state) { sheetExport(state, SheetFile::TrainingSheets); }

BENCHMARK(BM_CourseSearchAll)->Apply(sheetSizes);
BENCHMARK(BM_CourseSearchParticipant)->Apply(sheetSizes);
BENCHMARK(BM_CoursesActive)->Apply(sheetSizes);
BENCHMARK(BM_CoursesExport)->Apply(sheetSizes);
BENCHMARK(BM_TrainingSearchAll)->Apply(sheetSizes);
BENCHMARK(BM_TrainingSearchExercise)->Apply(sheetSizes);
BENCHMARK(BM_TrainingActive)->Apply(sheetSizes);
BENCHMARK(BM_TrainingExport)->Apply(sheetSizes);

// ---- further passes over the members file ----------------------------------
// A new pass is one function of (const QString &membersFile) -> bool that
// does what its handler does from the file's path on (useFolderOf(path)
// for windows that find the file themselves), registered with
// ->Apply(sizes) after the floor:
//   void BM_X(benchmark::State &state) { run(state, [](const QString &path) { ...; return ok; }); }
//   BENCHMARK(BM_X)->Apply(sizes);

// ---- a year of gym entries ----------------------------------------------------

// The entries file "2015.ing" of `n` records.
QString entriesFile(int n) {
    return archiveFile(
        n, QStringLiteral("2015.ing"),
        [](const QString &path, int count, unsigned seed) { return benchdata::writeEntries(path, count, 2015, seed); },
        2015);
}

void entrySizes(benchmark::internal::Benchmark *b) {
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void BM_EntriesRawRead(benchmark::State &state) { run(state, rawRead, true, entriesFile); }
BENCHMARK(BM_EntriesRawRead)->Apply(entrySizes);

// The entry search as "Cerca" runs it, the entries window open on the file.
void entrySearch(benchmark::State &state, const char *criterion, const QString &text) {
    TfrmIngressi window;
    TfrmTrovaIngressi search(&window);
    if (criterion)
        search.findChild<QLineEdit *>(QLatin1String(criterion))->setText(text);
    std::size_t lines = 0;
    run(
        state,
        [&](const QString &path) {
            window.openYear(QStringLiteral("2015"), path);
            const bool ok = search.build();
            lines = search.entries().size();
            return ok;
        },
        false, entriesFile);
    state.counters["lines"] = double(lines);
}

void BM_EntrySearchAll(benchmark::State &state) { entrySearch(state, nullptr, {}); }
// A card number: a few hundred entries of one member, and the cards that
// contain its digits.
void BM_EntrySearchCard(benchmark::State &state) { entrySearch(state, "txtNumTessera", QStringLiteral("12")); }
BENCHMARK(BM_EntrySearchAll)->Apply(entrySizes);
BENCHMARK(BM_EntrySearchCard)->Apply(entrySizes);

// A period grid built as its window builds it (15 June, June, the year).
bool entryGrid(const QString &path, PeriodGrid::Mode mode, exportgrid::Table &grid) {
    const PeriodGrid::Setup setup = ingressigrids::setup(mode, nullptr);
    return grid.build(path, setup.config.designRows,
                      PeriodGrid::selection(mode, setup.dates, QStringLiteral("15"), QStringLiteral("giugno"),
                                            QStringLiteral("2015"))) == exportgrid::Fill::Rows;
}

void gridPass(benchmark::State &state, PeriodGrid::Mode mode) {
    const PeriodGrid::Setup setup = ingressigrids::setup(mode, nullptr);
    int rows = 0;
    run(
        state,
        [&](const QString &path) {
            exportgrid::Table grid(*setup.config.layout, setup.config.columns);
            const bool ok = entryGrid(path, mode, grid);
            rows = grid.rowCount();
            return ok;
        },
        false, entriesFile);
    state.counters["rows"] = rows;
}

void BM_EntriesDailyGrid(benchmark::State &state) { gridPass(state, PeriodGrid::Mode::Giornaliero); }
void BM_EntriesMonthlyGrid(benchmark::State &state) { gridPass(state, PeriodGrid::Mode::Mensile); }
void BM_EntriesAnnualGrid(benchmark::State &state) { gridPass(state, PeriodGrid::Mode::Annuale); }
BENCHMARK(BM_EntriesDailyGrid)->Apply(entrySizes);
BENCHMARK(BM_EntriesMonthlyGrid)->Apply(entrySizes);
BENCHMARK(BM_EntriesAnnualGrid)->Apply(entrySizes);

// The year's export without its questions: the grid, then the file.
bool entriesExportTo(const QString &path, const QString &target) {
    const PeriodGrid::Setup setup = ingressigrids::setup(PeriodGrid::Mode::Esportazione, nullptr);
    exportgrid::Table grid(*setup.config.layout, setup.config.columns);
    return entryGrid(path, PeriodGrid::Mode::Esportazione, grid) &&
           grid.write(target, grid.sheet(setup.config.fileName, setup.config.sheetName)) == spreadsheet::Outcome::Saved;
}

void BM_EntriesExport(benchmark::State &state) {
    run(
        state,
        [](const QString &path) {
            return entriesExportTo(path, workDir().filePath(QStringLiteral("Archivio_Ingressi.xls")));
        },
        false, entriesFile);
}
BENCHMARK(BM_EntriesExport)->Apply(entrySizes);

// The same written to memory: the export's own work without the disk wait.
void BM_EntriesExportNoDiskWait(benchmark::State &state) {
    static const QString target =
        QStringLiteral("/dev/shm/trivanta-bench-ing-%1.xls").arg(QCoreApplication::applicationPid());
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    run(
        state, [](const QString &path) { return entriesExportTo(path, target); }, false, entriesFile);
    QFile::remove(target);
}
BENCHMARK(BM_EntriesExportNoDiskWait)->Apply(entrySizes);

// ---- the entries against their minimal passes -----------------------------------
// The entry search with no criterion and the year's export write far more
// than they read (short records, long lines), so each is also measured
// against a hand-written pass that gives the same bytes from the same file
// (bench/minimalpasses.cpp): in every iteration the raw read, the minimal
// pass and the program's pass in turn; "x_minimal" is the program's fastest
// over the minimal pass's fastest, "x_read_minimal" the minimal pass over
// the raw read. The bytes of the two are compared once before timing.

void versusMinimal(benchmark::State &state, const Pass &program, const Pass &minimalPass, const Pass &same) {
    const QString path = entriesFile(int(state.range(0)));
    if (path.isEmpty() || !same(path)) {
        state.SkipWithError("the minimal pass does not give the program's bytes");
        return;
    }
    double floor = 1e9, bestMinimal = 1e9, best = 1e9;
    bool ok = true, okMinimal = true;
    for (auto _ : state) {
        floor = std::min(floor, timed([&] { return rawRead(path); }, ok));
        bestMinimal = std::min(bestMinimal, timed([&] { return minimalPass(path); }, okMinimal));
        const double seconds = timed([&] { return program(path); }, ok);
        if (!ok || !okMinimal) {
            state.SkipWithError("the pass failed");
            return;
        }
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["x_read"] = best / floor;
    state.counters["x_read_minimal"] = bestMinimal / floor;
    state.counters["x_minimal"] = best / bestMinimal;
    state.counters["best_ms"] = best * 1000;
}

void BM_EntrySearchAllVsMinimal(benchmark::State &state) {
    TfrmIngressi window;
    TfrmTrovaIngressi search(&window);
    const auto program = [&](const QString &path) {
        window.openYear(QStringLiteral("2015"), path);
        return search.build();
    };
    minimal::Lines lines;
    const auto minimalPass = [&](const QString &path) { return minimal::entrySearch(path, lines); };
    const auto same = [&](const QString &path) {
        if (!program(path) || !minimalPass(path) || lines.rows.size() != search.entries().size())
            return false;
        for (std::size_t i = 0; i < lines.rows.size(); ++i) {
            const auto [offset, length] = lines.rows[i];
            if (cp1252::encode(search.entries().text(i)) != QByteArrayView(lines.bytes.data() + offset, length))
                return false;
        }
        return true;
    };
    versusMinimal(state, program, minimalPass, same);
}
BENCHMARK(BM_EntrySearchAllVsMinimal)->Apply(entrySizes);

// The export's constant start and end, as the program writes them.
std::pair<std::string, std::string> entriesHeadAndTail() {
    const PeriodGrid::Setup setup = ingressigrids::setup(PeriodGrid::Mode::Esportazione, nullptr);
    exportgrid::Table grid(*setup.config.layout, setup.config.columns);
    const QByteArray empty = spreadsheet::document(grid.sheet(setup.config.fileName, setup.config.sheetName), {});
    const qsizetype cut = empty.lastIndexOf("</table>");
    return {empty.left(cut).toStdString(), empty.mid(cut).toStdString()};
}

void exportVersusMinimal(benchmark::State &state, const QString &folder) {
    const QString target =
        folder + QStringLiteral("/trivanta-bench-ing-%1.xls").arg(QCoreApplication::applicationPid());
    const QString minimalTarget =
        folder + QStringLiteral("/trivanta-bench-min-%1.xls").arg(QCoreApplication::applicationPid());
    const auto [head, tail] = entriesHeadAndTail();
    const auto program = [&](const QString &path) { return entriesExportTo(path, target); };
    const auto minimalPass = [&](const QString &path) {
        return minimal::entriesExport(path, minimalTarget, head, tail);
    };
    const auto same = [&](const QString &path) {
        QFile a(target), b(minimalTarget);
        return program(path) && minimalPass(path) && a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
               a.readAll() == b.readAll();
    };
    versusMinimal(state, program, minimalPass, same);
    QFile::remove(target);
    QFile::remove(minimalTarget);
}

void BM_EntriesExportVsMinimal(benchmark::State &state) { exportVersusMinimal(state, workDir().path()); }
BENCHMARK(BM_EntriesExportVsMinimal)->Apply(entrySizes);

// Both written to memory: the work of each without the wait for the disk.
void BM_EntriesExportNoDiskWaitVsMinimal(benchmark::State &state) {
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    exportVersusMinimal(state, QStringLiteral("/dev/shm"));
}
BENCHMARK(BM_EntriesExportNoDiskWaitVsMinimal)->Apply(entrySizes);

// ---- a year of receipts ---------------------------------------------------------
// The receipts window open on the year file, as the year menu leaves it;
// the dialogs read the file from there.

QString receiptsFile(int n) {
    return archiveFile(
        n, QStringLiteral("2015.ric"),
        [](const QString &path, int count, unsigned seed) { return benchdata::writeReceipts(path, count, 2015, seed); },
        2015);
}

void receiptSizes(benchmark::internal::Benchmark *b) {
    b->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void BM_ReceiptsRawRead(benchmark::State &state) { run(state, rawRead, true, receiptsFile); }
BENCHMARK(BM_ReceiptsRawRead)->Apply(receiptSizes);

void openReceipts(const QString &path) {
    auto *w = windows::get<TfrmRicevute>();
    if (w->filePath() != path)
        w->openYear(QStringLiteral("2015"), path);
}

void receiptList(benchmark::State &state, ResultListDialog &list) {
    listBuild(state, list, receiptsFile, openReceipts);
}

void BM_ReceiptSearchAll(benchmark::State &state) {
    TfrmTrovaRicevute search;
    receiptList(state, search);
}

void BM_ReceiptSearchCustomer(benchmark::State &state) {
    TfrmTrovaRicevute search;
    search.txtCliente->setText(QStringLiteral("rossi"));
    receiptList(state, search);
}

void BM_ReceiptsUnpaid(benchmark::State &state) { listOpened<TfrmSospese>(state, receiptsFile, openReceipts); }

void BM_ReceiptsExport(benchmark::State &state) {
    gridExport(state, documentlists::exportConfig(documentlists::Archive::Ricevute), receiptsFile);
}

// The sums of the annual summary alone, without its lines.
void BM_ReceiptsYearSums(benchmark::State &state) {
    run(
        state,
        [](const QString &path) {
            const auto s = receiptsummary::summarise(path, {receiptsummary::Period::Year, 1, QStringLiteral("2015")});
            return s && s->listed() > 0;
        },
        false, receiptsFile);
}

// "Salva" of a new receipt on a year of 10 000: plain (0); with its
// proposed number checked by a copy alone, the file as counted, so nothing
// more is read (1); and after another copy has saved, the file searched (2).
void BM_ReceiptAppend(benchmark::State &state) {
    const int mode = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2015.ric"));
    if (!QFile::copy(receiptsFile(10000), path)) {
        state.SkipWithError("no receipts file");
        return;
    }
    const rec::Layout &layout = rec::TSchedaDocumento::layout();
    ArchiveStore store(layout);
    store.setFile(path, QStringLiteral("2015"));
    rec::Record r(layout);
    r.set(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
    qint64 count = 10000;
    for (auto _ : state) {
        store.setPosition(std::nullopt);
        r.set(QStringLiteral("NumRic"), QString::number(1000000 + count));
        std::optional<ArchiveStore::Numbered> numbered;
        if (mode > 0)
            numbered = ArchiveStore::Numbered{layout.indexOf(QStringLiteral("NumRic")), mode == 1 ? count : count - 1,
                                              [](qint64 n) { return QString::number(n + 1); }};
        if (store.save(r, numbered) != ArchiveStore::Saved::Appended) {
            state.SkipWithError("save failed");
            break;
        }
        ++count;
    }
}
BENCHMARK(BM_ReceiptAppend)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ReceiptSearchAll)->Apply(receiptSizes);
BENCHMARK(BM_ReceiptSearchCustomer)->Apply(receiptSizes);
BENCHMARK(BM_ReceiptsUnpaid)->Apply(receiptSizes);
BENCHMARK(BM_ReceiptsExport)->Apply(receiptSizes);
BENCHMARK(BM_ReceiptsYearSums)->Apply(receiptSizes);

// ---- price list ---------------------------------------------------------------
// The search with no criterion and with one, the under-stock list and the
// export, each against a raw read of its own price list, at the sizes of
// the receipts.

void BM_PriceSearchAll(benchmark::State &state) {
    TfrmTrovaServizi search;
    listBuild(state, search, &priceListFile);
}

void BM_PriceSearchDescription(benchmark::State &state) {
    TfrmTrovaServizi search;
    search.txtDescrizione->setText(QStringLiteral("BORRACCIA"));
    listBuild(state, search, &priceListFile);
}

void BM_PriceUnderStock(benchmark::State &state) { listOpened<TfrmSottoscorta>(state, &priceListFile); }

void BM_PriceListExport(benchmark::State &state) {
    static const ExportDialog::Config config = TfrmExpServizi::exportConfig();
    const QString target = workDir().filePath(QStringLiteral("Magazzino.xls"));
    run(
        state, [&](const QString &path) { return exportTo(config, path, target); }, false, &priceListFile);
}

BENCHMARK(BM_PriceSearchAll)->Apply(receiptSizes);
BENCHMARK(BM_PriceSearchDescription)->Apply(receiptSizes);
BENCHMARK(BM_PriceUnderStock)->Apply(receiptSizes);
BENCHMARK(BM_PriceListExport)->Apply(receiptSizes);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing may wait for a click, and the cards to renew need a fixed today.
    msg::install(std::make_unique<msg::Recorder>());
    sysclock::setNow(QDateTime(QDate(2015, 6, 15), QTime(10, 30)));
    // The course and training-sheet dialogs read their window's year file.
    windows::install(app::windowTable());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows::destroyAll();
    return 0;
}
