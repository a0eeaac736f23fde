// The bench: the game's figures of speed and size, for the first map and for the fifth with everything built, as one
// report on standard output. Run by `make bench`; --quick runs each measure for a moment, to check the bench itself.
#include "tools/bench/Bench.h"

#include "tools/playtest/Playtest.h"

#include "app/LaunchOptions.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/platform/cheats/CheatManager.h"
#include "game/services/production/MapService.h"
#include "game/world/products/Product.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The fifth map is four moves on from the first.
constexpr int MapMoves = 4;
constexpr int WidestZoomSteps = 60;

struct Durations {
    double play = 900;      // the bot's play on the first map, through the tutorial
    double settle = 60;     // after the bot's play, before anything is measured
    double work = 120;      // game seconds of frames whose work is measured
    double fillWindow = 30; // game seconds per row of the cost-by-products table
    int fillRows = 8;
    double soakHours = 10;
    double soakFrame = 0.1; // the longest frame: ten hours pass quickest, and no faster than the game allows
};

Durations QuickDurations() { return {5, 1, 2, 1, 2, 0.01, 0.1}; }

double WallSeconds() { return MonotonicSeconds(); }

// One command of the playtest protocol, and its answer; an error stops the bench.
Json Run(Playtest& playtest, const std::string& line) {
    auto answer = ParseJson(playtest.Execute(line));
    if (!answer || !(*answer)["ok"].get<bool>()) {
        std::fprintf(stderr, "bench: %s: %s\n", line.c_str(), answer ? DumpJson(*answer).c_str() : "no answer");
        std::exit(1);
    }
    return *answer;
}

bool Shows(const char* name) {
    const auto screens = ShownScreens();
    return std::find(screens.begin(), screens.end(), name) != screens.end();
}

// A screen over the main screen and the bars that always stand with it.
bool ScreenOverMain() {
    static const std::vector<std::string> always = {MainScreen, "Topbar(Clone)", "FX_View(Clone)", "UIContainer",
                                                    TutorialScreen};
    for (const std::string& screen : ShownScreens())
        if (std::find(always.begin(), always.end(), screen) == always.end()) return true;
    return false;
}

// Whatever greets a returning player (the income of the time away, a guide's word on a new map) is closed as a
// player would.
void CloseGreetings(Playtest& playtest) {
    for (int i = 0; i < 3 && ScreenOverMain(); ++i) {
        playtest.Execute("back");
        playtest.RunFor(0.5);
    }
    for (int i = 0; i < 12 && Shows(TutorialScreen); ++i) {
        if (!ParseJson(playtest.Execute("press Next")).value_or(Json::object()).value("ok", false)) break;
        playtest.RunFor(1);
    }
}

// Until the main screen is up, at most a minute of game time.
void ReachMainScreen(Playtest& playtest) {
    for (int i = 0; i < 600 && !Shows(MainScreen); ++i)
        playtest.RunFor(0.1);
}

size_t ProductCount(const Node& node) {
    size_t count = node.GetComponent<Product>() ? 1 : 0;
    for (const Node* child : node.Children())
        count += ProductCount(*child);
    return count;
}

size_t ProductCount() {
    size_t count = 0;
    for (Node* root : Scene::Current().Roots())
        count += ProductCount(*root);
    return count;
}

std::unique_ptr<Playtest> Start(const BenchOptions& options, const fs::path& saveDir, double frame = 1.0 / 60) {
    PlaytestOptions playtestOptions;
    playtestOptions.saveDir = saveDir;
    playtestOptions.width = options.width;
    playtestOptions.height = options.height;
    playtestOptions.assets = options.assets;
    playtestOptions.frame = frame;
    std::string error;
    auto playtest = Playtest::Start(playtestOptions, options.argv0, &error);
    if (!playtest) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        std::exit(1);
    }
    ReachMainScreen(*playtest);
    CloseGreetings(*playtest);
    return playtest;
}

void PrintWork(const char* what, const Json& stats, double gameSeconds, double wallSeconds) {
    const Json& us = stats["frame_us"];
    std::printf("  %-34s median %5.0f us   p99 %5.0f us   max %6.0f us   %6.0fx real time  (%lld nodes)\n", what,
                us["median"].get<double>(), us["p99"].get<double>(), us["max"].get<double>(), gameSeconds / wallSeconds,
                static_cast<long long>(stats["nodes"].get<int64_t>()));
}

// The game's own work per frame, drawing aside, and how fast the game then runs against the clock.
void MeasureWork(Playtest& playtest, const Durations& d) {
    Run(playtest, "stats");
    const double start = WallSeconds();
    playtest.RunFor(d.work);
    PrintWork("work per frame (store commit in)", Run(playtest, "stats"), d.work, WallSeconds() - start);
}

