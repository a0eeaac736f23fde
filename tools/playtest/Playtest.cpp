/*
 * Runs the game without a window on a virtual clock and steers it by text commands, one a line,
 * each answered with one line of JSON. Serve reads the lines, Execute finds the handler or a
 * command the game registered, and the handler reads its words through Args, queues input events
 * and runs frames. RunFrame is the one place that steps the loop, so game time moves by a fixed
 * frame, apart from the jumps that away, clock and monkey make. Start must come first, because it
 * sets the process-wide screen, clock and random source that the game then runs on.
 */
#include "tools/playtest/Playtest.h"

#include "tools/playtest/PlayBot.h"

#include "app/LaunchOptions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Store.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/host/DriverHooks.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/platform/local/LocalAnalytics.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MapService.h"
#include "game/world/input/TouchHandler.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {
// Frames a drag or a pinch takes from its first point to its last.
constexpr int StrokeSteps = 12;
// Longer waits are a mistake in a script, not a test.
constexpr double LongestWait = 86400;
// Drags that `touch` may take to bring an object clear of the screens, and the wait for each glide to end.
constexpr int TouchAttempts = 8;
constexpr double TouchSettle = 1.5;

// The order is x, y, width, height; Press relies on the same order when it finds the middle of a
// button.
Json Rect(const glm::vec4& r) { return Json::array({r.x, r.y, r.z, r.w}); }

// What a button raises: the game's reading of it once there is one, else the first event its template names.
ButtonEvent EventOf(const UISystem::ButtonInfo& button) {
    // The hook needs the node, so a button without one falls back on its template. A button with
    // no event at all gives an empty name, which Look reports as null.
    if (DriverHooks::EventOf && button.node) return DriverHooks::EventOf(*button.node);
    if (button.events.empty()) return {};
    return {button.events.front(), {}};
}

// Gives a view into the caller's text, not a copy. The casts matter: std::isspace is undefined for
// a negative char, which a byte of UTF-8 text can be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The first word, and the rest of the line after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // With nothing but spaces both parts come back empty, which is how callers notice a missing
    // word. For " tap  10 20 " the parts are "tap" and "10 20".
    text = Trim(text);
    size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    return {text.substr(0, end), Trim(text.substr(end))};
}
} // namespace

// The words after a command, read one at a time. A read that fails says why in the reply and returns false.
class Playtest::Args {
public:
    // Keeps a view of the text and a reference to the reply's error, so both must outlive this
    // object. Execute keeps them alive for the length of the handler.
    Args(std::string_view text, std::string& error) : _text(Trim(text)), _error(error) {}

