#include "deadlinedata.h"
#include "generator.h"

#include <QDate>

// gen_deadlines COUNT PATH [SEED]: deadlines of this year, so the start page
// and the imminent grid find some.
int main(int argc, char **argv) {
    return benchdata::generatorMain(
        argc, argv, "gen_deadlines",
        [](const QString &path, int count, unsigned seed) {
            return benchdata::writeDeadlines(path, count, QDate::currentDate().year(), seed);
        },
        2015);
}