// The cost of a frame against the products in the world, as the stores fill.
void MeasureByProducts(Playtest& playtest, const Durations& d) {
    std::printf("  cost by products in the world:\n");
    for (int row = 0; row < d.fillRows; ++row) {
        Run(playtest, "stats");
        const size_t before = ProductCount();
        playtest.RunFor(d.fillWindow);
        const size_t after = ProductCount();
        const Json us = Run(playtest, "stats")["frame_us"];
        const double products = static_cast<double>(before + after) / 2;
        const double median = us["median"].get<double>();
        std::printf("    %6.0f products   median %5.0f us   p99 %5.0f us   %6.3f us per product\n", products, median,
                    us["p99"].get<double>(), products > 0 ? median / products : 0.0);
    }
}

// Every button of the screens shown over the map that opens a screen over it: the most work of a frame from the tap to
// the screen standing, then back to the main screen.
void MeasureScreens(Playtest& playtest) {
    std::printf("  opening a screen (most work of a frame from the tap until it stands):\n");
    const std::vector<std::string> baseline = ShownScreens();
    const Json buttons = Run(playtest, "look")["buttons"];
    double worst = 0;
    for (const Json& button : buttons) {
        const std::string screen = button["screen"].get<std::string>();
        const bool onBaseline = std::find(baseline.begin(), baseline.end(), screen) != baseline.end();
        if (!onBaseline || screen == TutorialScreen || !button["reachable"].get<bool>() ||
            !button["interactable"].get<bool>())
            continue;
        const Json& r = button["rect"];
        const double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
        // A card of a list scrolled away or a banner still sliding in: no finger reaches it there.
        if (x < 0 || y < 0 || x >= playtest.Options().width || y >= playtest.Options().height) continue;
        Run(playtest, "stats");
        Run(playtest, fmt::format("tap {:.0f} {:.0f}", x, y));
        playtest.RunFor(0.5);
        const double most = Run(playtest, "stats")["frame_us"]["max"].get<double>();
        std::vector<std::string> opened;
        for (const std::string& screen : ShownScreens())
            if (std::find(baseline.begin(), baseline.end(), screen) == baseline.end()) opened.push_back(screen);
        if (!opened.empty()) {
            worst = std::max(worst, most);
            std::printf("    %-28s %6.2f ms   %s\n", button["name"].get<std::string>().c_str(), most / 1000,
                        fmt::format("{}", fmt::join(opened, ", ")).c_str());
        }
        for (int i = 0; i < 4 && ShownScreens() != baseline; ++i) {
            playtest.Execute("back");
            playtest.RunFor(0.5);
        }
    }
    std::printf("    worst %.2f ms\n", worst / 1000);
}

void PrintMemory() { std::printf("  resident memory without drawing  %.1f MiB\n", ResidentMiB()); }

// Hours of game time on the longest frame, with the memory and the frame's work at each hour.
void Soak(const BenchOptions& options, const fs::path& saveDir, const Durations& d) {
    auto playtest = Start(options, saveDir, d.soakFrame);
    std::printf("  %.0f hours of game time (frames of %.1f s):\n", d.soakHours, d.soakFrame);
    const int hours = std::max(1, static_cast<int>(d.soakHours));
    const double hour = d.soakHours < 1 ? d.soakHours * 3600 : 3600;
    std::printf("    hour %2d   %6.1f MiB   %5zu products   %zu nodes\n", 0, ResidentMiB(), ProductCount(),
                Scene::Current().NodeCount());
    Run(*playtest, "stats");
    for (int h = 1; h <= hours; ++h) {
        playtest->RunFor(hour);
        const Json stats = Run(*playtest, "stats");
        std::printf("    hour %2d   %6.1f MiB   %5zu products   %zu nodes   median %5.0f us   p99 %5.0f us\n", h,
                    ResidentMiB(), ProductCount(), Scene::Current().NodeCount(),
                    stats["frame_us"]["median"].get<double>(), stats["frame_us"]["p99"].get<double>());
    }
    std::printf("    errors logged %lld\n", static_cast<long long>(Log::ErrorCount()));
}

