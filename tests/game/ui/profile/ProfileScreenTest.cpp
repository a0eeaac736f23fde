// The profile and the name change over the real tables and screen assets: the default face of a new player, paying
// for a face once, the manager count, the dots of faces not looked at, the portrait's two looks, and the name rule
// with its free and paid changes, typed as a player types.
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFrame.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigNPCManager.h"
#include "game/model/NPCManagerData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/profile/Popup_ChangeNameView.h"
#include "game/ui/profile/Popup_UserProfileView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
// Opens the profile over fresh player data and works it by touch, checking each step both in the
// widgets and in the saved profile. Open shows the popup, OpenPicker goes on by tapping the
// portrait, Cell finds a face by its id, and TapNode presses it, scrolling when it must. Player
// data is static and so outlives a test, which is why the constructor resets it before anything
// else. Gems and managers are set directly in that data, mostly before the view that should show
// them opens.
struct ProfileScreenTest : ScreenFixture {
    ProfileScreenTest() {
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
    }
    Popup_UserProfileView& Open() {
        Popup_UserProfileView::Show(ShowType::Push, ViewLayerType::Topmost);
        RunFor(0.3f);
        Popup_UserProfileView* view = Popup_UserProfileView::Find(ViewLayerType::Topmost);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    Popup_UserProfileView& OpenPicker() {
        Popup_UserProfileView& view = Open();
        // The portrait is itself a button, and the picker gets a moment to open before any cell is
        // tapped.
        TapNode(view._currentAva->GetNode());
        RunFor(0.2f);
        return view;
    }
    // An unknown id marks the test as failed without stopping it, and the first cell is returned
    // so the caller still has something to refer to.
    ProfileAvatarItem& Cell(Popup_UserProfileView& view, const std::string& id) {
        for (const auto& item : view.Items())
            if (item && item->AvatarId() == id) return *item;
        ADD_FAILURE() << "no cell " << id;
        return *view.Items().front();
    }
    // A finger on the node's button; a picker cell out of sight is first scrolled to, as a player would.
    void TapNode(const Node& node) {
        // The first pass tries the grid where it stands, the second after one scroll and a frame
        // to lay it out. Only those two positions are tried, so a cell must be reachable in one of
        // them.
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (auto& button : ::UISystem::Buttons(scene))
                if (button.node == &node && button.reachable) {
                    // The rect holds x, y, width and height, so this is its centre: (10, 20, 100,
                    // 40) is tapped at (60, 40).
                    Tap({button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2});
                    return;
                }
            if (ScrollRect* grid = Grid()) grid->SetNormalizedPosition({0, 0});
            Frame();
        }
        ADD_FAILURE() << "no reachable button " << node.Name();
    }
    // The scroll area sits two levels above the node that holds the cells, so this depends on the
    // prefab's nesting. It gives null while the profile is not open, and TapNode then only waits a
    // frame before its second try.
    ScrollRect* Grid() {
        auto* view = Popup_UserProfileView::Find(ViewLayerType::Topmost);
        Node* content = view ? view->_avatarItemHolder.Raw() : nullptr;
        return content ? content->Parent()->Parent()->GetComponent<ScrollRect>() : nullptr;
    }
    static bool Interactable(const Ref<Node>& node) { return node->GetComponent<Button>()->Interactable; }
    // The owner map is edited in place, so the data must be raised afterwards for open views to
    // follow.
    void Own(const std::string& managerId) {
        UserData::NPCManagerData.Value()->Owner.insert_or_assign(managerId, 1);
        UserData::NPCManagerData.Raise();
    }

    Ref<Node> sprites;
};
} // namespace

