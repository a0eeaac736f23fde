/*
 * Fills the settings popup in InitUI and then acts on named events. A press on a sound switch goes
 * from OnEvent to the controller, which changes only the saved value; the Screen_SettingButton
 * subscribed to that value redraws itself. OnEnabled and OnDisabled work as a pair to stop and
 * resume the main camera's rendering.
 */
#include "game/ui/main/Screen_SettingView.h"

#include "engine/base/Clipboard.h"
#include "framework/core/AppSettings.h"
#include "framework/core/TextFormat.h"
#include "game/common/DebugLog.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsManager.h"
#include "game/world/camera/MainCamera.h"

REGISTER_COMPONENT(Screen_SettingView)

using Quillon::UserData;

namespace {
// 1 - 1 gives 0 and 1 - 0 gives 1, so the stored value must stay 0 or 1 for this to toggle.
void Flip(Quillon::ContextProperty<int32_t>& key) { key.Set(1 - key.Value()); }

// An id not set reads as empty text, for the label as for the clipboard.
std::string UserId() { return UserData::UserId.Value().value_or(std::string()); }
} // namespace

void Screen_SettingController::Toggle_BGM() { Flip(UserData::BGM); }

void Screen_SettingController::Toggle_SFX() { Flip(UserData::SFX); }

void Screen_SettingView::InitUI() {
    BaseView::InitUI();
    if (_txt_version) _txt_version->Value = TextFormat::Format("v{0}", Quillon::AppSettings::Version);
    if (_txt_userID) _txt_userID->Value = TextFormat::Format("User ID: {0}", UserId());
    if (_button_BGM) _button_BGM->Init();
    if (_button_SFX) _button_SFX->Init();
    // Set either way, so a node left active in the layout is hidden outside the GDPR geography.
    if (_button_GoogleConsentGO)
        _button_GoogleConsentGO->SetActive(AdsManager::Instance().GetConsentGeography() == ConsentGeography::Gdpr);
}

bool Screen_SettingView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                                 const EventParams& eventParams) {
    if (eventName == "CloseScreen_Setting")
        Close(nullptr, true);
    else if (eventName == "Toggle_BGM")
        GetScreenController().Toggle_BGM();
    else if (eventName == "Toggle_SFX")
        GetScreenController().Toggle_SFX();
    else if (eventName == "CopyUserId")
        CopyUserId();
    else if (eventName == "ManageGoogleConsent")
        ManageConsent();
    // Events handled above still go to the base, whose answer is the one returned.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_SettingView::CopyUserId() { Clipboard::Set(UserId()); }

void Screen_SettingView::ManageConsent() {
    // The flow may end after the popup has gone; it only writes a line then.
    AdsManager::Instance().ShowCmpFlow([](std::optional<ConsentFlowError> error) {
        if (!error) return;
        DebugLog::LogError(TextFormat::Format("Google consent error: {0}, {1}, {2}, {3}", error->Code, error->Message,
                                              error->CmpCode, error->CmpMessage));
    });
}

void Screen_SettingView::OnEnabled() {
    BaseView::OnEnabled();
    MainCamera::Rendering(false);
}

void Screen_SettingView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
