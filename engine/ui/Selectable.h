#pragma once
// The base of the controls a player presses: buttons, toggles, sliders, input fields. It gives the pressed look
// (a swell and a colour tint or a sprite swap) and turns its whole subtree grey when it cannot be pressed, either
// because Interactable is off or because a canvas group above says so.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprites.h"

enum class SelectableTransition { None, ColorTint, SpriteSwap };
BOOST_DESCRIBE_ENUM(SelectableTransition, None, ColorTint, SpriteSwap)

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool Interactable = true;
    SelectableTransition Transition = SelectableTransition::ColorTint;
    // The graphic that changes colour or sprite; the first graphic of the node when not set.
    Ref<Graphic> TargetGraphic;
    glm::vec4 NormalColor{1};
    glm::vec4 PressedColor{0.86f, 0.86f, 0.86f, 1};
    glm::vec4 DisabledColor{1};
    SpriteRef PressedSprite;
    SpriteRef DisabledSprite;
    // The size while pressed, 1 for none.
    float PressedScale = 1.06f;
    // Seconds to reach the pressed or normal look.
    float FadeDuration = 0.08f;
    bool GreyWhenDisabled = true;

    // Interactable, enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    // Held down with the pointer over it.
    bool IsPressed() const;

    // For the drawing pass.
    float VisualScale() const { return _scale; }
    bool DrawsGrey() const { return GreyWhenDisabled && !IsInteractable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnUpdate(float dt) override;
    void OnDisabled() override;
    Graphic* Target() const;

private:
    void ApplyTransition(float step);

    bool _down = false;
    bool _inside = false;
    float _scale = 1;
    SpriteRef _normalSprite;
    bool _swapped = false;
};
BOOST_DESCRIBE_STRUCT(Selectable, (Component),
                      (Interactable, Transition, TargetGraphic, NormalColor, PressedColor, DisabledColor, PressedSprite,
                       DisabledSprite, PressedScale, FadeDuration, GreyWhenDisabled))
