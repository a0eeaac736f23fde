#pragma once
// The bouncing arrow over a machine the player can build, with the machine's price beside a coin. It shows only while
// the machine can be bought with the coins in hand, and looks again after every change of the balance. A tap calls
// the machine's action (it opens the machine's popup).
//
//     Init({Ref<Node>(machineNode), std::function<void()>(openPopup), configMachineRow})
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigMachine.h"
#include "game/world/components/UIFollowTarget.h"

#include <functional>
#include <memory>

class BuildUIFollowTarget final : public UIFollowTarget {
public:
    // [the machine's node, the tap action, its ConfigMachineData row].
    void Init(const InitData& data) override;
    // The template's button calls it.
    void OnClick();

    const Quillon::ConfigMachineData& MachineData() const { return _machineData; }

    // Template
    Ref<RectTransform> arrow;
    Ref<Button> _button;
    Ref<Text> _priceTxt;

protected:
    void OnDestroyed() override;

private:
    void StartBounce();
    void CheckCanBuild();

    std::function<void()> _action;
    std::shared_ptr<Sequence> sequence;
    Quillon::ConfigMachineData _machineData;

public:
    BOOST_DESCRIBE_CLASS(BuildUIFollowTarget, (UIFollowTarget), (arrow, _button, _priceTxt), (), ())
};
