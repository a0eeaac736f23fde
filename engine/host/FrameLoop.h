#pragma once
// The host's frame: takes the platform's events, raises the life cycle, runs the scene's frame (which ends with the
// store commit), then draws. It knows no window, so it runs the same with a real one, a script or a test.
//
// Install the clock (Time::InstallClock) before making the loop: frame times and sleep gaps are read from it.
#include "engine/host/HostEvent.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class Scene;

class FrameLoop {
public:
    FrameLoop(Scene& scene, EventSource& events);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Called after each frame's commit while the game is in the foreground; none when headless.
    void SetDraw(std::function<void()> draw) { _draw = std::move(draw); }

    // Runs one frame, or, in the background, waits once for the platform. False once the last frame has run: quit
    // was raised and the store committed after its handlers.
    bool Step();
    void Run();

    bool Finished() const { return _finished; }
    bool InBackground() const { return _background; }
    int64_t Frames() const { return _frames; }
    // The game's own work in the last frame, in real microseconds: the scene's frame and its commit, not drawing.
    double LastWorkMicros() const { return _workMicros; }

    // A longer gap from the end of one frame to the start of the next means the machine slept; a slow frame does not.
    static constexpr double SleepGapSeconds = 5;

private:
    enum class Raise { FocusLost, Paused, Unpaused, FocusGained, Quit };
    using Pending = std::deque<Raise>;

    void TakeWaiting();
    void Take(const HostEvent& event);
    void RunOneFrame();
    bool SleptSinceLastFrame(double monotonic, int64_t utc) const;
    void HandBackFreedMemory();
    static void RaiseAll(Pending& pending);

    Scene& _scene;
    EventSource& _events;
    std::function<void()> _draw;
    std::shared_ptr<Pending> _pending; // raised in the frame's outside callbacks, after the clock is published
    bool _background = false;
    bool _resumed = false;
    bool _finished = false;
    int64_t _frames = 0;
    double _lastStart = 0;
    double _lastEnd = 0;
    int64_t _lastEndUtc = 0;
    double _workMicros = 0;
    uint64_t _turnoverAtHandBack = 0; // nodes made and freed by the scene when memory was last handed back
};
