#pragma once
// Groups that place their node's children: in a row, in a column or in a grid. Padding is left, right, top, bottom;
// children take their preferred sizes when the group controls their size, and share what is left by their flexible
// sizes when the group also forces them to expand. The group reports the size its children need, so a
// ContentSizeFitter on the same node can fit it to them.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

class LayoutElement;

#include <cstdint>
#include <vector>

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    glm::vec4 Padding{0};
    TextAlignment ChildAlignment = TextAlignment::UpperLeft;

    LayoutSizes LayoutSizesFor(int axis) override { return _totals[axis]; }
    // A group is both a source and a controller; it says the same as either.
    void AddLayoutInputs(LayoutInputs& inputs) const override;

protected:
    // The children that take part: active, with a box, not ignoring layout. Valid until the next call.
    const std::vector<RectTransform*>& LaidOutChildren() const;
    glm::vec2 OwnSize() const;
    float PaddingStart(int axis) const { return axis == 0 ? Padding.x : Padding.z; }
    float PaddingSum(int axis) const { return axis == 0 ? Padding.x + Padding.y : Padding.z + Padding.w; }
    float AlignmentOn(int axis) const;
    // Where content of this size starts along an axis, padding and alignment counted.
    float StartOffset(int axis, float contentSize) const;
    // Places a child from the top left of the group, and sizes it when given a size.
    static void PlaceChild(RectTransform& child, int axis, float position, float size = -1);

    LayoutSizes _totals[2];

private:
    // Each pass asks for the children four times. Which children are shown with a box, and which layout element
    // speaks for each, holds while the node's shape does; whether an element ignores layout is asked each time.
    struct Candidate {
        RectTransform* box;
        const LayoutElement* element;
    };
    mutable std::vector<Candidate> _candidates;
    mutable uint64_t _candidatesShape = 0;
    mutable std::vector<RectTransform*> _laidOut;
};
BOOST_DESCRIBE_STRUCT(LayoutGroup, (Component), (Padding, ChildAlignment))

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    void AddLayoutInputs(LayoutInputs& inputs) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;
    bool _vertical;
};
BOOST_DESCRIBE_STRUCT(HorizontalOrVerticalLayoutGroup, (LayoutGroup),
                      (Spacing, ControlChildWidth, ControlChildHeight, ChildForceExpandWidth, ChildForceExpandHeight))

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
BOOST_DESCRIBE_STRUCT(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), ())

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};
BOOST_DESCRIBE_STRUCT(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), ())

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 CellSize{100};
    glm::vec2 Spacing{0};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    void AddLayoutInputs(LayoutInputs& inputs) const override;

private:
    // Columns and rows for the children, at the group's current width.
    glm::ivec2 Grid(int count) const;
};
BOOST_DESCRIBE_STRUCT(GridLayoutGroup, (LayoutGroup), (CellSize, Spacing, Constraint, ConstraintCount))
