/*
 * Instructor generator that uses the shared command-line main and a default seed of 2016.
 */
#include "generator.h"
#include "instructordata.h"

// gen_instructors COUNT PATH [SEED]
int main(int argc, char **argv) {
    return benchdata::generatorMain(argc, argv, "gen_instructors", &benchdata::writeInstructors, 2016);
}