    // Consumes the word only when the whole of it is a number, so "12px" is refused and left
    // unread.
    bool Number(const char* what, double& out) {
        auto [word, rest] = SplitWord(_text);
        if (word.empty()) return Fail(std::string("expects ") + what);
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
        // std::from_chars accepts "inf" and "nan" as numbers, hence the check for a finite value
        // on top of the error code.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(out))
            return Fail(std::string(what) + " is not a number: " + std::string(word));
        _text = rest;
        return true;
    }
    bool Seconds(const char* what, double& out, double longest = HUGE_VAL) {
        if (!Number(what, out)) return false;
        if (out < 0) return Fail(std::string(what) + " cannot be negative");
        // With the default limit this cannot be true, since Number has already refused infinity;
        // the cast to int is therefore reached only with a real limit such as LongestWait.
        if (out > longest) return Fail(std::string(what) + " is more than " + std::to_string(int(longest)));
        return true;
    }
    bool Point(glm::vec2& out) {
        double x = 0, y = 0;
        // The second read runs only when the first succeeded, so the error names the first bad
        // coordinate. Whether the point lies on the screen is left to the caller.
        if (!Number("X", x) || !Number("Y", y)) return false;
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    // Everything left, which must not be empty.
    bool Rest(const char* what, std::string& out) {
        // Spaces inside the text are kept, so names, file names and typed text may hold several
        // words; those at either end were trimmed earlier.
        if (_text.empty()) return Fail(std::string("expects ") + what);
        out = std::string(_text);
        _text = {};
        return true;
    }
    // Handlers call this before they queue any input, so a line with a word too many changes
    // nothing in the game.
    bool End() { return _text.empty() || Fail("unexpected " + std::string(_text)); }
    bool AtEnd() const { return _text.empty(); }
    bool Fail(std::string message) {
        // The first failure is the one reported; later ones do not overwrite it. The result is
        // false in either case, so a reader can fail and return in one statement.
        if (_error.empty()) _error = std::move(message);
        return false;
    }

private:
    std::string_view _text;
    std::string& _error;
};

// Returns true when the game should start. False comes with the exit code for the process: 0 after
// a request such as --help, 2 for bad options.
bool ParsePlaytestOptions(int argc, char** argv, PlaytestOptions& options, int& exitCode) {
    CLI::App cli{"Runs the game with no window on a virtual clock, driven by one command a line.", "playtest"};
    std::string size = "1280x800";
    cli.add_option("--save-dir", options.saveDir, "Folder of the saved game")->required();
    cli.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    cli.add_option("--clock", options.clock, "Local time at launch")->capture_default_str();
    cli.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--frame", options.frame, "Frame time in seconds")->capture_default_str();
    cli.add_option("--assets", options.assets, "Folder of the game's assets");
    try {
        cli.parse(argc, argv);
        int64_t ignored = 0;
        // These checks throw the parser's own error type, so they end in the same catch as its
        // built-in ones. The parsed time is dropped here, as Start parses the text again.
        if (!ticks::ParseIso(options.clock, ignored))
            throw CLI::ValidationError("--clock", "expects a time such as 2026-01-05T12:00:00, not " + options.clock);
        if (!ParseSize(size, options.width, options.height))
            throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, such as 1280x800, not " + size);
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!(options.frame > 0 && options.frame <= 1))
            throw CLI::ValidationError("--frame", "expects seconds above 0 and at most 1");
    } catch (const CLI::ParseError& e) {
        exitCode = e.get_exit_code();
        // The parser reports --help as an error with code 0; cli.exit then prints the help text.
        if (exitCode == 0) {
            cli.exit(e);
            return false;
        }
        std::fprintf(stderr, "playtest: %s\n", e.what());
        exitCode = 2;
        return false;
    }
    exitCode = 0;
    return true;
}

// Returns null with the reason in error when the clock, the assets or the saved game cannot be
// used. The error pointer may itself be null.
std::unique_ptr<Playtest> Playtest::Start(const PlaytestOptions& options, const std::string& argv0,
                                          std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    int64_t local = 0;
    if (!ticks::ParseIso(options.clock, local)) {
        *error = "the clock is not a time: " + options.clock;
        return nullptr;
    }
    auto assets = FindAssets(argv0, options.assets, error);
    if (!assets) return nullptr;

    auto playtest = std::unique_ptr<Playtest>(new Playtest());
    playtest->_options = options;
    // These are statics shared by the whole process, so a second run in it must not inherit the
    // quit request, input or time of the first. Size, clock and seed are set before Game::Open so
    // that whatever it reads from them while opening already belongs to this run.
    Application::Reset();
    Input::Clear();
    Screen::SetSize(options.width, options.height);
    playtest->_clock = std::make_shared<VirtualClock>(local);
    Time::InstallClock(playtest->_clock);
    Time::Reset();
    Random::Seed(options.seed);
    playtest->_game = Game::Open({options.saveDir, *assets}, error);
    // The half-built object is destroyed here with no loop, which is why the destructor tests
    // _loop before it calls Finish.
    if (!playtest->_game) return nullptr;
    playtest->_game->Begin(); // silently: the driver never opens a sound device
    playtest->_events = std::make_unique<ScriptedEvents>();
    playtest->_loop = std::make_unique<FrameLoop>(playtest->_game->GetScene(), *playtest->_events);
    return playtest;
}

Playtest::~Playtest() {
    // The order matters: the game is let run to its end first, then the bot goes while the driver
    // it refers to is whole, then the loop before the scene it was built on, and the renderer
    // last.
    if (_loop) Finish();
    _bot.reset();
    _loop.reset();
    _game.reset(); // its pictures go while their context is still there
    if (_view) Renderer::Shutdown();
}

int64_t Playtest::Frames() const { return _loop->Frames(); }

bool Playtest::Finished() const { return _loop->Finished(); }

// Asks the game to quit and keeps running frames until the loop says it has ended, so the normal
// way out is played rather than cut off. Calling it again after that runs no further frame.
void Playtest::Finish() {
    Application::RequestQuit();
    while (!Finished())
        RunFrame();
}