// The picture at the widest zoom, drawn off-screen: what the graphics card is asked for.
void MeasureDrawing(const BenchOptions& options, const fs::path& saveDir, const std::string& name) {
    auto playtest = Start(options, saveDir);
    for (int i = 0; i < WidestZoomSteps; ++i)
        Run(*playtest, "wheel 1");
    playtest->RunFor(1);
    const fs::path picture = options.workDir / (name + "-widest.png");
    const Json shot = Run(*playtest, "shot " + picture.string());
    std::printf("  %-10s widest zoom: %4lld draw calls, %7lld triangles   (%s)\n", name.c_str(),
                static_cast<long long>(shot["draw_calls"].get<int64_t>()),
                static_cast<long long>(shot["triangles"].get<int64_t>()), picture.c_str());
}

void PrintLaunch(const char* what, const Json& figures) {
    if (figures.contains("error")) {
        std::printf("  %-28s %s\n", what, figures["error"].get<std::string>().c_str());
        return;
    }
    std::printf("  %-28s loading screen %5.2f s   main screen %5.2f s   minimised: %.2f%% CPU, %lld frames\n", what,
                figures["loading_s"].get<double>(), figures["main_s"].get<double>(),
                figures["minimised_cpu_percent"].get<double>(),
                static_cast<long long>(figures["minimised_frames"].get<int64_t>()));
}

void MoveToFifthMap(Playtest& playtest) {
    for (int move = 0; move < MapMoves; ++move) {
        BuildEverything(playtest);
        CheatManager::NextMap();
        playtest.RunFor(3);
        ReachMainScreen(playtest);
        CloseGreetings(playtest);
    }
    BuildEverything(playtest);
}

int RunBench(const BenchOptions& options) {
    const Durations d = options.quick ? QuickDurations() : Durations{};
    const fs::path first = options.workDir / "first", fifth = options.workDir / "fifth";
    fs::remove_all(first);
    fs::remove_all(fifth);
    fs::create_directories(first);
    std::printf("Sunpress bench (%dx%d%s)\n", options.width, options.height, options.quick ? ", quick" : "");

    if (!options.drawingOnly) {
        std::printf("Start (the game program on an off-screen window, real clock):\n");
        PrintLaunch("new player", LaunchFigures(options, first));
    }

    {
        std::printf("First map, after %.0f minutes of the bot's play:\n", d.play / 60);
        auto playtest = Start(options, first);
        Run(*playtest, fmt::format("play {:.0f}", d.play));
        playtest->RunFor(d.settle);
        if (!options.drawingOnly) {
            PrintMemory();
            MeasureWork(*playtest, d);
            MeasureScreens(*playtest);
        }
    }
    {
        std::printf("Fifth map, everything built:\n");
        // From the first map's save, whose tutorial is behind it.
        fs::copy(first, fifth, fs::copy_options::recursive);
        auto playtest = Start(options, fifth);
        MoveToFifthMap(*playtest);
        std::printf("  on map %d\n", MapService::Instance().CurMapIndex());
        if (!options.drawingOnly) {
            MeasureByProducts(*playtest, d);
            PrintMemory();
            MeasureWork(*playtest, d);
            MeasureScreens(*playtest);
        }
    }
    if (!options.drawingOnly) Soak(options, fifth, d);

    std::printf("Drawing:\n");
    MeasureDrawing(options, first, "first");
    MeasureDrawing(options, fifth, "fifth");
    if (options.drawingOnly) return 0;

    std::printf("Start of a returning player:\n");
    PrintLaunch("first map", LaunchFigures(options, first));
    PrintLaunch("fifth map, everything built", LaunchFigures(options, fifth));
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    options.argv0 = argv[0];
    std::string size = "1280x800", probeDir;
    double since = 0;
    CLI::App cli{"Measures the game's speed and size and prints the figures.", "bench"};
    cli.add_option("--work-dir", options.workDir, "Folder for the save folders and pictures")
        ->default_str("a new folder under /tmp");
    cli.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--assets", options.assets, "Folder of the game's assets");
    cli.add_flag("--quick", options.quick, "A moment of each measure, to check that the bench runs");
    cli.add_flag("--windowed", options.windowed, "Starts the game on a window of the display, not off-screen");
    cli.add_flag("--drawing", options.drawingOnly, "Only the pictures at the widest zoom, after the play they need");
    cli.add_option("--launch-probe", probeDir)->group("");
    cli.add_option("--since", since)->group("");
    CLI11_PARSE(cli, argc, argv);
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "bench: --size expects WIDTHxHEIGHT, not %s\n", size.c_str());
        return 2;
    }
    if (!probeDir.empty()) return RunLaunchProbe(options, probeDir, since);
    if (options.workDir.empty()) {
        char pattern[] = "/tmp/sunpress-bench-XXXXXX";
        if (!mkdtemp(pattern)) return 1;
        options.workDir = pattern;
    }
    fs::create_directories(options.workDir);
    // Each line of the report as it is measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return RunBench(options);
}
