// The profile, its picker and the name change drawn with a player's real progress at the design size, at 4:3 and at
// the widest screen, with no label clipped. With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/model/NPCManagerData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/profile/Popup_ChangeNameView.h"
#include "game/ui/profile/Popup_UserProfileView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Gives a player some progress in the constructor, then lets each test bring one popup into a
// chosen state and hand it to ShootAtEverySize. Drawing needs a GL context, so every test asks for
// one before it opens its view. The saved data is complete and raised before the top bar opens, so
// the bar and the popups show the same player.
struct ProfileShotsTest : ScreenFixture {
    ProfileShotsTest() {
        AddStandInWorld();
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
        UserData::UserName.Set(std::string("Rosie Vine"));
        UserData::Gem.Set(75);
        for (const char* id : {"Mng_Crusher_1", "Mng_SortNClean_1", "Mng_Storage"})
            UserData::NPCManagerData.Value()->Owner.insert_or_assign(id, 2);
        auto profile = UserData::UserProfileData.Value();
        // The face in use belongs to a manager owned above and counts as looked at, while the
        // other two managers' faces do not.
        profile->CurrentAvatar = "Avatar_Mng_Crusher_1";
        profile->ClickedAvatar = {"Avatar_Mng_Crusher_1"};
        profile->OwnedPaidAvatar = {"Player_Sunhat"};
        UserData::UserProfileData.Raise();
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    }

    Ref<Node> sprites;
};
} // namespace

TEST_F(ProfileShotsTest, TheProfile) {
    REQUIRE_GL();
    Popup_UserProfileView::Show(ShowType::Push, ViewLayerType::Topmost);
    RunFor(0.4f);
    ShootAtEverySize("profile");
}

TEST_F(ProfileShotsTest, ThePickerOnAFaceForSale) {
    REQUIRE_GL();
    Popup_UserProfileView::Show(ShowType::Push, ViewLayerType::Topmost);
    RunFor(0.4f);
    Popup_UserProfileView& view = *Popup_UserProfileView::Find(ViewLayerType::Topmost);
    // The view's methods are called directly, since the picture needs the state and not the taps
    // that lead to it.
    view.OpenPicker();
    // This face is not among the owned ones set in the constructor, so the picker is drawn with an
    // offer to buy.
    view.OnClickAva("Player_Crown");
    RunFor(0.3f);
    ShootAtEverySize("profile-picker");
}

TEST_F(ProfileShotsTest, TheNameChangeFreeAndPaid) {
    REQUIRE_GL();
    Popup_ChangeNameView::Show(ShowType::Push, ViewLayerType::Topmost);
    RunFor(0.4f);
    Popup_ChangeNameView& view = *Popup_ChangeNameView::Find(ViewLayerType::Topmost);
    // Thirteen allowed characters, including an underscore and a hyphen, so the name passes the
    // rule.
    view._name->SetValue("Rosie_the-2nd");
    ShootAtEverySize("changename-free");

    // Three changes use up the free ones. The count is written without raising the data, so
    // UpdateUi has to be called by hand.
    UserData::UserProfileData.Value()->CountChangeName = 3;
    view.UpdateUi();
    // The empty name, not a lack of gems, keeps the paid button off here: the player has 75.
    view._name->SetValue("");
    ShootAtEverySize("changename-paid");
}
