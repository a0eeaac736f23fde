// The settings popup over the real assets: the switches write the saved keys and are drawn from them, also when the
// popup is opened again; the version and id lines, the copy, the consent button by region, and closing.
#include "../ScreenFixture.h"

#include "engine/base/Clipboard.h"
#include "framework/core/AppSettings.h"
#include "game/model/UserData.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/ui/main/Screen_SettingView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// A default save with a known user id, and helpers that open the popup, close it by its button and
// compare a switch with the state it should show.
struct SettingsScreenTest : ScreenFixture {
    SettingsScreenTest() {
        UserData::SetDefaultConfig();
        UserData::UserId.Set(std::string("5d0c1f9e-2b7a-4c3e-9f41-0a6b8e2d7c55"));
    }
    Screen_SettingView& Open() {
        Screen_SettingView::Show(ShowType::Push, ViewLayerType::Topmost);
        RunFor(0.3f);
        Screen_SettingView* view = Screen_SettingView::Find(ViewLayerType::Topmost);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void CloseIt() {
        Press("Close");
        RunFor(0.4f);
        // A fatal failure leaves this helper but not the test that called it. Open returns a
        // reference, so it cannot use the fatal form and records the failure instead.
        ASSERT_EQ(Screen_SettingView::Find(ViewLayerType::Topmost), nullptr);
    }
    // What a switch shows: its label, its icon and its look.
    static void ExpectShows(const Screen_SettingButton& button, bool on) {
        // Label, colour, picture and icons are set separately, so each is checked against the same
        // state; a switch half redrawn fails.
        EXPECT_EQ(button._txt_Toggle->Value, on ? "On" : "Off");
        EXPECT_EQ(button._txt_Toggle->Color,
                  on ? button._flexibleUIText->PrimaryColor : button._flexibleUIText->SecondaryColor);
        EXPECT_EQ(button._img_Button->Sprite,
                  on ? button._flexibleUIButton->PrimarySprite : button._flexibleUIButton->SecondarySprite);
        // The two icons are nodes of their own, and exactly one of them may be on.
        EXPECT_EQ(button._go_Icon_Enable->ActiveSelf(), on);
        EXPECT_EQ(button._go_Icon_Disable->ActiveSelf(), !on);
    }
};
} // namespace

TEST_F(SettingsScreenTest, TheSwitchesWriteTheirKeysAndShowTheSameAfterReopening) {
    // A pointer, because the popup is closed and opened again below and the variable then has to
    // follow the new view.
    Screen_SettingView* view = &Open();
    ExpectShows(*view->_button_BGM, true);
    ExpectShows(*view->_button_SFX, true);
    // If both looks had the same picture, the comparison in ExpectShows would pass for either
    // state.
    EXPECT_NE(view->_button_BGM->_flexibleUIButton->PrimarySprite,
              view->_button_BGM->_flexibleUIButton->SecondarySprite);

    Press("Toggle_SFX");
    EXPECT_EQ(UserData::SFX.Value(), 0);
    EXPECT_EQ(UserData::BGM.Value(), 1) << "each switch its own key";
    ExpectShows(*view->_button_SFX, false);
    ExpectShows(*view->_button_BGM, true);
    Press("Toggle_BGM");
    Press("Toggle_BGM");
    EXPECT_EQ(UserData::BGM.Value(), 1) << "twice is back on";

    CloseIt();
    view = &Open();
    ExpectShows(*view->_button_SFX, false);
    ExpectShows(*view->_button_BGM, true);
    // A change from elsewhere is drawn too.
    UserData::SFX.Set(1);
    // No reopening and no frame in between: the open popup redraws as soon as the key is set.
    ExpectShows(*view->_button_SFX, true);
}

TEST_F(SettingsScreenTest, ItShowsTheVersionAndTheIdAndCopiesTheId) {
    Screen_SettingView& view = Open();
    EXPECT_EQ(view._txt_version->Value, "v" + Quillon::AppSettings::Version);
    EXPECT_EQ(view._txt_userID->Value, "User ID: 5d0c1f9e-2b7a-4c3e-9f41-0a6b8e2d7c55");
    // The id is 36 characters long, so its line is the one at risk of not fitting.
    EXPECT_FALSE(view._txt_userID->Clipped());
    // Emptied first, so that the id found afterwards can only have come from the button.
    Clipboard::Set("");
    Press("Copy");
    EXPECT_EQ(Clipboard::Get(), "5d0c1f9e-2b7a-4c3e-9f41-0a6b8e2d7c55");
}

TEST_F(SettingsScreenTest, OnlyPlayersInTheConsentRegionSeeThePrivacyButton) {
    for (ConsentGeography geography : {ConsentGeography::Other, ConsentGeography::Unknown, ConsentGeography::Gdpr}) {
        // The region is set before the popup opens, and the popup is closed after each round, so
        // every region is judged on a fresh opening. An unknown region hides the button just as a
        // region outside does.
        LocalAdNetwork::Instance().SetConsentGeography(geography);
        Screen_SettingView& view = Open();
        EXPECT_EQ(view._button_GoogleConsentGO->ActiveSelf(), geography == ConsentGeography::Gdpr);
        CloseIt();
    }
}

TEST_F(SettingsScreenTest, TheBackKeyClosesItAndItSwallowsTouchesMeanwhile) {
    Open();
    // A point near the left edge, away from the card: a hit there means that the touch does not
    // reach what lies beneath.
    EXPECT_NE(::UISystem::HitTest({40, 700}, scene), nullptr) << "the cloth behind the card";
    Back();
    RunFor(0.4f);
    EXPECT_EQ(Screen_SettingView::Find(ViewLayerType::Topmost), nullptr);
}
