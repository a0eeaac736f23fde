/*
 * Draws one saved sound switch: Init subscribes to the key that audType selects, and each value
 * delivered goes through SetEnable, which redraws sprite, label and icons together.
 */
#include "game/ui/main/Screen_SettingButton.h"

#include "game/model/UserData.h"

REGISTER_COMPONENT(Screen_SettingButton)

using Quillon::UserData;

namespace {
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
} // namespace

void Screen_SettingButton::Init() {
    auto& key = audType == AudioType::BGM ? UserData::BGM : UserData::SFX;
    // Only 1 counts as on; 0 or another number draws the off look.
    key.Subscribe(*this, [this](int32_t value) { SetEnable(value == 1); });
}

void Screen_SettingButton::SetEnable(bool enable) {
    if (_img_Button && _flexibleUIButton)
        _img_Button->Sprite = enable ? _flexibleUIButton->PrimarySprite : _flexibleUIButton->SecondarySprite;
    if (_txt_Toggle && _flexibleUIText)
        _txt_Toggle->Color = enable ? _flexibleUIText->PrimaryColor : _flexibleUIText->SecondaryColor;
    const size_t index = enable ? 0 : 1;
    // A list with one text has no index 1, so turning off would keep the old label.
    if (_txt_Toggle && index < str_Arr.size()) _txt_Toggle->Value = str_Arr[index];
    Show(_go_Icon_Enable, enable);
    Show(_go_Icon_Disable, !enable);
}
