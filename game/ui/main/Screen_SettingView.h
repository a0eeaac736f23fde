#pragma once
// The settings popup, pushed on the Topmost layer by the top bar's gear: music and sound switches, the app version,
// the player's id with a button that copies it, and, for players where the ad service must ask for data-protection
// consent, a button that shows the consent form again. The world is not drawn while it is open.
//
//     Screen_SettingView::Show(ShowType::Push, ViewLayerType::Topmost);
//
// Events: "CloseScreen_Setting", "Toggle_BGM", "Toggle_SFX", "CopyUserId", "ManageGoogleConsent".
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/main/Screen_SettingButton.h"

class Screen_SettingController : public Quillon::UI::Controller {
public:
    // Flips the saved switch between 1 and 0; the change is announced and saved.
    void Toggle_BGM();
    void Toggle_SFX();
};

class Screen_SettingView : public GameScreen<Screen_SettingView, Screen_SettingController> {
public:
    Ref<Screen_SettingButton> _button_BGM;
    Ref<Screen_SettingButton> _button_SFX;
    Ref<Node> _button_GoogleConsentGO;
    Ref<Text> _txt_version;
    Ref<Text> _txt_userID;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    void CopyUserId();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ManageConsent();
};
BOOST_DESCRIBE_STRUCT(Screen_SettingView, (BaseView),
                      (_button_BGM, _button_SFX, _button_GoogleConsentGO, _txt_version, _txt_userID))
