#include "memberdata.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// gen_members COUNT PATH [SEED]
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = args.size() >= 3;
    const int count = ok ? args[1].toInt(&ok) : 0;
    if (!ok || count < 0) {
        std::fprintf(stderr, "usage: gen_members COUNT PATH [SEED]\n");
        return 2;
    }
    const unsigned seed = args.size() > 3 ? args[3].toUInt() : 2015;
    if (!benchdata::writeMembers(args[2], count, seed)) {
        std::fprintf(stderr, "gen_members: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