void Playtest::RunFrame() {
    // Time moves before the step, so the frame sees the clock already advanced.
    _clock->Advance(_options.frame);
    const int64_t before = _loop->Frames();
    _loop->Step();
    // A step need not count as a frame; only one that raised the count adds a work time, which
    // keeps uncounted steps out of the figures of Stats.
    if (_loop->Frames() > before) _workMicros.push_back(_loop->LastWorkMicros());
    NoteEarnings();
    // The pace is noted only once a bot exists, in seconds of counted frames rather than clock
    // time, so time spent away does not stretch it.
    if (_bot) _pace.Note(static_cast<double>(_loop->Frames()) * _options.frame);
}

// A rise of the balance on the same map is income; a fall is spending, and a new map starts afresh.
void Playtest::NoteEarnings() {
    const int map = MapService::Instance().CurMapIndex();
    const double balance = CoinManager::Instance().TotalCoin();
    // Only the net change of a frame is seen: 50 gained and 30 spent within one frame count as 20
    // earned, while 30 gained and 50 spent count as nothing.
    if (map == _earnings.map && balance > _earnings.lastBalance) _earnings.coins += balance - _earnings.lastBalance;
    _earnings.map = map;
    _earnings.lastBalance = balance;
}

void Playtest::RunFor(double seconds) {
    // Rounds to whole frames: with a frame of 0.03, one second is 33.33 frames and runs 33. Less
    // than half a frame runs none. The loop also ends early when the game quits.
    const auto frames = static_cast<int64_t>(std::llround(seconds / _options.frame));
    for (int64_t i = 0; i < frames && !Finished(); ++i)
        RunFrame();
}

void Playtest::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (!Finished() && std::getline(in, line)) {
        // A blank line gets no reply, so a caller that counts replies must not count it.
        if (Trim(line).empty()) continue;
        // std::endl flushes, without which a caller waiting on a pipe for the reply could wait for
        // ever.
        out << Execute(line) << std::endl;
    }
    // Reached at the end of the input as well as after a quit; in the latter case there is nothing
    // left to run.
    Finish();
}

const std::map<std::string, Playtest::Handler, std::less<>>& Playtest::Handlers() {
    // Built once, on first use. std::less<> lets Execute look up a string_view without making a
    // string of it. A new command needs an entry here, and a name listed here hides a command of
    // the same name registered through DriverHooks.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"wait", &Playtest::Wait},     {"look", &Playtest::Look},      {"tap", &Playtest::Tap},
        {"hold", &Playtest::Hold},     {"drag", &Playtest::Drag},      {"pinch", &Playtest::Pinch},
        {"wheel", &Playtest::Wheel},   {"back", &Playtest::Back},      {"type", &Playtest::Type},
        {"press", &Playtest::Press},   {"away", &Playtest::Away},      {"get", &Playtest::Get},
        {"shot", &Playtest::Shot},     {"stats", &Playtest::Stats},    {"ads", &Playtest::Ads},
        {"events", &Playtest::Events}, {"touch", &Playtest::Touch},    {"play", &Playtest::Play},
        {"income", &Playtest::Income}, {"clock", &Playtest::SetClock}, {"monkey", &Playtest::Monkey},
        {"pace", &Playtest::PaceOf},
    };
    return handlers;
}

std::string Playtest::Execute(std::string_view line) {
    auto [name, rest] = SplitWord(line);
    Reply reply;
    try {
        if (name.empty())
            reply.error = "no command";
        else if (Finished())
            reply.error = "the game has quit";
        else if (auto it = Handlers().find(name); it != Handlers().end()) {
            // Args writes straight into the reply's error, so a handler can simply return after a
            // failed read and the reply is already marked as failed.
            Args args(rest, reply.error);
            it->second(*this, args, reply);
        } else if (const auto* command = DriverHooks::FindCommand(name)) {
            // A registered command that returns false without a reason still has to be reported as
            // failed, since an empty error means success below.
            if (!(*command)(rest, reply.answer, reply.error) && reply.error.empty()) reply.error = "failed";
        } else {
            reply.error = "unknown command: " + std::string(name);
        }
    } catch (const std::exception& e) {
        // An exception becomes an ordinary error reply and the session goes on; whatever the
        // command had done by then stays done.
        reply.error = e.what();
    }
    Json out = Json::object();
    // Success is judged by the error text alone. On failure the answer's fields are left out, even
    // if the handler had filled some in before it failed.
    out["ok"] = reply.error.empty();
    if (!reply.error.empty())
        out["error"] = reply.error;
    else if (reply.answer.is_object())
        for (auto& [key, value] : reply.answer.items())
            out[key] = value;
    return DumpJson(out);
}

