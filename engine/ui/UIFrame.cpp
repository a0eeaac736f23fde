/*
 * Works out a node's box and its map to screen pixels by composing one Child step per level, from
 * the canvas area down to the node. UIFrame::Of walks the parent chain afresh each time, unless a
 * UIFrameCache is alive; then Recall keeps each node's frame in a shared table and builds on the
 * parent's. Both ways must pick the same root, the outermost canvas, or results would change with
 * the cache. Remembered frames do not follow later changes to the nodes until the table is
 * cleared.
 */
#include "engine/ui/UIFrame.h"

#include "engine/base/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
glm::mat3 Translation(glm::vec2 t) {
    glm::mat3 m(1);
    // glm matrices are stored by column, so the third column holds the shift.
    m[2] = glm::vec3(t, 1);
    return m;
}

// The node's scale (x and y) and its turn about z; the node's own position is the rect transform's to set.
glm::mat3 ScaleAndTurn(const Node& node) {
    // The angle is read from where the rotation takes the x axis, seen in the xy plane; a quarter
    // turn sends it to (0, 1), giving 90 degrees.
    glm::vec3 x = node.LocalRotation() * glm::vec3(1, 0, 0);
    float angle = std::atan2(x.y, x.x);
    float c = std::cos(angle), s = std::sin(angle);
    glm::vec2 scale(node.LocalScale());
    glm::mat3 m(1);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return m;
}

struct Remembered {
    UIFrame frame;
    bool inCanvas = false; // the node or one above it holds a canvas
};

// The frames remembered while a cache lives, by node. Forgetting them all is a new stamp, so the many short-lived
// caches of a frame neither allocate nor free.
class FrameTable {
public:
    const Remembered* Find(const Node* node) const {
        // Without slots the mask in Home would be all ones and the index out of range.
        if (_slots.empty()) return nullptr;
        for (size_t i = Home(node);; i = Next(i)) {
            const Slot& slot = _slots[i];
            // A slot with another stamp is free and ends the search. Entries are never removed
            // singly, so no gap can hide a node further on, and Add keeps half the slots free, so
            // the loop ends.
            if (slot.stamp != _stamp) return nullptr;
            if (slot.node == node) return &slot.value;
        }
    }
    // For a node not in the table. The reference lasts until the next Add.
    const Remembered& Add(const Node* node, const Remembered& value) {
        // Grows before the table is more than half full: with 256 slots, on the 129th node.
        if ((_count + 1) * 2 > _slots.size()) Grow();
        ++_count;
        return Place(node, value);
    }
    void Clear() {
        _count = 0;
        if (++_stamp != 0) return;
        // The stamp came round: old slots could pass for new ones.
        for (Slot& slot : _slots)
            slot.stamp = 0;
        _stamp = 1;
    }

private:
    struct Slot {
        const Node* node = nullptr;
        uint32_t stamp = 0;
        Remembered value;
    };
    size_t Home(const Node* node) const {
        auto bits = reinterpret_cast<uintptr_t>(node);
        // The mask works as a remainder only because the slot count is a power of two, which Grow
        // keeps by starting at 256 and doubling.
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (_slots.size() - 1);
    }
    size_t Next(size_t i) const { return (i + 1) & (_slots.size() - 1); }
    Remembered& Place(const Node* node, const Remembered& value) {
        size_t i = Home(node);
        while (_slots[i].stamp == _stamp)
            i = Next(i);
        _slots[i] = {node, _stamp, value};
        return _slots[i].value;
    }
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        // Positions depend on the table's size, so live entries are placed anew; stale ones are
        // left behind.
        for (const Slot& slot : old)
            if (slot.stamp == _stamp) Place(slot.node, slot.value);
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
    uint32_t _stamp = 1;
};

int g_cacheDepth = 0;
FrameTable g_cache;

// Finds the node's frame or builds it from its parent's, climbing until it meets a remembered node
// or the top of the tree.
const Remembered& Recall(const Node& node) {
    if (const Remembered* known = g_cache.Find(&node)) return *known;
    Remembered r;
    const bool canvas = FinalComponent<Canvas>(node) != nullptr;
    if (const Node* parent = node.Parent()) {
        const Remembered& above = Recall(*parent);
        // Only the outermost canvas is a root and is laid on the canvas area, ignoring the frames
        // above it; a canvas inside another is placed like any other node.
        bool root = canvas && !above.inCanvas;
        r.frame = UIFrame::Child(root ? UIFrame::CanvasArea() : above.frame, node, root);
        r.inCanvas = canvas || above.inCanvas;
    } else {
        r.frame = UIFrame::Child(UIFrame::CanvasArea(), node, canvas);
        r.inCanvas = canvas;
    }
    // The parent's reference must not be used past this point, as adding may grow the table and
    // move its entries.
    return g_cache.Add(&node, r);
}

bool IsRootCanvas(const Node& node) {
    auto* canvas = FinalComponent<Canvas>(node);
    return canvas && canvas->IsRoot();
}
} // namespace

