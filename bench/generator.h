/*
 * Shared main routine for the generator tools. It reads COUNT, PATH and an optional SEED, calls
 * the writer and turns its result into an exit code: 2 for bad usage, 1 when writing fails, 0 on
 * success.
 */
#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace benchdata {

// The main routine of a generator tool: NAME COUNT PATH [SEED].
inline int generatorMain(int argc, char **argv, const char *name,
                         bool (*write)(const QString &path, int count, unsigned seed), unsigned defaultSeed) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = args.size() >= 3;
    // A count that is not a number clears ok, so it falls into the usage message just as a missing
    // path does.
    const int count = ok ? args[1].toInt(&ok) : 0;
    if (!ok || count < 0) {
        std::fprintf(stderr, "usage: %s COUNT PATH [SEED]\n", name);
        return 2;
    }
    // A seed that is not a number reads as 0.
    const unsigned seed = args.size() > 3 ? args[3].toUInt() : defaultSeed;
    if (!write(args[2], count, seed)) {
        std::fprintf(stderr, "%s: cannot write %s\n", name, qPrintable(args[2]));
        return 1;
    }
    return 0;
}

}  // namespace benchdata
