#pragma once
// Placing interface objects by hand: stretching one over its parent, and laying one exactly over another.
class Node;

namespace Quillon {

class UIUtilities {
public:
    // Unit scale, zero position, no turn; a box (made when missing) with anchors 0..1, no offsets and a centred
    // pivot, so that it fills its parent exactly.
    static void StretchRectTransform(Node& node);
    // The turn, the scale and the box's anchors, offsets and pivot of one copied onto the other.
    static void CopyRectTransform(const Node& from, Node& to);
};

} // namespace Quillon
