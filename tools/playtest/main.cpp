#include "engine/host/Application.h"
#include "tools/playtest/Playtest.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    PlaytestOptions options;
    int exitCode = 0;
    if (!ParsePlaytestOptions(argc, argv, options, exitCode)) return exitCode;
    std::string error;
    auto playtest = Playtest::Start(options, argv[0], &error);
    if (!playtest) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    // A signal ends the read of the next command, and the game quits as at the end of input.
    Application::CatchQuitSignals();
    playtest->Serve(std::cin, std::cout);
    return 0;
}
