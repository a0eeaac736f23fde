#pragma once
// A value from 0 to 1, set by pressing or dragging along the slider. The fill stretches from the start to the value
// and the handle stands at it. OnValueChanged fires once for every real change, as the toggle's does.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable, public DragHandler {
public:
    float Value = 0;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;

    Subject<float> OnValueChanged;

    // Clamped to 0..1.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    void SetFromPointer(glm::vec2 screen);
    void ShowValue();
    int Axis() const;
    bool Reversed() const;

    float _heard = 0;
};
BOOST_DESCRIBE_STRUCT(Slider, (Selectable), (Value, Direction, FillRect, HandleRect))