// Input

void Playtest::Queue(InputEvent event) { _events->PushInput(std::move(event)); }

void Playtest::QueuePointer(InputEvent::Kind kind, int pointer, glm::vec2 at) {
    InputEvent event;
    event.kind = kind;
    event.pointer = pointer;
    event.position = at;
    Queue(std::move(event));
}

// The right and bottom edges are outside: at 1280x800 the last whole pixel is 1279, 799.
bool Playtest::OnScreen(glm::vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::Width()) &&
           p.y < static_cast<float>(Screen::Height());
}

void Playtest::TapAt(glm::vec2 point) {
    QueuePointer(InputEvent::Kind::PointerDown, 0, point);
    // Press and release get a frame each, so the game sees the pointer held down for one frame and
    // not both events at once.
    RunFrame();
    QueuePointer(InputEvent::Kind::PointerUp, 0, point);
    RunFrame();
}

// Every pointer goes down at its first point, moves in even steps to its last, and is lifted there.
void Playtest::Stroke(const std::vector<std::pair<glm::vec2, glm::vec2>>& pointers) {
    // The index in the list serves as the pointer's number through the whole stroke, so each
    // finger's moves and release match its press.
    for (size_t i = 0; i < pointers.size(); ++i)
        QueuePointer(InputEvent::Kind::PointerDown, static_cast<int>(i), pointers[i].first);
    RunFrame();
    for (int step = 1; step <= StrokeSteps; ++step) {
        // Starts at 1/12, since the press already stands at the first point, and reaches exactly 1
        // on the last step. With the press and the release a stroke takes 14 frames.
        const float t = static_cast<float>(step) / StrokeSteps;
        for (size_t i = 0; i < pointers.size(); ++i) {
            glm::vec2 at = pointers[i].first + (pointers[i].second - pointers[i].first) * t;
            QueuePointer(InputEvent::Kind::PointerMove, static_cast<int>(i), at);
        }
        RunFrame();
    }
    for (size_t i = 0; i < pointers.size(); ++i)
        QueuePointer(InputEvent::Kind::PointerUp, static_cast<int>(i), pointers[i].second);
    RunFrame();
}

void Playtest::Tap(Args& args, Reply&) {
    glm::vec2 p;
    if (!args.Point(p) || !args.End()) return;
    if (!OnScreen(p)) return (void)args.Fail("the point is off the screen");
    TapAt(p);
}

void Playtest::Hold(Args& args, Reply&) {
    glm::vec2 p;
    double seconds = 0;
    if (!args.Point(p) || !args.Seconds("S", seconds, LongestWait) || !args.End()) return;
    if (!OnScreen(p)) return (void)args.Fail("the point is off the screen");
    QueuePointer(InputEvent::Kind::PointerDown, 0, p);
    RunFrame();
    // The frame that delivered the press already counts towards the hold. At a frame of 0.02,
    // holding for 0.5 runs 1 + 24 frames before the release; a hold shorter than a frame still
    // lasts that one.
    RunFor(std::max(0.0, seconds - _options.frame));
    QueuePointer(InputEvent::Kind::PointerUp, 0, p);
    RunFrame();
}

void Playtest::Drag(Args& args, Reply&) {
    glm::vec2 from, to;
    if (!args.Point(from) || !args.Point(to) || !args.End()) return;
    // Checking both ends is enough, because a straight line between two points of a rectangle
    // stays inside it.
    if (!OnScreen(from) || !OnScreen(to)) return (void)args.Fail("the drag leaves the screen");
    Stroke({{from, to}});
}

void Playtest::Pinch(Args& args, Reply&) {
    double pixels = 0;
    if (!args.Number("PIXELS", pixels) || !args.End()) return;
    // Two fingers either side of the middle; the gap between them grows by PIXELS (shrinks when negative).
    const glm::vec2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    const float start = std::min(Screen::Width(), Screen::Height()) / 6.0f;
    // Each finger moves half the distance. At 1280x800 start is 133.3, so 200 pixels move each
    // finger to 233.3 from the middle and widen the gap from 266.7 to 466.7.
    const float end = start + static_cast<float>(pixels) / 2;
    const glm::vec2 a0 = middle - glm::vec2(start, 0), a1 = middle - glm::vec2(end, 0);
    const glm::vec2 b0 = middle + glm::vec2(start, 0), b1 = middle + glm::vec2(end, 0);
    // Also catches a negative distance, where the fingers would have crossed: at 1280x800, -260
    // leaves 3.3 and is refused.
    if (end < 4) return (void)args.Fail("the fingers would meet");
    if (!OnScreen(a1) || !OnScreen(b1)) return (void)args.Fail("the fingers would leave the screen");
    Stroke({{a0, a1}, {b0, b1}});
}

