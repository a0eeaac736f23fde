#pragma once
// One of the buttons of the machine popup for the machines that work the same step side by side. The shown machine
// carries a frame, a machine not built is greyed; a tap steps the popup to that machine, or explains in a bubble why it
// cannot yet (a later factory, or a machine to build first). The bubble goes at the next press anywhere.
//
// The button carries no framework button: its one click listener is set here.
#include "engine/animation/TweenPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigMachine.h"
#include "game/ui/common/GrayScaleImage.h"

#include <string>

class MachineInLineButton final : public Component {
public:
    Ref<Button> _button;
    // The machine's picture, set from its id.
    Ref<UIImage> _icon;
    Ref<GrayScaleImage> _grayScaleImage;
    Ref<Node> _selectedFrame;
    Ref<Text> _hintText;
    // Played forwards to show the bubble, backwards to hide it.
    Ref<TweenPlayer> _showAnim;

    void Init(bool selected, const std::string& machineID);
    // Closes the popup, then opens it on that machine.
    static void Navigate(const std::string& machineID);
    void ShowHint();
    void HideHint();

    const std::string& MachineId() const { return _machineId; }

protected:
    void OnUpdate(float dt) override;

private:
    void OnClicked();

    std::string _machineId;
    bool _selected = false;
    Quillon::ConfigMachineData _row;
    bool _isMachineUnlock = false;
    Subscription _click;
};
BOOST_DESCRIBE_STRUCT(MachineInLineButton, (Component),
                      (_button, _icon, _grayScaleImage, _selectedFrame, _hintText, _showAnim))
