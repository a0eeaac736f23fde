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

class LayoutElement;
class Node;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A component that says how big its node would like to be. A negative value has no say.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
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
    // changed (Node::ShapeVersion).
    static void Rebuild(Node& root);
};
