/*
 * Hands the arguments to RunSunpress and returns its result as the exit code.
 */
#include "app/Sunpress.h"

int main(int argc, char** argv) { return RunSunpress(argc, argv); }
