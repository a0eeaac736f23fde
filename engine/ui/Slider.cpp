/*
 * Turns a pointer position into a value from 0 to 1 and shows it through the anchors of the fill
 * and the handle. Presses and drags go through SetValue, which clamps, shows, then notifies. Value
 * may also be written directly: OnUpdate finds that by comparing it with _heard, the last value
 * settled, and sends it the same way.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/UIFrame.h"

#include <algorithm>

REGISTER_COMPONENT(Slider)

int Slider::Axis() const {
    return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

void Slider::SetValue(float value) {
    Value = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
    if (Value == _heard) return;
    // Stored before the notification, so a listener that sets the same value again gets no further
    // than the check above.
    _heard = Value;
    OnValueChanged.Notify(Value);
}

void Slider::SetValueWithoutNotify(float value) {
    Value = _heard = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void Slider::OnStart() { SetValueWithoutNotify(Value); }

void Slider::OnUpdate(float dt) {
    Selectable::OnUpdate(dt);
    if (Value != _heard || Value < 0 || Value > 1) SetValue(Value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::SetFromPointer(glm::vec2 screen) {
    // Along the area the handle moves in, else the fill's, else the slider itself.
    Node* area = &GetNode();
    if (HandleRect && HandleRect->GetNode().Parent()) {
        area = HandleRect->GetNode().Parent();
    } else if (FillRect && FillRect->GetNode().Parent()) {
        area = FillRect->GetNode().Parent();
    }
    UIFrame frame = UIFrame::Of(*area);
    glm::vec2 local;
    if (!frame.ToLocal(screen, local)) return;
    int axis = Axis();
    float span = frame.rect[2 + axis];
    if (span <= 0) return;
    // In an area that starts at 50 and is 200 long, a pointer at 100 gives 0.25, or 0.75 reversed.
    // Past the ends SetValue clamps.
    float t = (local[axis] - frame.rect[axis]) / span;
    SetValue(Reversed() ? 1 - t : t);
}

void Slider::ShowValue() {
    int axis = Axis();
    float v = Value;
    if (FillRect) {
        FillRect->AnchorMin[axis] = Reversed() ? 1 - v : 0;
        FillRect->AnchorMax[axis] = Reversed() ? 1 : v;
        FillRect->AnchorMin[1 - axis] = 0;
        FillRect->AnchorMax[1 - axis] = 1;
        FillRect->AnchoredPosition = {0, 0};
        // With no size of its own along the axis, the fill's length comes from the anchors alone:
        // 0.3 spans 0 to 0.3, or 0.7 to 1 reversed.
        FillRect->SizeDelta[axis] = 0;
    }
    if (HandleRect) {
        float at = Reversed() ? 1 - v : v;
        HandleRect->AnchorMin[axis] = HandleRect->AnchorMax[axis] = at;
        HandleRect->AnchorMin[1 - axis] = 0;
        HandleRect->AnchorMax[1 - axis] = 1;
        HandleRect->AnchoredPosition[axis] = 0;
    }
}
