#pragma once
// A switch between on and off. OnValueChanged fires once for every real change: from a tap, from SetIsOn, and from
// code that writes IsOn directly (heard at the next update). SetIsOnWithoutNotify changes it quietly.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn = false;
    // Shown while on, and while off.
    Ref<Node> Checkmark;
    Ref<Node> OffGraphic;

    Subject<bool> OnValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void Flip() { SetIsOn(!IsOn); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    void ShowState();

    bool _heard = false; // the value listeners last heard
};
BOOST_DESCRIBE_STRUCT(Toggle, (Selectable), (IsOn, Checkmark, OffGraphic))
