#pragma once
// The game without a player: the same start scene, assets and store as the game program, no window, a virtual clock
// moved on by a fixed frame time, and a line protocol: each command is answered with one line of JSON, {"ok": true,
// ...} or {"ok": false, "error": "..."}. The scenario tests drive the game through this class; the playtest program
// reads the commands from standard input.
#include "app/Game.h"
#include "engine/base/Input.h"
#include "engine/base/Json.h"
#include "tools/playtest/Pace.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FrameLoop;
class PlayBot;
class ScriptedEvents;
class VirtualClock;
class Window;

struct PlaytestOptions {
    std::filesystem::path saveDir;
    uint64_t seed = 1;
    std::string clock = "2026-01-05T12:00:00"; // local time at launch
    int width = 1280;
    int height = 800;
    double frame = 1.0 / 60;
    std::string assets;
};

// False when the program should end at once, with exitCode (0 after --help, 2 for a bad command line, said in one
// line on standard error).
bool ParsePlaytestOptions(int argc, char** argv, PlaytestOptions& options, int& exitCode);

class Playtest {
public:
    // Null, with error in one line, when the options, the assets or the save folder are unusable.
    static std::unique_ptr<Playtest> Start(const PlaytestOptions& options, const std::string& argv0,
                                           std::string* error);
    // Finishes first when that was not done.
    ~Playtest();

    // One command line to its answer, without the newline.
    std::string Execute(std::string_view line);
    // Answers every line until the end of input, each flushed as it is written; then finishes.
    void Serve(std::istream& in, std::ostream& out);
    // Quits as closing the window does: quit is raised and the store committed after its handlers.
    void Finish();
    bool Finished() const;

    // Frames of the configured length.
    void RunFrame();
    void RunFor(double seconds);
    int64_t Frames() const;

    Game& GetGame() { return *_game; }
    const PlaytestOptions& Options() const { return _options; }

private:
    struct Reply {
        Json answer = Json::object();
        std::string error;
    };
    class Args;
    using Handler = std::function<void(Playtest&, Args&, Reply&)>;
    static const std::map<std::string, Handler, std::less<>>& Handlers();

    Playtest() = default;
    void Queue(InputEvent event);
    void QueuePointer(InputEvent::Kind kind, int pointer, glm::vec2 at);
    bool OnScreen(glm::vec2 point) const;
    bool EnsureView(std::string& error);

    // Commands
    void Wait(Args& args, Reply& reply);
    void Look(Args& args, Reply& reply);
    void Tap(Args& args, Reply& reply);
    void Hold(Args& args, Reply& reply);
    void Drag(Args& args, Reply& reply);
    void Pinch(Args& args, Reply& reply);
    void Wheel(Args& args, Reply& reply);
    void Back(Args& args, Reply& reply);
    void Type(Args& args, Reply& reply);
    void Press(Args& args, Reply& reply);
    void Touch(Args& args, Reply& reply);
    void Away(Args& args, Reply& reply);
    void SetClock(Args& args, Reply& reply);
    void Get(Args& args, Reply& reply);
    void Shot(Args& args, Reply& reply);
    void Stats(Args& args, Reply& reply);
    void Ads(Args& args, Reply& reply);
    void Events(Args& args, Reply& reply);
    void Income(Args& args, Reply& reply);
    void PaceOf(Args& args, Reply& reply);
    void Play(Args& args, Reply& reply);
    void Monkey(Args& args, Reply& reply);

    void TapAt(glm::vec2 point);
    // Whether a tap at the point reaches the map, with no screen's widget over it.
    bool ClearOfScreens(glm::vec2 point) const;
    void Stroke(const std::vector<std::pair<glm::vec2, glm::vec2>>& pointers);

    PlaytestOptions _options;
    std::shared_ptr<VirtualClock> _clock;
    std::unique_ptr<ScriptedEvents> _events;
    std::unique_ptr<Game> _game;
    std::unique_ptr<FrameLoop> _loop;
    std::unique_ptr<Window> _view; // made by the first screenshot
    std::unique_ptr<PlayBot> _bot; // made by the first `play`, and kept: it remembers what it tried
    std::vector<double> _workMicros;
    uint64_t _monkey = 0; // state of the monkey's own random source, seeded by its first use
    // What the current map's balance gained since `income` was last asked, purchases aside.
    struct Earnings {
        double coins = 0;
        double lastBalance = 0;
        int map = -1;
        int64_t sinceFrame = 0;
        double chainSince = 0; // CoinManager::EarnedInWorld when last asked
    } _earnings;
    void NoteEarnings();
    Pace _pace; // watched while the bot plays
};
