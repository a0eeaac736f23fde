#include "engine/host/FrameLoop.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

FrameLoop::FrameLoop(Scene& scene, EventSource& events)
    : _scene(scene), _events(events), _pending(std::make_shared<Pending>()) {
    const Clock& clock = Time::CurrentClock();
    _lastStart = _lastEnd = clock.MonotonicSeconds();
    _lastEndUtc = clock.UtcTicks();
    // The scene may outlive the loop, so the system holds the queue rather than the loop.
    _scene.AddSystem(FrameStage::OutsideCallbacks, [pending = _pending] { RaiseAll(*pending); });
}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::Step() {
    if (_finished) return false;
    TakeWaiting();
    if (_background && _pending->empty() && !Application::QuitRequested()) {
        // The background: no frames and no CPU until the platform has something to say.
        HostEvent event;
        if (_events.Wait(event)) Take(event);
        TakeWaiting();
        return true;
    }
    RunOneFrame();
    return !_finished;
}

void FrameLoop::Run() {
    while (Step()) {
    }
}

void FrameLoop::TakeWaiting() {
    HostEvent event;
    while (_events.Poll(event))
        Take(event);
}

void FrameLoop::Take(const HostEvent& event) {
    switch (event.kind) {
    case HostEvent::Kind::Input:
        Input::Queue(event.input);
        break;
    case HostEvent::Kind::Background:
        if (_background) return;
        _background = true;
        Input::CancelAll();
        _pending->insert(_pending->end(), {Raise::FocusLost, Raise::Paused});
        break;
    case HostEvent::Kind::Foreground:
        if (!_background) return;
        _background = false;
        _resumed = true;
        _pending->insert(_pending->end(), {Raise::Unpaused, Raise::FocusGained});
        break;
    case HostEvent::Kind::CloseRequested:
        Application::RequestQuit();
        break;
    case HostEvent::Kind::Resized:
        Screen::SetSize(event.width, event.height);
        break;
    }
}

bool FrameLoop::SleptSinceLastFrame(double monotonic, int64_t utc) const {
    // The monotonic clock stands still while the machine sleeps, so the wall clock has to tell.
    return monotonic - _lastEnd > SleepGapSeconds || ticks::ToSeconds(utc - _lastEndUtc) > SleepGapSeconds;
}

void FrameLoop::RunOneFrame() {
    const Clock& clock = Time::CurrentClock();
    const double now = clock.MonotonicSeconds();
    const bool last = Application::QuitRequested();
    if (_resumed) {
        _resumed = false; // the time away was the background, not a sleep
    } else if (_frames > 0 && !_background && SleptSinceLastFrame(now, clock.UtcTicks())) {
        // The first half at the old time: the frame below publishes the new one.
        Input::CancelAll();
        Application::RaiseFocus(false);
        Application::RaisePause(true);
        _pending->insert(_pending->end(), {Raise::Unpaused, Raise::FocusGained});
    }
    if (last) _pending->push_back(Raise::Quit);

    const auto workStart = std::chrono::steady_clock::now();
    Input::BeginFrame();
    _scene.RunFrame(static_cast<float>(now - _lastStart));
    HandBackFreedMemory();
    _workMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - workStart).count();
    _lastStart = now;
    ++_frames;
    if (last) {
        _finished = true;
        return;
    }
    if (_draw && !_background) _draw();
    _lastEnd = clock.MonotonicSeconds();
    _lastEndUtc = clock.UtcTicks();
}

// A map torn down frees tens of thousands of nodes at once, and one built leaves behind the scratch of its loading.
// The allocator would keep that memory for the process; at the end of a frame in which that many nodes have been made
// or freed since the last time, the lot goes back to the system. The count of nodes says it for nothing, where asking
// the allocator walks every free block of a heap that old maps left full of holes: most of a millisecond.
void FrameLoop::HandBackFreedMemory() {
#ifdef __GLIBC__
    constexpr uint64_t ManyNodes = 10000;
    // Each node made counts once and each node freed twice: it was made before.
    const uint64_t turnover = _scene.NodeCount() + 2 * _scene.FreedNodes();
    if (turnover < _turnoverAtHandBack + ManyNodes) return;
    malloc_trim(0);
    _turnoverAtHandBack = turnover;
#endif
}

void FrameLoop::RaiseAll(Pending& pending) {
    while (!pending.empty()) {
        Raise raise = pending.front();
        pending.pop_front();
        switch (raise) {
        case Raise::FocusLost:
            Application::RaiseFocus(false);
            break;
        case Raise::Paused:
            Application::RaisePause(true);
            break;
        case Raise::Unpaused:
            Application::RaisePause(false);
            break;
        case Raise::FocusGained:
            Application::RaiseFocus(true);
            break;
        case Raise::Quit:
            Application::RaiseQuit();
            break;
        }
    }
}
