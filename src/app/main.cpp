/*
 * Hands the command line to Velmora and returns its exit code.
 */
#include "app/velmora.h"

int main(int argc, char *argv[]) { return Velmora(argc, argv); }