void Playtest::Wheel(Args& args, Reply&) {
    double steps = 0;
    if (!args.Number("N", steps) || !args.End()) return;
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.wheel = static_cast<float>(steps);
    event.position = {Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    Queue(std::move(event));
    RunFrame();
}

void Playtest::Back(Args& args, Reply&) {
    if (!args.End()) return;
    InputEvent event;
    event.kind = InputEvent::Kind::Back;
    Queue(std::move(event));
    RunFrame();
}

void Playtest::Type(Args& args, Reply&) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    if (!args.Rest("TEXT", event.text)) return;
    Queue(std::move(event));
    RunFrame();
}

// Looking

void Playtest::Look(Args& args, Reply& reply) {
    if (!args.End()) return;
    Scene& scene = _game->GetScene();
    Json screens = Json::object();
    // Nested canvases are skipped, so each screen is named once, under its layer and in drawing
    // order. A layer without a name is listed by its number.
    for (Canvas* canvas : Canvas::InDrawingOrder(scene)) {
        if (!canvas->IsRoot()) continue;
        const Node& node = canvas->GetNode();
        std::string layer(Layers::Name(node.Layer()));
        if (layer.empty()) layer = std::to_string(node.Layer());
        screens[layer].push_back(node.Name());
    }
    Json texts = Json::array();
    for (const UISystem::Label& label : UISystem::Labels(scene))
        texts.push_back(
            {{"screen", label.screen}, {"text", label.text}, {"rect", Rect(label.rect)}, {"clipped", label.clipped}});
    Json buttons = Json::array();
    for (const UISystem::ButtonInfo& button : UISystem::Buttons(scene)) {
        ButtonEvent event = EventOf(button);
        buttons.push_back({{"screen", button.screen},
                           {"name", button.name},
                           {"event", event.name.empty() ? Json(nullptr) : Json(event.name)},
                           {"params", event.params},
                           {"rect", Rect(button.rect)},
                           {"interactable", button.interactable},
                           {"reachable", button.reachable}});
    }
    Json objects = Json::array();
    // The hook may be unset, in which case the list of objects is empty rather than an error.
    if (DriverHooks::Objects)
        for (const TappableObject& object : DriverHooks::Objects())
            objects.push_back({{"id", object.id}, {"point", {object.point.x, object.point.y}}});
    reply.answer["screens"] = std::move(screens);
    reply.answer["texts"] = std::move(texts);
    reply.answer["buttons"] = std::move(buttons);
    reply.answer["objects"] = std::move(objects);
}

void Playtest::Press(Args& args, Reply& reply) {
    std::string name;
    if (!args.Rest("NAME", name)) return;
    for (const UISystem::ButtonInfo& button : UISystem::Buttons(_game->GetScene())) {
        if (!button.reachable) continue;
        // A name may be the button's own, the event the game reads from it, or any event of its
        // template. The first reachable match in the order of UISystem::Buttons wins.
        const bool named = button.name == name || EventOf(button).name == name ||
                           std::find(button.events.begin(), button.events.end(), name) != button.events.end();
        if (!named) continue;
        reply.answer["screen"] = button.screen;
        // Filled in before the tap, so the reply describes the button as it was when pressed. One
        // that is not interactable is tapped all the same, and the caller learns it from this
        // field.
        reply.answer["interactable"] = button.interactable;
        TapAt({button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2});
        return;
    }
    args.Fail("no reachable button is called " + name);
}

bool Playtest::ClearOfScreens(glm::vec2 point) const {
    if (!OnScreen(point)) return false;
    const Node* hit = UISystem::HitTest(point, _game->GetScene());
    // A node that carries a TouchHandler passes touches to the world, so hitting it counts as
    // clear, just as hitting nothing does.
    return !hit || hit->GetComponent<TouchHandler>();
}

