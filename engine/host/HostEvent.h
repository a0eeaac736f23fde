#pragma once
// What the platform tells the frame loop between frames, and where the loop takes it from: the window, or a script
// when there is none (the playtest driver, the tests).
#include "engine/base/Input.h"

#include <deque>

struct HostEvent {
    enum class Kind {
        Input,      // a pointer, the wheel, the back key or typed text
        Background, // minimised, or sent to the background by the system
        Foreground, // restored
        CloseRequested,
        Resized,
    };
    Kind kind = Kind::Input;
    InputEvent input;
    int width = 0; // drawable pixels, for Resized
    int height = 0;
};

class EventSource {
public:
    virtual ~EventSource() = default;
    // The next waiting event, without blocking.
    virtual bool Poll(HostEvent& event) = 0;
    // Blocks until an event arrives, or a short while has passed (false), so that a quit signal is still seen.
    virtual bool Wait(HostEvent& event) = 0;
};

// Events handed in by code. Waiting never blocks: with nothing queued it reports nothing.
class ScriptedEvents final : public EventSource {
public:
    void Push(HostEvent event) { _queue.push_back(std::move(event)); }
    void PushInput(InputEvent input) { Push({HostEvent::Kind::Input, std::move(input)}); }
    void Push(HostEvent::Kind kind) { Push(HostEvent{kind}); }

    bool Poll(HostEvent& event) override {
        if (_queue.empty()) return false;
        event = std::move(_queue.front());
        _queue.pop_front();
        return true;
    }
    bool Wait(HostEvent& event) override { return Poll(event); }

private:
    std::deque<HostEvent> _queue;
};