TEST_F(ProfileScreenTest, ANewPlayerWearsTheFirstDefaultFaceAndCannotPutItOnAgain) {
    Popup_UserProfileView& view = OpenPicker();
    ASSERT_TRUE(view._avatarGroup->ActiveSelf());
    EXPECT_EQ(view._currentAva->AvatarId(), "Player_Farmer");
    EXPECT_EQ(view._playerName->Value, "Player");
    ProfileAvatarItem& farmer = Cell(view, "Player_Farmer");
    EXPECT_TRUE(farmer._check->ActiveSelf());
    EXPECT_FALSE(Cell(view, "Player_Gardener")._check->ActiveSelf());
    EXPECT_TRUE(view._btnChange->ActiveSelf());
    EXPECT_FALSE(Interactable(view._btnChange)) << "the default face is the one in use";

    // Nothing was highlighted before this first press.
    TapNode(farmer.GetNode());
    // Pressing the face in use highlights it and records it as looked at, but still leaves nothing
    // to change to.
    EXPECT_TRUE(farmer._frameSelected->ActiveSelf());
    EXPECT_FALSE(Interactable(view._btnChange));
    EXPECT_EQ(UserData::UserProfileData.Value()->ClickedAvatar, std::vector<std::string>{"Player_Farmer"});
    EXPECT_FALSE(Popup_UserProfileController::UserAvatarNoti()) << "default faces never count";

    // The highlight is single: choosing another face must take it off the first. The farmer
    // reference stays in use, so the cells have to outlive a choice.
    TapNode(Cell(view, "Player_Gardener").GetNode());
    EXPECT_FALSE(farmer._frameSelected->ActiveSelf());
    ASSERT_TRUE(Interactable(view._btnChange));
    // One press has to move the saved face, the portrait and the check mark together.
    Press("Use");
    EXPECT_EQ(UserData::UserProfileData.Value()->CurrentAvatar, "Player_Gardener");
    EXPECT_EQ(view._currentAva->AvatarId(), "Player_Gardener");
    EXPECT_TRUE(Cell(view, "Player_Gardener")._check->ActiveSelf());
    EXPECT_FALSE(farmer._check->ActiveSelf());
}

TEST_F(ProfileScreenTest, AFaceForGemsIsPaidForOnceAndNeverOnCredit) {
    UserData::Gem.Set(40);
    Popup_UserProfileView& view = OpenPicker();
    ProfileAvatarItem& sunhat = Cell(view, "Player_Sunhat");
    EXPECT_TRUE(sunhat._lock->ActiveSelf());
    TapNode(sunhat.GetNode());
    ASSERT_TRUE(view._btnBuy->ActiveSelf());
    EXPECT_FALSE(view._btnChange->ActiveSelf());
    EXPECT_EQ(view._btnBuyPrice->Value, "50");
    EXPECT_FALSE(Interactable(view._btnBuy)) << "40 gems do not cover 50";
    // Called directly, past the disabled button, to show that BuyAvatar checks the gems itself and
    // does not rely on the button being off.
    view.BuyAvatar();
    EXPECT_EQ(UserData::Gem.Value(), 40);
    EXPECT_TRUE(UserData::UserProfileData.Value()->OwnedPaidAvatar.empty());

    UserData::Gem.Set(120);
    // The face is pressed again after the gems change, before the buy button is expected to be
    // live.
    TapNode(sunhat.GetNode());
    ASSERT_TRUE(Interactable(view._btnBuy));
    Press("Buy");
    // The face is owned by now, so this call must change nothing: 120 - 50 = 70, where a second
    // charge would leave 20.
    view.BuyAvatar();
    EXPECT_EQ(UserData::Gem.Value(), 70) << "a second press pays nothing";
    EXPECT_EQ(UserData::UserProfileData.Value()->OwnedPaidAvatar, std::vector<std::string>{"Player_Sunhat"});
    EXPECT_FALSE(sunhat._lock->ActiveSelf());
    EXPECT_FALSE(view._btnBuy->ActiveSelf());
    ASSERT_TRUE(Interactable(view._btnChange)) << "bought, it can be put on";
    Press("Use");
    EXPECT_EQ(UserData::UserProfileData.Value()->CurrentAvatar, "Player_Sunhat");
}

