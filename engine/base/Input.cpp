#include "engine/base/Input.h"

#include <algorithm>

void Input::Queue(InputEvent event) { s_queue.push_back(std::move(event)); }

const Touch* Input::FindTouch(int id) {
    for (auto& t : s_touches)
        if (t.id == id) return &t;
    return nullptr;
}

bool Input::PrimaryHeld() { return FindTouch(0) != nullptr; }

void Input::Clear() {
    s_queue.clear();
    s_frameEvents.clear();
    s_touches.clear();
    s_primaryPressed = s_primaryReleased = s_back = false;
    s_wheel = 0;
    s_text.clear();
}

void Input::CancelAll() {
    for (auto& t : s_touches) {
        InputEvent e;
        e.kind = InputEvent::Kind::PointerCancel;
        e.pointer = t.id;
        e.position = t.position;
        s_queue.insert(s_queue.begin(), e);
    }
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the rest stand still until moved.
    std::erase_if(s_touches,
                  [](const Touch& t) { return t.phase == PointerPhase::Ended || t.phase == PointerPhase::Canceled; });
    for (auto& t : s_touches) {
        t.phase = PointerPhase::Stationary;
        t.delta = {0, 0};
    }
    s_frameEvents.clear();
    s_primaryPressed = s_primaryReleased = s_back = false;
    s_wheel = 0;
    s_text.clear();

    std::vector<int> pressed, released;
    size_t taken = 0;
    for (; taken < s_queue.size(); ++taken) {
        InputEvent& e = s_queue[taken];
        bool isPress = e.kind == InputEvent::Kind::PointerDown;
        bool isRelease = e.kind == InputEvent::Kind::PointerUp || e.kind == InputEvent::Kind::PointerCancel;
        auto seen = [&](const std::vector<int>& list) {
            return std::find(list.begin(), list.end(), e.pointer) != list.end();
        };
        // A second change of the same pointer waits for the next frame.
        if ((isPress || isRelease) && (seen(pressed) || seen(released))) break;
        if (isPress) pressed.push_back(e.pointer);
        if (isRelease) released.push_back(e.pointer);

        Touch* touch = nullptr;
        for (auto& t : s_touches)
            if (t.id == e.pointer) touch = &t;
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (!touch) {
                s_touches.push_back({e.pointer, e.position, {0, 0}, PointerPhase::Began});
            }
            if (e.pointer == 0) s_primaryPressed = true;
            break;
        case InputEvent::Kind::PointerMove:
            if (touch) {
                touch->delta += e.position - touch->position;
                touch->position = e.position;
                if (touch->phase == PointerPhase::Stationary) touch->phase = PointerPhase::Moved;
            }
            break;
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::PointerCancel:
            if (touch) {
                touch->delta += e.position - touch->position;
                touch->position = e.position;
                touch->phase = e.kind == InputEvent::Kind::PointerUp ? PointerPhase::Ended : PointerPhase::Canceled;
            }
            if (e.pointer == 0) s_primaryReleased = true;
            break;
        case InputEvent::Kind::Wheel:
            s_wheel += e.wheel;
            break;
        case InputEvent::Kind::Back:
            s_back = true;
            break;
        case InputEvent::Kind::Text:
            s_text += e.text;
            break;
        }
        if (e.pointer == 0 && e.kind != InputEvent::Kind::Wheel && e.kind != InputEvent::Kind::Back &&
            e.kind != InputEvent::Kind::Text)
            s_primaryPosition = e.position;
        s_frameEvents.push_back(e);
    }
    s_queue.erase(s_queue.begin(), s_queue.begin() + static_cast<long>(taken));
}