void Playtest::Touch(Args& args, Reply& reply) {
    std::string id;
    if (!args.Rest("ID", id)) return;
    // Looked up anew on every attempt, because each drag moves the object on the screen and it may
    // stop taking taps in between.
    auto find = [&]() -> std::optional<glm::vec2> {
        if (!DriverHooks::Objects) return std::nullopt;
        for (const TappableObject& object : DriverHooks::Objects())
            if (object.id == id) return object.point;
        return std::nullopt;
    };
    const glm::vec2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    for (int attempt = 0; attempt < TouchAttempts; ++attempt) {
        const std::optional<glm::vec2> point = find();
        if (!point) return (void)args.Fail("no world object " + id + " takes taps now");
        if (ClearOfScreens(*point)) {
            reply.answer["point"] = {point->x, point->y};
            TapAt(*point);
            return;
        }
        // Drag the map across the middle of the screen, which the main screen keeps clear, so that the object
        // comes towards the middle; then let the glide settle.
        glm::vec2 shift = middle - *point;
        const float longest = 0.4f * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
        // Shortens the shift without turning it. At 1280x800 the limit is 320: an object at 1500,
        // 400 needs a shift of -860, which is cut to -320, so the finger goes from x = 800 to x =
        // 480 and the next attempt carries on from there.
        if (glm::length(shift) > longest) shift *= longest / glm::length(shift);
        const glm::vec2 from = middle - shift * 0.5f, to = middle + shift * 0.5f;
        // Both ends must be clear, or the stroke would land on a screen's widget instead of moving
        // the map.
        if (!ClearOfScreens(from) || !ClearOfScreens(to))
            return (void)args.Fail("no clear ground to drag " + id + " into view");
        Stroke({{from, to}});
        RunFor(TouchSettle);
    }
    args.Fail("world object " + id + " stays under the screens");
}

void Playtest::Get(Args& args, Reply& reply) {
    std::string key;
    if (!args.Rest("KEY", key)) return;
    auto value = _game->GetStore().Get(key);
    // A key that is not in the store gives null, not an error.
    reply.answer["value"] = value ? Json(*value) : Json(nullptr);
}

// The outside services' stand-ins

void Playtest::Ads(Args& args, Reply&) {
    static const std::map<std::string, AdEnding, std::less<>> endings = {{"reward", AdEnding::Reward},
                                                                         {"skip", AdEnding::Skip},
                                                                         {"fail", AdEnding::Fail},
                                                                         {"offline", AdEnding::Offline}};
    std::string word;
    if (!args.Rest("reward, skip, fail or offline", word)) return;
    auto it = endings.find(word);
    if (it == endings.end()) return (void)args.Fail("expects reward, skip, fail or offline, not " + word);
    LocalAdNetwork::Instance().SetEnding(it->second);
}

void Playtest::Events(Args& args, Reply& reply) {
    if (!args.End()) return;
    Json sent = Json::array();
    for (SentEvent& event : LocalAnalytics::Instance().TakeSent())
        sent.push_back(Json{{"name", std::move(event.name)}, {"params", std::move(event.params)}});
    reply.answer["events"] = std::move(sent);
}

void Playtest::Stats(Args& args, Reply& reply) {
    if (!args.End()) return;
    std::vector<double> samples = std::move(_workMicros);
    // A moved-from vector has no promised content, so it is cleared; the frame times of the next
    // reply then begin after this one.
    _workMicros.clear();
    std::sort(samples.begin(), samples.end());
    auto at = [&](double fraction) {
        if (samples.empty()) return 0.0;
        // Takes the sample at the nearest rank, with no averaging: of 5 samples the median is
        // index ceil(2.5) - 1 = 2, and of 150 the p99 is index ceil(148.5) - 1 = 148.
        size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size()))) - 1;
        return samples[std::min(index, samples.size() - 1)];
    };
    reply.answer["frames"] = _loop->Frames();
    reply.answer["nodes"] = _game->GetScene().NodeCount();
    reply.answer["errors"] = Log::ErrorCount();
    reply.answer["frame_us"] = {{"median", std::round(at(0.5))},
                                {"p99", std::round(at(0.99))},
                                {"max", samples.empty() ? 0.0 : std::round(samples.back())}};
}

