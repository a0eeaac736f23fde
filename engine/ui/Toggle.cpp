/*
 * Keeps IsOn, the two state nodes and the listeners in step: taps and direct writes to IsOn both
 * end in SetIsOn, which notifies only when the value differs from _heard.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(Toggle)

void Toggle::SetIsOn(bool on) {
    IsOn = on;
    ShowState();
    if (_heard == on) return;
    // Set before notifying, so a listener that calls SetIsOn with the same value does not set off
    // another round.
    _heard = on;
    OnValueChanged.Notify(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    IsOn = _heard = on;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Flip();
}

void Toggle::OnStart() {
    // The starting value counts as heard, so it raises no event.
    _heard = IsOn;
    ShowState();
}

void Toggle::OnUpdate(float dt) {
    Selectable::OnUpdate(dt);
    if (IsOn != _heard) SetIsOn(IsOn);
}

void Toggle::ShowState() {
    if (Checkmark) Checkmark->SetActive(IsOn);
    if (OffGraphic) OffGraphic->SetActive(!IsOn);
}
