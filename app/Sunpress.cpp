#include "app/Sunpress.h"

#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"

#include <cstdio>
#include <random>

namespace {
int Fail(const std::string& message) {
    std::fprintf(stderr, "sunpress: %s\n", message.c_str());
    return 1;
}
} // namespace

int RunSunpress(int argc, char** argv) {
    // First of all, so that a quit signal at any moment ends the game as closing its window does.
    Application::CatchQuitSignals();
    LaunchOptions options;
    int exitCode = 0;
    if (!ParseLaunchOptions(argc, argv, options, exitCode)) return exitCode;

    std::string error;
    auto assets = FindAssets(argv[0], options.assets, &error);
    if (!assets) return Fail(error);

    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    auto host = Host::Open(window, &error);
    if (!host) return Fail("cannot open a window: " + error);

    std::random_device entropy;
    Random::Seed((static_cast<uint64_t>(entropy()) << 32) | entropy());
    Time::Reset();
    auto game = Game::Open({options.saveDir, *assets}, &error);
    if (!game) return Fail(error);
    // Whatever could stop the game has been said; the sound device may now log what it found.
    host->StartAudio();
    game->Begin();

    host->Run(game->GetScene());
    return 0;
}
