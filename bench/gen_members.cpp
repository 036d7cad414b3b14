#include "generator.h"
#include "memberdata.h"

// gen_members COUNT PATH [SEED]
int main(int argc, char **argv) {
    return benchdata::generatorMain(argc, argv, "gen_members", &benchdata::writeMembers, 2015);
}
