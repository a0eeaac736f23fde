/*
 * Measures and places a node's children one axis at a time, where axis 0 is horizontal and 1
 * vertical. CalculateLayout stores the group's needs in _totals, and SetLayout of rows and columns
 * shares the actual size out by those totals, so an axis must be calculated before it is set. A
 * grid derives its row count from the current width, so the width has to be settled before the
 * height is calculated. Both kinds go through the same child filter, alignment and placing steps.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIFrame.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(HorizontalLayoutGroup)
REGISTER_COMPONENT(VerticalLayoutGroup)
REGISTER_COMPONENT(GridLayoutGroup)

// The shared part

const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() const {
    if (_candidatesShape != GetNode().ShapeVersion()) {
        _candidates.clear();
        for (Node* child : GetNode().Children()) {
            if (!child->ActiveInHierarchy()) continue;
            auto* rt = FinalComponent<RectTransform>(*child);
            if (rt && rt->Enabled()) _candidates.push_back({rt, LayoutUtility::ElementOf(*child)});
        }
        _candidatesShape = GetNode().ShapeVersion();
    }
    _laidOut.clear();
    // A child without an element stays in, and so does one whose element is disabled; IgnoreLayout
    // counts only while its element is active.
    for (const Candidate& c : _candidates)
        if (!c.element || !c.element->IsActiveAndEnabled() || !c.element->IgnoreLayout) _laidOut.push_back(c.box);
    return _laidOut;
}

void LayoutGroup::AddLayoutInputs(LayoutInputs& inputs) const {
    inputs.Add(Padding);
    inputs.Add(ChildAlignment);
}

glm::vec2 LayoutGroup::OwnSize() const {
    glm::vec4 r = UIFrame::Of(GetNode()).rect;
    return {r.z, r.w};
}

float LayoutGroup::AlignmentOn(int axis) const {
    // The value is read as a cell of a three by three table numbered row by row: 5 gives 5 % 3 =
    // 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    auto a = static_cast<int>(ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    // The surplus goes negative when the content overflows. Centred content of 120 in a group of
    // 100 without padding starts at -10, so it sticks out equally on both sides.
    float surplus = OwnSize()[axis] - (contentSize + PaddingSum(axis));
    return PaddingStart(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    // Anchored at the group's top left, so positions count from there, y downward.
    child.AnchorMin[axis] = child.AnchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // The size is written before it is read back, because the position below depends on the size
    // the child ends up with.
    if (size >= 0) child.SizeDelta[axis] = size;
    float own = child.SizeDelta[axis];
    // The anchored position locates the pivot, not the corner. A child at 10 with size 40 and
    // pivot 0.5 gets 30 on x and -30 on y.
    child.AnchoredPosition[axis] = axis == 0 ? position + own * child.Pivot.x : -position - own * (1 - child.Pivot.y);
}

// Rows and columns

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    bool control = axis == 0 ? ControlChildWidth : ControlChildHeight;
    bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::SizesOf(child.GetNode(), axis);
    } else {
        // A child the group does not control reports its current size as both minimum and
        // preferred, so the sharing below never counts on shrinking it.
        float size = child.Size()[axis];
        s = {size, size, 0};
    }
    // Forced expansion also lifts a negative flexible size to 1.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::AddLayoutInputs(LayoutInputs& inputs) const {
    LayoutGroup::AddLayoutInputs(inputs);
    inputs.Add(Spacing);
    inputs.Add(ControlChildWidth);
    inputs.Add(ControlChildHeight);
    inputs.Add(ChildForceExpandWidth);
    inputs.Add(ChildForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    // True for a row on the vertical axis and for a column on the horizontal one. There the
    // largest child decides the total; along the other axis the sizes add up.
    const bool across = _vertical != (axis == 1); // children stand side by side across this axis
    float min = 0, preferred = 0, flexible = 0;
    const auto& children = LaidOutChildren();
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            min = std::max(min, s.min);
            preferred = std::max(preferred, s.preferred);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min;
            preferred += s.preferred;
            flexible += s.flexible;
        }
    }
    if (!across && children.size() > 1) {
        // Three children with a spacing of 10 add 20, since gaps lie only between children.
        float gaps = Spacing * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
    float padding = PaddingSum(axis);
    // Preferred is kept at or above the minimum, which SetLayout relies on when it interpolates
    // between the two.
    _totals[axis] = {min + padding, std::max(min, preferred) + padding, flexible};
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const bool across = _vertical != (axis == 1);
    const bool control = axis == 0 ? ControlChildWidth : ControlChildHeight;
    const float size = OwnSize()[axis];
    const float inner = size - PaddingSum(axis);
    const float alignment = AlignmentOn(axis);
    const auto& children = LaidOutChildren();
    if (across) {
        for (RectTransform* child : children) {
            LayoutSizes s = ChildSizes(*child, axis);
            // With a minimum of 50, a preferred size of 80 and 100 inside the padding, a child
            // gets 80, or the full 100 when it is flexible.
            float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, space);
            if (control) {
                PlaceChild(*child, axis, start, space);
            } else {
                // The child keeps its size and is aligned within its space: a child of 50 in a
                // space of 100, centred, sits 25 further in.
                PlaceChild(*child, axis, start + (space - child->Size()[axis]) * alignment);
            }
        }
        return;
    }
    const LayoutSizes& total = _totals[axis];
    float position = PaddingStart(axis);
    float padding = PaddingSum(axis);
    // With nothing flexible to absorb the surplus, the children are aligned as one block. The
    // padding is taken off because StartOffset adds it again.
    if (total.flexible == 0 && total.preferred < size) position = StartOffset(axis, total.preferred - padding);
    float minMaxLerp = 0;
    // Between minimum and preferred, children grow in step: totals of 100 and 200 in a group of
    // 150 give 0.5. Equal totals are skipped to avoid dividing by zero.
    if (total.min != total.preferred)
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    float flexShare = 0;
    // A surplus of 60 over a flexible total of 3 gives 20 per unit, so a child with flexible 2
    // gains 40.
    if (size > total.preferred && total.flexible > 0) flexShare = (size - total.preferred) / total.flexible;
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexShare;
        if (control) {
            PlaceChild(*child, axis, position, childSize);
        } else {
            PlaceChild(*child, axis, position + (childSize - child->Size()[axis]) * alignment);
        }
        position += childSize + Spacing;
    }
}

// Grids

glm::ivec2 GridLayoutGroup::Grid(int count) const {
    if (count <= 0) return {0, 0};
    int columns = 1;
    if (Constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, ConstraintCount);
    } else if (Constraint == GridConstraint::FixedRowCount) {
        int rows = std::max(1, ConstraintCount);
        // Rounds up, so 7 children in 3 rows take 3 columns.
        columns = (count + rows - 1) / rows;
    } else {
        float width = OwnSize().x - PaddingSum(0);
        // One spacing is added to the width because the last column has none after it: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit
        // from losing a column to rounding.
        columns = std::max(1, static_cast<int>(std::floor((width + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
    }
    // Columns that would stay empty are dropped, so alignment works on the cells in use.
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

void GridLayoutGroup::AddLayoutInputs(LayoutInputs& inputs) const {
    LayoutGroup::AddLayoutInputs(inputs);
    inputs.Add(CellSize);
    inputs.Add(Spacing);
    inputs.Add(Constraint);
    inputs.Add(ConstraintCount);
}

void GridLayoutGroup::CalculateLayout(int axis) {
    int count = static_cast<int>(LaidOutChildren().size());
    float padding = PaddingSum(axis);
    auto span = [&](int cells) {
        return cells <= 0 ? 0.0f
                          : CellSize[axis] * static_cast<float>(cells) + Spacing[axis] * static_cast<float>(cells - 1);
    };
    if (axis == 0) {
        int min = 1, preferred = 1;
        if (Constraint == GridConstraint::FixedColumnCount) {
            min = preferred = std::max(1, ConstraintCount);
        } else if (Constraint == GridConstraint::FixedRowCount) {
            min = preferred = (count + std::max(1, ConstraintCount) - 1) / std::max(1, ConstraintCount);
        } else {
            // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum
            // stays at one.
            preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        min = std::min(min, count);
        preferred = std::min(preferred, count);
        _totals[0] = {span(min) + padding, span(preferred) + padding, -1};
        return;
    }
    float height = span(Grid(count).y) + padding;
    _totals[1] = {height, height, -1};
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = LaidOutChildren();
    glm::ivec2 grid = Grid(static_cast<int>(children.size()));
    if (grid.x == 0) return;
    // The cells and the gaps between them, without padding: 3 columns of 100 with spacing 10 use
    // 320.
    glm::vec2 used = glm::vec2(grid) * CellSize + glm::vec2(grid - 1) * Spacing;
    float start = StartOffset(axis, used[axis]);
    for (size_t i = 0; i < children.size(); ++i) {
        // In 3 columns, the child at index 4 lands in column 1 of row 1, both counted from zero.
        int cell = axis == 0 ? static_cast<int>(i) % grid.x : static_cast<int>(i) / grid.x;
        PlaceChild(*children[i], axis, start + static_cast<float>(cell) * (CellSize[axis] + Spacing[axis]),
                   CellSize[axis]);
    }
}