TEST_F(ProfileScreenTest, AManagersFaceLightsTheDotsUntilPressedAndShowsOnlyItsOwnLook) {
    // The manager is owned before either view opens, so both must work out their dots while
    // opening and not only on a later change.
    Own("Mng_Crusher_1");
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    Popup_UserProfileView& view = Open();
    TopbarView& bar = *TopbarView::Find(ViewLayerType::Top);
    EXPECT_TRUE(view.avatarNoti->ActiveSelf());
    EXPECT_TRUE(bar.avatarNoti->ActiveSelf());
    // The total is read from the table, so adding a manager does not break the test.
    EXPECT_EQ(view._numManager->Value, "1/" + std::to_string(Quillon::ConfigNPCManager::Instance().dataArray().size()));

    TapNode(view._currentAva->GetNode());
    RunFor(0.2f);
    // A manager's face has the manager's id with "Avatar_" in front, while the other faces here
    // start with "Player_".
    ProfileAvatarItem& manager = Cell(view, "Avatar_Mng_Crusher_1");
    EXPECT_TRUE(manager._noti->ActiveSelf());
    EXPECT_FALSE(manager._lock->ActiveSelf());
    EXPECT_TRUE(Cell(view, "Avatar_Mng_Crusher_2")._lock->ActiveSelf());
    // This is the only owned face not yet looked at, so one press must put out the cell's dot, the
    // profile's and the top bar's.
    TapNode(manager.GetNode());
    EXPECT_FALSE(manager._noti->ActiveSelf());
    EXPECT_FALSE(view.avatarNoti->ActiveSelf());
    EXPECT_FALSE(bar.avatarNoti->ActiveSelf());

    // The portrait changes kinds: one look at a time.
    Press("Use");
    // A manager's face uses the first group and a player face the second. Each change must also
    // switch the other group off, or two portraits would lie on top of each other.
    EXPECT_TRUE(view._currentAva->_type1Group->ActiveSelf());
    EXPECT_FALSE(view._currentAva->_type2Group->ActiveSelf());
    RunFor(0.3f);
    // ActiveInHierarchy is also false when a parent is switched off, so the check does not depend
    // on which node the picker hides.
    EXPECT_FALSE(view._avatarGroup->ActiveInHierarchy()) << "the picker closes on the choice";
    // The choice closed the picker, so it is opened again through the portrait.
    TapNode(view._currentAva->GetNode());
    RunFor(0.2f);
    TapNode(Cell(view, "Player_Gardener").GetNode());
    Press("Use");
    EXPECT_FALSE(view._currentAva->_type1Group->ActiveSelf());
    EXPECT_TRUE(view._currentAva->_type2Group->ActiveSelf());
}

TEST_F(ProfileScreenTest, TheNameRuleCountsUtf16UnitsAndTakesBlanksOfAnyScript) {
    // This blank is one UTF-16 unit but three bytes in UTF-8, so the two ways of counting give
    // different answers. Two letters and eighteen blanks make 20 units, yet 56 bytes.
    const std::string ideographicSpace = "\u3000";
    std::string twenty = "ab";
    for (int i = 0; i < 18; ++i)
        twenty += ideographicSpace;
    struct Case {
        std::string name;
        bool valid;
    };
    // The cases pin a length of 3 to 20 units and a set of letters, digits, underscore, hyphen and
    // blanks. "Zoë" has three units, so it fails for its last letter and not for its length. The
    // 21-unit names fail by one unit.
    for (const Case& c : std::vector<Case>{{"ab", false},
                                           {"abc", true},
                                           {"Jo_hn 9ab", true},
                                           {"abcdefghij0123456789", true},
                                           {"abcdefghij0123456789x", false},
                                           {"dot.name", false},
                                           {"Zoë", false},
                                           {"", false},
                                           {"Ann\u00A0Lee", true},
                                           {twenty, true},
                                           {twenty + ideographicSpace, false},
                                           {"a-b\u2003c", true}})
        EXPECT_EQ(Popup_ChangeNameView::IsValidName(c.name), c.valid) << c.name;
}

