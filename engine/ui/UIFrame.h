#pragma once
// Where an interface node lies on the screen: its box in its own units (the pivot at the origin, y up) and the map
// from those units to screen pixels (from the top left, y down). Built from the fields as they stand.
#include "engine/scene/Node.h"

#include <glm/glm.hpp>

#include <type_traits>
#include <typeinfo>

struct UIFrame {
    glm::vec4 rect{0};
    glm::mat3 toScreen{1};

    glm::vec2 ToScreen(glm::vec2 local) const;
    // False where the map is flat (a zero scale).
    bool ToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool Contains(glm::vec2 screen) const;
    // Clockwise from the top left.
    void Corners(glm::vec2 out[4]) const;
    // x, y, width, height in pixels.
    glm::vec4 ScreenBounds() const;
    // Pixels per local unit along the node's own axes.
    glm::vec2 PixelScale() const;
    // Neither rotated nor mirrored, so edges can be snapped to whole pixels.
    bool IsAxisAligned() const;

    // The canvas itself, in which root canvases and loose interface nodes are placed.
    static UIFrame CanvasArea();
    // The frame of a node inside its parent's.
    static UIFrame Child(const UIFrame& parent, const Node& node);
    static UIFrame Child(const UIFrame& parent, const Node& node, bool isRootCanvas);
    // Walks down from the node's root canvas, or from the top of its tree when it has none.
    static UIFrame Of(const Node& node);
};

// While one is alive, frames are remembered, so a pass that asks for many boxes pays for each node once. Whoever
// changes boxes while it lives calls Invalidate.
class UIFrameCache {
public:
    UIFrameCache();
    ~UIFrameCache();
    UIFrameCache(const UIFrameCache&) = delete;
    UIFrameCache& operator=(const UIFrameCache&) = delete;

    static void Invalidate();
};

// A rectangle test shared by hit tests and clipping: x, y, width, height.
inline bool RectContains(const glm::vec4& r, glm::vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}
glm::vec4 IntersectRects(const glm::vec4& a, const glm::vec4& b);

// A component of a final type, found by its exact type rather than a cast: the walks over the interface ask for the
// box, canvas and group of every node, many times a frame. The game is one program, where the linker keeps one record
// per type, so the records' addresses tell types apart without comparing their names.
template <class T>
T* FinalComponent(const Node& node) {
    static_assert(std::is_final_v<T>);
    for (auto& c : node.Components())
        if (&typeid(*c) == &typeid(T) && c->IsAlive()) return static_cast<T*>(c.get());
    return nullptr;
}
