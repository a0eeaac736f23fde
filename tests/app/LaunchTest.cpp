// The game program as a player or a script starts it: exit codes and what it says when it cannot start.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Runs the built program as a separate process and judges it from outside, by its exit status, its
// two output streams and the files in its save folder. Run goes through a shell and blocks until
// the program ends, so it suits starts that finish by themselves. The signal test spawns its own
// process instead, since it needs a process id while the game is still running. Each test works in
// a folder named after it, emptied before and removed after.
const std::string Program = std::string(SUNPRESS_PROGRAM_DIR) + "/sunpress";
// A child built with the sanitizers would report the graphics driver's own leaks at exit.
const std::string Quiet = "ASAN_OPTIONS=detect_leaks=0 ";

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LaunchTest : ::testing::Test {
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("launch-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    Outcome Run(const std::string& env, const std::string& args) {
        // The env command takes -u options as well as assignments, so a case can also remove a
        // variable. Both output files are overwritten by the next call.
        std::string command = "env " + env + " " + Quiet + Program + " " + args + " </dev/null >" +
                              (folder / "out").string() + " 2>" + (folder / "err").string();
        int status = std::system(command.c_str());
        Outcome outcome;
        // A death by signal is folded into the code the way a shell reports it: signal 11 gives
        // 139.
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = ReadFile(folder / "out");
        outcome.err = ReadFile(folder / "err");
        return outcome;
    }
    fs::path folder;
};
} // namespace

TEST_F(LaunchTest, VersionAndHelpEndAtOnce) {
    Outcome version = Run("", "--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "sunpress 1.0.0\n");
    Outcome help = Run("", "--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--save-dir", "--size", "--fullscreen", "--assets"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST_F(LaunchTest, WhatStopsTheStartIsSaidInOneLine) {
    std::ofstream(folder / "file") << "not a folder";
    fs::create_directories(folder / "empty");
    const std::string offscreen = "SDL_VIDEODRIVER=offscreen";
    const std::string save = " --save-dir " + (folder / "save").string();
    struct Case {
        std::string env, args, said;
        int code;
    };
    // Code 1 is a start that fails on its surroundings, code 2 a command line that is refused. The
    // third case puts the save folder beneath a plain file, so it cannot be created.
    const Case cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", save, "sunpress: cannot open a window: no display", 1},
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", save, "sunpress: cannot open a window: no display", 1},
        {offscreen, "--save-dir " + (folder / "file" / "save").string(), (folder / "file").string(), 1},
        {offscreen, save + " --assets " + (folder / "empty").string(), "sunpress: no game assets in", 1},
        {offscreen, save + " --size 1280", "sunpress: --size", 2},
        {offscreen, save + " --colour blue", "sunpress:", 2},
    };
    for (const Case& c : cases) {
        Outcome outcome = Run(c.env, c.args);
        EXPECT_EQ(outcome.code, c.code) << c.args << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

TEST_F(LaunchTest, QuitSignalsEndTheGameCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        // A folder for each signal, so the first round's lock file is not taken for the second's.
        const fs::path save = folder / ("save-" + std::to_string(signal));
        // With exec the program replaces the shell and keeps its pid, so the signal reaches the
        // game itself.
        std::string command = Quiet + "SDL_VIDEODRIVER=offscreen exec " + Program + " --save-dir " + save.string();
        const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        // The save folder is locked once the game is under way.
        for (int i = 0; i < 200 && !fs::exists(save / "save.lock"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(fs::exists(save / "save.lock"));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(pid, signal);
        int status = 0;
        pid_t ended = 0;
        // waitpid gives 0 while the child runs, so this polls for about 10 seconds (200 times 50
        // ms).
        for (int i = 0; i < 200 && (ended = waitpid(pid, &status, WNOHANG)) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended != pid) {
            // FAIL returns from the test, so the child is killed and reaped first.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "still running after signal " << signal;
        }
        // A process killed by the signal itself fails here; it has to exit on its own.
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signal;
        EXPECT_TRUE(fs::exists(save / "save.db"));
    }
}