// The income the game shows against what the balance really gained, to tune the tables by.
void Playtest::Income(Args& args, Reply& reply) {
    if (!args.End()) return;
    const CoinManager& coins = CoinManager::Instance();
    // Covers the time since the last call, in counted frames. With a frame of 0.02, 3000 frames
    // make one minute. Asked twice with no frame between, it is 0, hence the tests before each
    // division.
    const double minutes = static_cast<double>(_loop->Frames() - _earnings.sinceFrame) * _options.frame / 60.0;
    reply.answer["shown_per_min"] = coins.IncomePerMin();
    reply.answer["earned_per_min"] = minutes > 0 ? _earnings.coins / minutes : 0.0;
    // What the machines and workers paid, without orders, chests and other rewards.
    reply.answer["chain_per_min"] = minutes > 0 ? (coins.EarnedInWorld() - _earnings.chainSince) / minutes : 0.0;
    reply.answer["minutes"] = minutes;
    Json producers = Json::object();
    for (const auto& [id, coinPerMin] : coins.Contributions())
        producers[id] = coinPerMin;
    reply.answer["producers"] = std::move(producers);
    // Asking starts a new period: the gains, the first frame and the world's running total are all
    // marked from here.
    _earnings.coins = 0;
    _earnings.sinceFrame = _loop->Frames();
    _earnings.chainSince = coins.EarnedInWorld();
}

// The longest spell of each map with nothing worth buying, and the seconds each stage held the chain back since the
// last time this was asked; both are watched while the bot plays.
void Playtest::PaceOf(Args& args, Reply& reply) {
    if (!args.End()) return;
    Json dry = Json::object();
    for (const auto& [map, seconds] : _pace.LongestDrySpells())
        dry[fmt::format("Map_{}", map)] = seconds;
    reply.answer["dry"] = std::move(dry);
    Json limits = Json::object();
    // Taken once before the loop, since each taking begins a new count.
    const auto seconds = _pace.TakeLimits();
    for (int stage = 0; stage < Pace::StageCount; ++stage)
        limits[std::string(Pace::StageNames[stage])] = seconds[stage];
    reply.answer["limits"] = std::move(limits);
}

// Time

void Playtest::Play(Args& args, Reply&) {
    double seconds = 0;
    if (!args.Seconds("S", seconds, LongestWait)) return;
    bool ads = false;
    if (!args.AtEnd()) {
        std::string word;
        if (!args.Rest("ads", word)) return;
        if (word != "ads") return (void)args.Fail("expects ads or nothing after the seconds, not " + word);
        ads = true;
    }
    // The bot is made at the first play and kept, so what it has put off or given up on carries
    // over to later plays. From then on RunFrame also notes the pace.
    if (!_bot) _bot = std::make_unique<PlayBot>(*this);
    std::string error;
    if (!_bot->Play(seconds, ads, error)) args.Fail(error);
}

