/*
 * Pointer events here only set two flags, and the look is worked out from them once a frame.
 * OnUpdate turns the frame's time into a step, and ApplyTransition moves the scale and tint by
 * that share of the way left, or swaps the sprite at once. Disabling clears the flags and applies
 * a full step.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Time.h"
#include "engine/ui/CachedCast.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

bool Selectable::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::Of(GetNode()).interactable;
}

bool Selectable::IsPressed() const { return _down && _inside && IsInteractable(); }

// Every button asks it every frame: the table of casts answers without walking the class tree.
Graphic* Selectable::Target() const {
    if (TargetGraphic) return TargetGraphic.Get();
    for (auto& c : GetNode().Components())
        if (auto* graphic = CachedCast<Graphic>(c.get()); graphic && c->IsAlive()) return graphic;
    return nullptr;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _down = true;
    _inside = true;
}

void Selectable::OnPointerUp(const PointerEvent&) { _down = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { _inside = true; }
// _down is kept, so a held pointer that slides back in counts as pressed again.
void Selectable::OnPointerExit(const PointerEvent&) { _inside = false; }

void Selectable::OnUpdate(float) {
    float dt = Time::UnscaledDeltaTime();
    // The step is a share of what is left: 0.016 s of a 0.08 s fade covers a fifth of the gap, so
    // the scale goes from 1 to 1.012, then to about 1.022, on its way to 1.06.
    ApplyTransition(FadeDuration > 0 ? std::min(1.0f, dt / FadeDuration) : 1.0f);
}

void Selectable::OnDisabled() {
    _down = _inside = false;
    _scale = 1;
    ApplyTransition(1);
}

// Whether it can be used walks the groups above it, so it is asked only where the answer shows.
void Selectable::ApplyTransition(float step) {
    const bool pressed = IsPressed();
    _scale += ((pressed ? PressedScale : 1.0f) - _scale) * step;
    Graphic* target = Target();
    if (!target) return;
    if (Transition == SelectableTransition::ColorTint) {
        const bool disabled = !IsInteractable();
        glm::vec4 wanted = disabled ? DisabledColor : pressed ? PressedColor : NormalColor;
        target->SetTint(target->Tint() + (wanted - target->Tint()) * step);
        return;
    }
    if (Transition != SelectableTransition::SpriteSwap) return;
    auto* image = CachedCast<UIImage>(target);
    if (!image) return;
    const bool disabled = DisabledSprite && !IsInteractable();
    SpriteRef wanted = disabled ? DisabledSprite : pressed && PressedSprite ? PressedSprite : nullptr;
    if (wanted) {
        // Saved on the first swap only: going straight from pressed to disabled must not keep the
        // pressed sprite as the normal one.
        if (!_swapped) _normalSprite = image->Sprite;
        _swapped = true;
        image->Sprite = wanted;
    } else if (_swapped) {
        image->Sprite = _normalSprite;
        _swapped = false;
    }
}
