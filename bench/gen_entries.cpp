#include "entrydata.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// gen_entries COUNT PATH [YEAR [SEED]]
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = args.size() >= 3;
    const int count = ok ? args[1].toInt(&ok) : 0;
    const int year = ok && args.size() > 3 ? args[3].toInt(&ok) : 2015;
    if (!ok || count < 0 || year < 1 || year > 9999) {
        std::fprintf(stderr, "usage: gen_entries COUNT PATH [YEAR [SEED]]\n");
        return 2;
    }
    const unsigned seed = args.size() > 4 ? args[4].toUInt() : 2015;
    if (!benchdata::writeEntries(args[2], count, year, seed)) {
        std::fprintf(stderr, "gen_entries: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