glm::vec4 IntersectRects(const glm::vec4& a, const glm::vec4& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // Rectangles that do not meet give a size of zero rather than a negative one: spans 0 to 10
    // and 20 to 25 give x 20 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

glm::vec2 UIFrame::ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1)); }

bool UIFrame::ToLocal(glm::vec2 screen, glm::vec2& local) const {
    glm::mat2 linear{glm::vec2(toScreen[0]), glm::vec2(toScreen[1])};
    float det = glm::determinant(linear);
    // A flat map cannot be inverted, and local is then left as it was.
    if (std::abs(det) < 1e-12f) return false;
    local = glm::inverse(linear) * (screen - glm::vec2(toScreen[2]));
    return true;
}

bool UIFrame::Contains(glm::vec2 screen) const {
    glm::vec2 local;
    // Testing in local units keeps the hit area exact for a turned box, where the screen bounds
    // would be too large.
    return ToLocal(screen, local) && RectContains(rect, local);
}

void UIFrame::Corners(glm::vec2 out[4]) const {
    // y is up locally, so the top edge is at y + h.
    out[0] = ToScreen({rect.x, rect.y + rect.w});
    out[1] = ToScreen({rect.x + rect.z, rect.y + rect.w});
    out[2] = ToScreen({rect.x + rect.z, rect.y});
    out[3] = ToScreen({rect.x, rect.y});
}

glm::vec4 UIFrame::ScreenBounds() const {
    glm::vec2 c[4];
    Corners(c);
    glm::vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

glm::vec2 UIFrame::PixelScale() const {
    return {glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1]))};
}

bool UIFrame::IsAxisAligned() const {
    // An upright frame has a negative y scale, since y is up locally and down on the screen.
    return std::abs(toScreen[0][1]) < 1e-5f && std::abs(toScreen[1][0]) < 1e-5f && toScreen[0][0] > 0 &&
           toScreen[1][1] < 0;
}

UIFrame UIFrame::CanvasArea() {
    float s = Canvas::ScaleFactor();
    glm::vec2 size = Canvas::Size();
    UIFrame frame;
    frame.rect = {0, 0, size.x, size.y};
    frame.toScreen[0] = {s, 0, 0};
    frame.toScreen[1] = {0, -s, 0};
    // Local y 0 is the bottom of the screen: with a height of 1080 and a scale of 2, y 100 lands
    // at 1080 - 200 = 880.
    frame.toScreen[2] = {0, static_cast<float>(Screen::Height()), 1};
    return frame;
}

UIFrame UIFrame::Child(const UIFrame& parent, const Node& node) { return Child(parent, node, IsRootCanvas(node)); }

UIFrame UIFrame::Child(const UIFrame& parent, const Node& node, bool isRootCanvas) {
    UIFrame frame;
    glm::vec2 pivot(0);
    auto* rt = FinalComponent<RectTransform>(node);
    if (isRootCanvas) {
        glm::vec2 size = Canvas::Size();
        // The root's origin is its centre: a size of 800 by 600 gives a box from (-400, -300),
        // with the pivot at (400, 300) of the canvas area. This case comes first, so a rect
        // transform on the root is not consulted.
        frame.rect = {-size * 0.5f, size};
        pivot = size * 0.5f;
    } else if (rt) {
        rt->Place(parent.rect, frame.rect, pivot);
    } else {
        frame.rect = parent.rect;
    }
    // Applied right to left: the node scales and turns about its own pivot, is moved to that pivot
    // in the parent's units, and then follows the parent's map.
    frame.toScreen = parent.toScreen * Translation(pivot) * ScaleAndTurn(node);
    return frame;
}

UIFrameCache::UIFrameCache() { ++g_cacheDepth; }

UIFrameCache::~UIFrameCache() {
    // Caches may nest; only the end of the outermost one forgets the frames.
    if (--g_cacheDepth == 0) g_cache.Clear();
}

void UIFrameCache::Invalidate() { g_cache.Clear(); }

UIFrame UIFrame::Of(const Node& node) {
    if (g_cacheDepth > 0) return Recall(node).frame;
    // Up to the outermost canvas; without one, to the top of the tree. Kept between calls: this runs very often.
    static std::vector<const Node*> chain;
    chain.clear();
    size_t root = 0;
    bool hasCanvas = false;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (FinalComponent<Canvas>(*n)) {
            // Overwritten by each canvas further up, so the outermost one is left at the end.
            root = chain.size();
            hasCanvas = true;
        }
        chain.push_back(n);
    }
    size_t top = hasCanvas ? root : chain.size() - 1;
    UIFrame frame = CanvasArea();
    // The chain runs from the node upwards, so it is walked backwards. The index is unsigned, so
    // it is tested before it is lowered, and the body sees top down to 0.
    for (size_t i = top + 1; i-- > 0;)
        frame = Child(frame, *chain[i], hasCanvas && i == root);
    return frame;
}
