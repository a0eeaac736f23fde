#pragma once
// Automatic layout. Sources say how big a node would like to be (texts, images, groups, layout elements); controllers
// set sizes and places (groups their children, fitters their own node). A rebuild settles widths before heights, as
// a wrapped text's height depends on its width:
//
//     for x, then y:  sources are asked bottom-up, then controllers set top-down
//
// The interface rebuilds every canvas before it takes touches and before it draws, so a change made anywhere in a
// frame is laid out in that frame. ForceRebuild does it at once for code that reads the result straight away.
#include <glm/glm.hpp>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

class LayoutElement;
class Node;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// What a layout component's result depends on besides the boxes: its fields as they stand. A screen laid out every
// frame writes them down each time and is left as it is while they, its boxes and the canvas stay as they were after
// a pass that changed nothing.
class LayoutInputs {
public:
    // Numbers, flags, enumerations and vectors of them: types without padding, compared by their bytes.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Append(&value, sizeof value);
    }
    void Add(const std::string& text) {
        Add(text.size());
        Append(text.data(), text.size());
    }
    // For a component that cannot say what it depends on: its screen is laid out every time.
    void Unknown() { _unknown = true; }

    bool IsKnown() const { return !_unknown; }
    void Clear() {
        _bytes.clear();
        _unknown = false;
    }
    bool operator==(const LayoutInputs& other) const { return _unknown == other._unknown && _bytes == other._bytes; }

private:
    void Append(const void* data, size_t size) {
        const size_t at = _bytes.size();
        _bytes.resize(at + size);
        if (size > 0) std::memcpy(_bytes.data() + at, data, size);
    }

    std::vector<unsigned char> _bytes;
    bool _unknown = false;
};

// A component that says how big its node would like to be. A negative value has no say.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Everything its sizes depend on besides the boxes of its node and of the nodes next to it in the tree.
    virtual void AddLayoutInputs(LayoutInputs& inputs) const { inputs.Unknown(); }
    // Called bottom-up before the sizes of an axis are read (0: width, 1: height).
    virtual void CalculateLayout(int /*axis*/) {}
    virtual LayoutSizes LayoutSizesFor(int axis) = 0;
    // Of several sources on one node the highest priority speaks, the largest value among equals.
    virtual int LayoutPriority() const { return 0; }
};

// A component that sets sizes and places.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Everything the sizes and places it sets depend on besides the boxes and the sizes of its sources.
    virtual void AddLayoutInputs(LayoutInputs& inputs) const { inputs.Unknown(); }
    // Fitters size their own node before groups place its children.
    virtual bool ControlsSelf() const { return false; }
};

class LayoutUtility {
public:
    // The combined sizes of a node's enabled sources along an axis; zero where none speaks.
    static LayoutSizes SizesOf(Node& node, int axis);
    static float PreferredSize(Node& node, int axis) { return SizesOf(node, axis).preferred; }
    static glm::vec2 PreferredSize(Node& node) { return {PreferredSize(node, 0), PreferredSize(node, 1)}; }
    // Left out of its parent's layout.
    static bool IgnoresLayout(const Node& node);
    // The layout element that speaks for the node: its first, enabled or not. Null when it has none.
    static const LayoutElement* ElementOf(const Node& node);
};

class LayoutRebuilder {
public:
    // Lays out the node's subtree now.
    static void ForceRebuild(Node& root);
    // The same for a root laid out every frame: what takes part in its layout is found again only once its shape has
    // changed (Node::ShapeVersion), and the pass is left out while nothing it reads has changed since one that
    // changed nothing (LayoutInputs).
    static void Rebuild(Node& root);
};
