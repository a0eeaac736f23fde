#pragma once
// One sound switch of the settings screen: it follows the saved switch of its kind (music "BGM", effects "SFX") for as
// long as it lives and draws it, the button's first sprite and the label's first colour and text when on, the second
// ones when off, with the matching icon. The press itself is the screen's event ("Toggle_BGM", "Toggle_SFX").
//
//     <Screen_SettingButton audType="BGM" _flexibleUIButton="Toggle" _flexibleUIText="Toggle/Label"
//                           _img_Button="Toggle" _txt_Toggle="Toggle/Label" str_Arr="On;Off"
//                           _go_Icon_Enable="Icon/On" _go_Icon_Disable="Icon/Off"/>
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/common/AudioComponent.h"
#include "game/ui/common/FlexibleUI.h"

#include <string>
#include <vector>

class Screen_SettingButton final : public Component {
public:
    AudioType audType = AudioType::BGM;
    // PrimarySprite is the "on" look of the button image, SecondarySprite the "off" look.
    Ref<FlexibleUIButton> _flexibleUIButton;
    // PrimaryColor for "on", SecondaryColor for "off".
    Ref<FlexibleUIText> _flexibleUIText;
    Ref<UIImage> _img_Button;
    Ref<Text> _txt_Toggle;
    // The label when on, then when off.
    std::vector<std::string> str_Arr;
    Ref<Node> _go_Icon_Enable;
    Ref<Node> _go_Icon_Disable;

    // Follows the switch of audType from now on, its current value first.
    void Init();
    void SetEnable(bool enable);
};
BOOST_DESCRIBE_STRUCT(Screen_SettingButton, (Component),
                      (audType, _flexibleUIButton, _flexibleUIText, _img_Button, _txt_Toggle, str_Arr, _go_Icon_Enable,
                       _go_Icon_Disable))
