/*
 * Passes a press on to listeners: each name in Events goes to the shared subject first, then
 * OnClick fires.
 */
#include "engine/ui/Button.h"

REGISTER_COMPONENT(Button)

Subject<Button&, const std::string&>& Button::AssetEvents() {
    static Subject<Button&, const std::string&> events;
    return events;
}

void Button::Press() {
    if (!IsInteractable()) return;
    // Tested before each use below, because it turns null once the button is gone.
    Ref<Button> self(this);
    auto events = Events; // a listener may change the list, or destroy the button
    for (const auto& name : events) {
        if (!self) return;
        AssetEvents().Notify(*this, name);
    }
    if (self) OnClick.Notify();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }
