/*
 * Measures a start of the game in a fresh process and sends the figures back to the parent as
 * JSON. LaunchFigures notes the time, runs this same program again with the probe's arguments and
 * reads its standard output through a pipe. In the child, RunLaunchProbe opens the game, steps the
 * frame loop until the main screen shows, then minimises the window and measures again. Both sides
 * use the same monotonic clock, so the times include the start of the process itself.
 */
#include "tools/bench/Bench.h"

#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Long enough for a few of the background's wake-ups.
constexpr double MinimisedSeconds = 3;
// A start that takes longer than this is stuck, not slow.
constexpr double LongestStart = 60;

bool Shows(const char* name) {
    const auto screens = ShownScreens();
    return std::find(screens.begin(), screens.end(), name) != screens.end();
}

// The event only joins SDL's queue; it takes effect when the loop next handles events. SDL numbers
// windows from 1, so this is the first window the process opens.
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.windowID = 1;
    SDL_PushEvent(&event);
}
} // namespace

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<std::string> ShownScreens() {
    std::vector<std::string> names;
    if (!Scene::HasCurrent()) return names;
    for (Canvas* canvas : Canvas::InDrawingOrder(Scene::Current()))
        if (canvas->IsRoot()) names.push_back(canvas->GetNode().Name());
    return names;
}

int RunLaunchProbe(const BenchOptions& options, const std::filesystem::path& saveDir, double since) {
    Json out = Json::object();
    // The error travels in the printed JSON; the parent reads that and does not look at the exit
    // code.
    auto fail = [&](const std::string& error) {
        out["error"] = error;
        std::printf("%s\n", DumpJson(out).c_str());
        return 1;
    };
    // The game program's own start, step by step, on a window that no one sees.
    std::string error;
    auto assets = FindAssets(options.argv0, options.assets, &error);
    if (!assets) return fail(error);
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    // Off-screen unless asked for a window on the display, where the wait of the background is the desktop's own.
    window.offscreen = !options.windowed;
    auto host = Host::Open(window, &error);
    if (!host) return fail("cannot open a window: " + error);
    Random::Seed(1);
    Time::Reset();
    auto game = Game::Open({saveDir, *assets}, &error);
    if (!game) return fail(error);
    game->Begin();

    Window& view = host->GetWindow();
    Scene& scene = game->GetScene();
    FrameLoop loop(scene, view);
    // Where the time to the main screen went: the game's own work, drawing, and the wait for the next frame.
    double work = 0, drawing = 0, pacing = 0;
    loop.SetDraw([&] {
        const double start = MonotonicSeconds();
        Host::Draw(scene, view.Width(), view.Height());
        const double drawn = MonotonicSeconds();
        view.Present();
        drawing += drawn - start;
        pacing += MonotonicSeconds() - drawn;
    });
    const double opened = MonotonicSeconds() - since;
    // -1 means not reached, and is printed as it is: a start that runs into LongestStart leaves
    // main_s at -1.
    double loading = -1, main = -1;
    while (main < 0 && MonotonicSeconds() - since < LongestStart && loop.Step()) {
        work += loop.LastWorkMicros() * 1e-6;
        // A frame's picture is drawn by the end of its step.
        if (loading < 0 && Shows(LoadingScreen)) loading = MonotonicSeconds() - since;
        if (Shows(MainScreen)) main = MonotonicSeconds() - since;
    }
    out["window_s"] = opened;
    out["loading_s"] = loading;
    out["main_s"] = main;
    out["frames"] = loop.Frames();
    out["work_s"] = work;
    out["drawing_s"] = drawing;
    out["pacing_s"] = pacing;

    // Minimised: the loop should wait on the window, not spin.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // One step to take in the event before the counters are read, so that the change itself is not
    // measured as waiting.
    loop.Step();
    const int64_t framesBefore = loop.Frames();
    const double cpuBefore = ProcessorSeconds(), wallBefore = MonotonicSeconds();
    while (MonotonicSeconds() - wallBefore < MinimisedSeconds)
        loop.Step();
    // Measured anew, because the last step may run past MinimisedSeconds. With 0.03 s of processor
    // time over 3 s the figure is 1 percent.
    const double wall = MonotonicSeconds() - wallBefore;
    out["minimised_cpu_percent"] = 100 * (ProcessorSeconds() - cpuBefore) / wall;
    out["minimised_frames"] = loop.Frames() - framesBefore;
    out["in_background"] = loop.InBackground();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);

    Application::RequestQuit();
    // Steps on until the loop accepts the request to quit, so what it logs on the way comes before
    // the figures.
    while (loop.Step()) {
    }
    std::printf("%s\n", DumpJson(out).c_str());
    return 0;
}

Json LaunchFigures(const BenchOptions& options, const std::filesystem::path& saveDir) {
    // Taken before the fork, so the child's times include fork and exec.
    const std::string since = std::to_string(MonotonicSeconds());
    std::vector<std::string> args = {options.argv0,
                                     "--launch-probe",
                                     saveDir.string(),
                                     "--since",
                                     since,
                                     "--size",
                                     std::to_string(options.width) + "x" + std::to_string(options.height)};
    if (!options.assets.empty()) args.insert(args.end(), {"--assets", options.assets});
    if (options.windowed) args.push_back("--windowed");
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return Json{{"error", "no pipe"}};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Runs the very program that is running now, whatever path it was started by; argv[0]
        // stays the caller's, which the probe uses to find the assets.
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    // The parent must let go of its writing end, or the read below would never see the end of the
    // stream.
    close(pipeFds[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    // Read to the end before waiting for the child: a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    // A failed fork gives -1 and nobody to wait for; the text is then empty and the result is the
    // error below.
    if (child > 0) waitpid(child, &status, 0);
    // The game's log may share the line's stream; the figures are the last line.
    const size_t start = text.rfind('{');
    auto figures = start == std::string::npos ? std::nullopt : ParseJson(text.substr(start));
    if (!figures) return Json{{"error", "the probe said nothing readable"}};
    return *figures;
}
