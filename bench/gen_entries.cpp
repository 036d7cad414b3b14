#include "entrydata.h"
#include "generator.h"

// gen_entries COUNT PATH [SEED]: a year 2015 file.
int main(int argc, char **argv) {
    return benchdata::generatorMain(
        argc, argv, "gen_entries",
        [](const QString &path, int count, unsigned seed) { return benchdata::writeEntries(path, count, 2015, seed); },
        2015);
}
