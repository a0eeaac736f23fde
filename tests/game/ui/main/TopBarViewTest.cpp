// The top bar over the real assets: its counters follow the economy, also across a move to the next map; the tutorial
// covers it; the gear opens the settings; and the strip lets taps through to the world outside its two buttons.
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/Screen_SettingView.h"
#include "game/ui/main/TopbarView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct TopBarViewTest : ScreenFixture {
    TopBarViewTest() {
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
    }
    // Pushes the bar and lets 0.2 s pass before looking it up. The null check is an EXPECT because
    // a fatal ASSERT can only be used in a function that returns void, and this one returns a
    // reference.
    TopbarView& Open() {
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
        RunFor(0.2f);
        TopbarView* bar = TopbarView::Find(ViewLayerType::Top);
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    // The first button with the name decides. The answer is also false when no button has that
    // name, so a false alone does not prove the button is covered; the tutorial test therefore
    // presses the gear again afterwards.
    bool Reachable(const std::string& name) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.name == name) return button.reachable;
        return false;
    }

    Ref<Node> sprites;
};
} // namespace

TEST_F(TopBarViewTest, TheCountersFollowEveryChangeOfTheirKeysAndTheCoinBalance) {
    UserData::Gem.Set(40);
    TopbarView& bar = Open();
    EXPECT_EQ(bar._income->Value, "0");
    EXPECT_EQ(bar._gem->Value, "40");
    EXPECT_EQ(bar._star->Value, "0");

    // Each at once, without waiting for a frame.
    CoinManager::Instance().AddIncome(1250, false);
    // 1250 is 1.25 thousand and is shown with one decimal, hence 1.3K. Taking 1000 away leaves
    // 250, which is under a thousand and gets no suffix.
    EXPECT_EQ(bar._income->Value, "1.3K");
    ASSERT_TRUE(CoinManager::Instance().UseIncome(1000));
    EXPECT_EQ(bar._income->Value, "250");
    UserData::Star.Set(12);
    UserData::Gold.Set(2500000);
    UserData::Gem.Set(39);
    EXPECT_EQ(bar._star->Value, "12");
    EXPECT_EQ(bar._gold->Value, "2.5M");
    EXPECT_EQ(bar._gem->Value, "39");
}

TEST_F(TopBarViewTest, AfterAMoveToTheNextMapTheCoinsAreTheNewMapsOwn) {
    CoinManager::Instance().AddIncome(987654, false);
    TopbarView& bar = Open();
    EXPECT_EQ(bar._income->Value, "987.7K");

    MapManager& maps = MapManager::Instance();
    // SetNextMap runs first as the argument, and its result tells LoadNextMap where to go: here
    // from Map_1 to Map_2.
    maps.LoadNextMap(maps.SetNextMap());
    ASSERT_EQ(UserData::MapId.Value(), std::optional<std::string>("Map_2"));
    Frame();
    EXPECT_EQ(bar._income->Value, DoubleExtensions::ConvertToString(MapManager::BEGIN_MAP_COIN));

    // A second income shows that the label still follows the balance after the move and was not
    // just written once.
    CoinManager::Instance().AddIncome(5, false);
    EXPECT_EQ(bar._income->Value, DoubleExtensions::ConvertToString(MapManager::BEGIN_MAP_COIN + 5));
}

TEST_F(TopBarViewTest, ATutorialStepCoversTheBarAndItsButtonsUntilItEnds) {
    TopbarView& bar = Open();
    EXPECT_FALSE(bar.overlay->ActiveSelf());
    TutorialManager::Instance().IsActiveTutorial.Set(true);
    // A frame runs between the flag and the checks, here and when the step ends, unlike the
    // counters, which are read straight after their change.
    Frame();
    EXPECT_TRUE(bar.overlay->ActiveSelf());
    EXPECT_FALSE(Reachable("Setting"));
    EXPECT_FALSE(Reachable("Avatar"));

    TutorialManager::Instance().IsActiveTutorial.Set(false);
    Frame();
    EXPECT_FALSE(bar.overlay->ActiveSelf());
    Press("Setting");
    RunFor(0.3f);
    EXPECT_NE(Screen_SettingView::Find(ViewLayerType::Topmost), nullptr);
}

TEST_F(TopBarViewTest, OnlyTheAvatarAndTheGearTakeTouches) {
    Open();
    EXPECT_TRUE(Reachable("Setting"));
    EXPECT_TRUE(Reachable("Avatar"));
    // On a pill, between the pills, and below the strip.
    for (glm::vec2 point : {glm::vec2(250, 58), glm::vec2(400, 58), glm::vec2(1100, 40), glm::vec2(640, 400)})
        EXPECT_EQ(::UISystem::HitTest(point, scene), nullptr) << point.x << " " << point.y;
}

TEST_F(TopBarViewTest, TheAvatarDotLightsForAnUnlockedFaceUntilItHasBeenLookedAt) {
    TopbarView& bar = Open();
    EXPECT_FALSE(bar.avatarNoti->ActiveSelf()) << "default faces never count";
    EXPECT_EQ(bar._avaIcon->Sprite, GameSprite::Instance()->GetSprite_Avatar("avatar_player_farmer"));

    UserData::NPCManagerData.Value()->Owner.insert_or_assign("Mng_Crusher_1", 1);
    // Adding to the map through the pointer tells nobody, so the key is raised by hand before the
    // dot is read.
    UserData::NPCManagerData.Raise();
    EXPECT_TRUE(bar.avatarNoti->ActiveSelf());

    auto profile = UserData::UserProfileData.Value();
    profile->ClickedAvatar.push_back("Avatar_Mng_Crusher_1");
    // The face is marked as looked at and put on in the same edit, and one Raise reports both.
    profile->CurrentAvatar = "Avatar_Mng_Crusher_1";
    UserData::UserProfileData.Raise();
    EXPECT_FALSE(bar.avatarNoti->ActiveSelf());
    // The sprite key is the face's id in lower case behind "avatar_", so "Avatar_Mng_Crusher_1"
    // has the word twice, while "Player_Sunhat" becomes "avatar_player_sunhat".
    EXPECT_EQ(bar._avaIcon->Sprite, GameSprite::Instance()->GetSprite_Avatar("avatar_avatar_mng_crusher_1"));
    const glm::vec4 plain = glm::vec4(0xA5, 0xE3, 0xF2, 0xFF) / 255.0f;
    EXPECT_EQ(bar._avaBg->Color, glm::vec4(0xD9, 0xB3, 0x8C, 0xFF) / 255.0f) << "a manager's face on its own colour";

    // profile still points at the object inside the key, so changing it and raising the key is
    // enough. The background must also go back to the plain colour, or the manager's colour would
    // stay behind a player's face.
    profile->CurrentAvatar = "Player_Sunhat";
    UserData::UserProfileData.Raise();
    EXPECT_EQ(bar._avaIcon->Sprite, GameSprite::Instance()->GetSprite_Avatar("avatar_player_sunhat"));
    EXPECT_EQ(bar._avaBg->Color, plain);
}