// Random input with no sense in it, from a source of its own so that the game's draws stay as they were. Most taps
// land on a reachable button, the rest anywhere; the answer counts what was done.
void Playtest::Monkey(Args& args, Reply& reply) {
    double seconds = 0;
    if (!args.Seconds("S", seconds, LongestWait) || !args.End()) return;
    // Zero means not seeded yet; the added 1 keeps a seed of 0 from giving that value. Later
    // monkey commands go on from the same state, so one seed and one series of commands repeat the
    // same moves.
    if (_monkey == 0) _monkey = _options.seed * 0x9E3779B97F4A7C15ull + 1;
    auto next = [this] {
        uint64_t z = (_monkey += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to at least 0
    // and below 1.
    auto unit = [&] { return static_cast<double>(next() >> 11) * 0x1.0p-53; };
    auto anywhere = [&] {
        return glm::vec2(static_cast<float>(unit() * (Screen::Width() - 1)),
                         static_cast<float>(unit() * (Screen::Height() - 1)));
    };
    // Only the start of a move is checked against this, so the run can go over by the length of
    // its last move.
    const int64_t end = _loop->Frames() + static_cast<int64_t>(std::llround(seconds / _options.frame));
    std::map<std::string, int> done;
    while (_loop->Frames() < end && !Finished()) {
        const double roll = unit();
        // The bounds are cumulative: 60% button taps, 12% other taps, 6% holds, 10% drags, 2%
        // pinches, 5% back, 2% away and the last 3% a wait of 1 to 10 seconds, which is not
        // counted in the answer.
        if (roll < 0.6) {
            std::vector<UISystem::ButtonInfo> buttons;
            for (UISystem::ButtonInfo& button : UISystem::Buttons(_game->GetScene()))
                if (button.reachable) buttons.push_back(std::move(button));
            // Draws again without running a frame; the loop moves on as soon as a roll picks
            // another kind of move.
            if (buttons.empty()) continue;
            const glm::vec4 r = buttons[next() % buttons.size()].rect;
            glm::vec2 p(r.x + static_cast<float>(unit()) * r.z, r.y + static_cast<float>(unit()) * r.w);
            // A button may reach past the edge of the screen, so the point is brought back inside.
            p = glm::clamp(p, glm::vec2(0), glm::vec2(Screen::Width() - 1, Screen::Height() - 1));
            TapAt(p);
            ++done["buttons"];
        } else if (roll < 0.72) {
            TapAt(anywhere());
            ++done["taps"];
        } else if (roll < 0.78) {
            const glm::vec2 p = anywhere();
            QueuePointer(InputEvent::Kind::PointerDown, 0, p);
            RunFor(0.2 + unit() * 2);
            QueuePointer(InputEvent::Kind::PointerUp, 0, p);
            RunFrame();
            ++done["holds"];
        } else if (roll < 0.88) {
            Stroke({{anywhere(), anywhere()}});
            ++done["drags"];
        } else if (roll < 0.9) {
            Stroke({{anywhere(), anywhere()}, {anywhere(), anywhere()}});
            ++done["pinches"];
        } else if (roll < 0.95) {
            InputEvent event;
            event.kind = InputEvent::Kind::Back;
            Queue(std::move(event));
            RunFrame();
            ++done["backs"];
        } else if (roll < 0.97) {
            // A minute to a few hours away.
            _events->Push(HostEvent::Kind::Background);
            RunFrame();
            // The product of two draws favours short absences: about an hour on average and just
            // over four at most. The clock jumps at once, with a frame before it for the pause and
            // one after it for the return.
            _clock->Advance(60 + unit() * unit() * 4 * 3600);
            _events->Push(HostEvent::Kind::Foreground);
            RunFrame();
            ++done["away"];
        } else {
            RunFor(1 + unit() * 9);
        }
        // A pause between two moves, as short as a frame or as long as a second.
        RunFor(unit() * unit());
    }
    // A kind of move that never came up has no field in the answer.
    for (const auto& [what, count] : done)
        reply.answer[what] = count;
}

void Playtest::Wait(Args& args, Reply&) {
    double seconds = 0;
    if (!args.Seconds("S", seconds, LongestWait) || !args.End()) return;
    RunFor(seconds);
}

void Playtest::Away(Args& args, Reply&) {
    double seconds = 0;
    // Has no upper limit, unlike wait: the clock jumps while the game is in the background, so a
    // week away costs two frames just as a minute does.
    if (!args.Seconds("S", seconds) || !args.End()) return;
    _events->Push(HostEvent::Kind::Background);
    RunFrame();
    _clock->Advance(seconds);
    _events->Push(HostEvent::Kind::Foreground);
    RunFrame();
}

// As when the player sets the device's time by hand: the wall clock jumps, the frames go on as before.
void Playtest::SetClock(Args& args, Reply& reply) {
    // Without a time the command only reads the clock. With one, a frame runs first so that the
    // game meets the new time, and the reply is read after that frame.
    if (!args.AtEnd()) {
        std::string text;
        int64_t local = 0;
        if (!args.Rest("TIME", text)) return;
        if (!ticks::ParseIso(text, local))
            return (void)args.Fail("expects a time such as 2026-01-05T12:00:00, not " + text);
        _clock->SetLocal(local);
        RunFrame();
    }
    reply.answer["clock"] = ticks::FormatIso(_clock->LocalTicks());
}

// Pictures

bool Playtest::EnsureView(std::string& error) {
    if (_view) return true;
    WindowOptions options;
    options.width = _options.width;
    options.height = _options.height;
    options.offscreen = true;
    _view = Window::Open(options, &error);
    if (!_view) return false;
    if (Host::StartRenderer(&error)) return true;
    // A set _view must mean that the renderer is running: the destructor shuts the renderer down
    // on that sign alone. Dropping the window here keeps that true and lets the next shot try
    // again.
    _view.reset();
    return false;
}

void Playtest::Shot(Args& args, Reply& reply) {
    std::string file, error;
    if (!args.Rest("FILE", file)) return;
    if (!EnsureView(error)) return (void)args.Fail(error);
    // The context has to be current before anything is drawn or read back. No frame is run, so a
    // picture moves neither the clock nor the game.
    _view->MakeCurrent();
    Host::Draw(_game->GetScene(), _options.width, _options.height);
    Image picture = Renderer::ReadPixels();
    if (!picture.SavePng(file)) return (void)args.Fail("cannot write " + file);
    reply.answer["draw_calls"] = Renderer::Stats().drawCalls;
    reply.answer["triangles"] = Renderer::Stats().triangles;
}
