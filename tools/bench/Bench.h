#pragma once
// The game's figures of speed and size, measured on the real game: the work of a frame without drawing, what a
// picture at the widest zoom costs the graphics card, the time to start and to open each screen, the memory held and
// the processor used while minimised. The bench prints them; it judges nothing.
#include "engine/base/Json.h"

#include <filesystem>
#include <string>

class Playtest;

struct BenchOptions {
    std::filesystem::path workDir; // save folders and pictures go here
    std::string assets;
    std::string argv0;
    int width = 1280;
    int height = 800;
    // A few seconds of each measure, to check that the bench works; its figures mean nothing.
    bool quick = false;
    // The start and the minimised wait on a window of the display rather than off-screen.
    bool windowed = false;
    // Only the pictures at the widest zoom, after the play that makes their saves.
    bool drawingOnly = false;
};

// Everything the current map offers bought and upgraded as far as it goes, with granted currencies: machines,
// vehicles, vineyards, workers and managers. Frames run between rounds so that the world puts each purchase in place.
void BuildEverything(Playtest& playtest);

// The current process's resident memory, in MiB.
double ResidentMiB();
// Processor time this process has used, in seconds.
double ProcessorSeconds();

// The windowed part, run in a process of its own so that nothing of the bench's own start-up counts: the game
// program's start on an off-screen window with its real clock, from `since` (CLOCK_MONOTONIC seconds when the parent
// started it) to the loading screen's first picture and to the main screen's; then the processor used while the
// window is minimised. Prints one line of JSON.
int RunLaunchProbe(const BenchOptions& options, const std::filesystem::path& saveDir, double since);
// Starts the probe as a child of this program and reads its line.
Json LaunchFigures(const BenchOptions& options, const std::filesystem::path& saveDir);
double MonotonicSeconds();

// Root screen names, bottom first, as they stand now.
std::vector<std::string> ShownScreens();
// The names of the loading screen and the main screen, as the scene calls them.
inline constexpr const char* LoadingScreen = "Screen_Initialize(Clone)";
inline constexpr const char* MainScreen = "MainGame(Clone)";
inline constexpr const char* TutorialScreen = "Screen_Tutorial(Clone)";
