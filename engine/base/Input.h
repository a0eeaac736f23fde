#pragma once
// Touch, mouse and key input. The host (or the playtest driver) queues raw events; at the start of each frame they
// become this frame's state, which the interface and the map read. Points are pixels from the top left.
#include <glm/glm.hpp>

#include <string>
#include <vector>

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    PointerPhase phase = PointerPhase::Began;
};

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Back, Text };
    Kind kind = Kind::PointerMove;
    int pointer = 0;
    glm::vec2 position{0};
    float wheel = 0;
    std::string text;
};

class Input {
public:
    // Queues an event for the next frame.
    static void Queue(InputEvent event);
    // Turns the queue into this frame's state. At most one press and one release of a pointer take effect per
    // frame; the rest wait, so that a tap always spans two frames.
    static void BeginFrame();
    // Ends every touch, as when the window loses focus.
    static void CancelAll();
    static void Clear();

    static const std::vector<Touch>& Touches() { return s_touches; }
    static const Touch* FindTouch(int id);
    static int TouchCount() { return static_cast<int>(s_touches.size()); }
    // The primary pointer went down this frame, whoever takes it.
    static bool PrimaryPressedThisFrame() { return s_primaryPressed; }
    static bool PrimaryReleasedThisFrame() { return s_primaryReleased; }
    static bool PrimaryHeld();
    static glm::vec2 PrimaryPosition() { return s_primaryPosition; }
    static float WheelDelta() { return s_wheel; }
    // The back key (Escape) was pressed this frame.
    static bool BackPressed() { return s_back; }
    static const std::string& TextTyped() { return s_text; }
    // Events taken this frame, in order, for the interface's event system.
    static const std::vector<InputEvent>& FrameEvents() { return s_frameEvents; }
    static bool HasPending() { return !s_queue.empty(); }

private:
    static inline std::vector<InputEvent> s_queue;
    static inline std::vector<InputEvent> s_frameEvents;
    static inline std::vector<Touch> s_touches;
    static inline bool s_primaryPressed = false;
    static inline bool s_primaryReleased = false;
    static inline glm::vec2 s_primaryPosition{0};
    static inline float s_wheel = 0;
    static inline bool s_back = false;
    static inline std::string s_text;
};