TEST_F(ProfileScreenTest, ThreeFreeChangesThenEachCostsTwentyGems) {
    UserData::Gem.Set(25);
    Popup_UserProfileView::Show(ShowType::Push, ViewLayerType::Topmost);
    RunFor(0.3f);
    // The name change is reached through the profile's own button, because closing it later must
    // lead back there.
    Press("Rename");
    RunFor(0.3f);
    Popup_ChangeNameView* view = Popup_ChangeNameView::Find(ViewLayerType::Topmost);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Popup_UserProfileView::Find(ViewLayerType::Topmost), nullptr) << "it takes the profile's place";
    EXPECT_EQ(view->_textCurrentName->Value, "Current name: Player");
    EXPECT_EQ(view->_textChangeNameFree->Value, "You can change 3 times for free");
    EXPECT_FALSE(view->_btnChangeFree->Interactable) << "nothing typed yet";
    // The price's whole group is hidden through the parent of its text, not just the text.
    EXPECT_FALSE(view->_paidText->GetNode().Parent()->ActiveSelf());
    EXPECT_FALSE(view->_btnChangePaid->GetNode().ActiveSelf());

    // Typed into the box.
    const UIFrame& box = UIFrame::Of(view->_name->GetNode());
    // The box's rect is in the units of its own frame, so its centre is converted to screen
    // coordinates before the tap.
    Tap(box.ToScreen({box.rect.x + box.rect.z / 2, box.rect.y + box.rect.w / 2}));
    ASSERT_TRUE(view->_name->IsFocused());
    // Text goes in as an input event that the next frame delivers. It needs the focus the tap has
    // just given, or the box would not receive it.
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "Sunny Jo";
    Input::Queue(typed);
    Frame();
    ASSERT_EQ(view->_name->Value, "Sunny Jo");
    ASSERT_TRUE(view->_btnChangeFree->Interactable);
    // One change is used, so the label must fall from 3 to 2 while the popup stays open.
    Press("Free");
    EXPECT_EQ(UserData::UserName.Value(), std::optional<std::string>("Sunny Jo"));
    EXPECT_EQ(view->_textCurrentName->Value, "Current name: Sunny Jo");
    EXPECT_EQ(view->_textChangeNameFree->Value, "You can change 2 times for free");

    // Three characters are long enough, so it is the dot that turns the button off.
    view->_name->SetValue("x.y");
    EXPECT_FALSE(view->_btnChangeFree->Interactable);
    // Setting the value in code must run the same name check as typing, or the button would stay
    // off after the bad name.
    view->_name->SetValue("Second");
    Press("Free");
    view->_name->SetValue("Third");
    Press("Free");
    // The third change uses up the last free one, and the popup must swap its free button for the
    // paid one without being reopened.
    EXPECT_EQ(UserData::UserProfileData.Value()->CountChangeName, 3);
    EXPECT_EQ(UserData::Gem.Value(), 25) << "the first three are free";
    EXPECT_FALSE(view->_btnChangeFree->GetNode().ActiveSelf());
    ASSERT_TRUE(view->_btnChangePaid->GetNode().ActiveSelf());
    EXPECT_TRUE(view->_paidText->GetNode().Parent()->ActiveSelf());
    EXPECT_EQ(view->_paidGemText->Value, "20");

    view->_name->SetValue("Fourth");
    ASSERT_TRUE(view->_btnChangePaid->Interactable);
    Press("Paid");
    // 25 - 20 = 5, and the count of changes goes on rising past the free ones.
    EXPECT_EQ(UserData::Gem.Value(), 5);
    EXPECT_EQ(UserData::UserName.Value(), std::optional<std::string>("Fourth"));
    EXPECT_EQ(UserData::UserProfileData.Value()->CountChangeName, 4);
    // The name itself is valid, so only the missing gems can keep the button off.
    view->_name->SetValue("Fifth");
    EXPECT_FALSE(view->_btnChangePaid->Interactable) << "5 gems do not cover 20";

    // Closing brings the profile back, with the new name.
    Press("Close");
    RunFor(0.5f);
    Popup_UserProfileView* profile = Popup_UserProfileView::Find(ViewLayerType::Topmost);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->_playerName->Value, "Fourth");
}
