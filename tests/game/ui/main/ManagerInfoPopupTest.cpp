// The manager popup over the real tables and screen asset: paging leaves the automation switches alone, a card is
// unlocked and then upgraded by its button, the value rows of each kind of manager, and the arrows and the top level.
#include "../ScreenFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"

using namespace Quillon::UI;
using Quillon::UserData;
using Quillon::UserNPCManager;

namespace {
// Sets up the first map with its coins and sprites, and fails a test at its end if anything was
// logged at warning level or above while it ran.
struct ManagerInfoPopupTest : ScreenFixture {
    ManagerInfoPopupTest() {
        // Installed before the rest of the setup, so that warnings from filling the save and
        // loading the sprites count too.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        UserData::SetDefaultConfig();
        UserData::MapId.Set(std::string("Map_1"));
        Quillon::UserMapData map;
        map.MapId = 1;
        UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        CoinManager::Instance().Init();
        sprites = Instantiate("Prefabs/GameSprite");
    }
    ~ManagerInfoPopupTest() override {
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        // The sink captures this fixture, so it has to be taken out before the fixture is gone.
        Log::SetSink({});
    }

    static NPCManagerService& Managers() { return NPCManagerService::Instance(); }
    static std::shared_ptr<UserNPCManager> Card(const std::string& id) { return Managers().GetInfo(id); }
    // A manager hired at that level, with parts to spare.
    static void Own(const std::string& id, int level, int parts = 0) {
        auto& data = *UserData::NPCManagerData.Value();
        // Parts, level and the card's own entry are separate records of the same manager. They are
        // written together, so that a card fetched by id agrees with the two maps.
        data.OwnerPart.insert_or_assign(id, parts);
        data.Owner.insert_or_assign(id, level);
        data.InsertOrUpdateNpcManager(id, level, parts);
        // Writing into the maps does not notify; the raise does it once all three agree.
        UserData::NPCManagerData.Raise();
    }
    NpcManagerInfoPopupView& Open(std::vector<std::shared_ptr<UserNPCManager>> cards, int startIndex) {
        NpcManagerInfoPopupView::Open(std::move(cards), startIndex);
        RunFor(0.4f);
        NpcManagerInfoPopupView* view = NpcManagerInfoPopupView::Find(ViewLayerType::Topmost);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Looks the node up among the buttons the UI system reports, so a covered button fails the
    // test instead of being tapped through. The rect holds x, y, width and height: {100, 200, 80,
    // 40} gives the centre {140, 220}.
    glm::vec2 CentreOf(const Node& node) {
        for (const auto& button : ::UISystem::Buttons(scene))
            if (button.node == &node && button.reachable)
                return {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
        ADD_FAILURE() << "no reachable button " << node.Name();
        // A point off the screen, so the tap that follows the recorded failure presses nothing
        // else.
        return {-100, -100};
    }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component && component->GetNode().ActiveInHierarchy();
    }
    static bool Shown(const BtnUnlockData& widget) { return widget.Comp->GetNode().ActiveInHierarchy(); }
    // The stored switch, not the drawn one; the two may differ. An id with no stored switch
    // throws.
    static bool Flag(const std::string& id) { return UserData::NPCManagerData.Value()->Automation.at(id); }

    Ref<Node> sprites;
    std::vector<std::string> problems;
};
} // namespace

TEST_F(ManagerInfoPopupTest, PagingDrawsEachCardsSwitchWithoutSavingOrTriggeringAnything) {
    Own("Mng_Wagon", 2);
    Own("Mng_Barrows", 1);
    Own("Mng_Storage", 1);
    Managers().ActiveAutomation("Mng_Wagon", true);
    // Stored on, but the barrows' manager is below the map's automation level, so its switch reads off.
    Managers().ActiveAutomation("Mng_Barrows", true);
    Managers().ActiveAutomation("Mng_Storage", true);
    NpcManagerInfoPopupView& view = Open({Card("Mng_Wagon"), Card("Mng_Barrows"), Card("Mng_Storage")}, 0);
    AttributeStat& stat = *view.attributeStat;
    EXPECT_TRUE(Shown(stat.DriveAuto) && stat.DriveAuto->IsOn);
    EXPECT_TRUE(Shown(stat.groupToggle_Vehicle_On));
    EXPECT_FALSE(Shown(stat.groupToggle_Vehicle_Off) || Shown(stat.AutoLvlNeed));

    int raised = 0;
    int triggered = 0;
    Subscription keys = UserData::NPCManagerData.Subscribe([&](const auto&) { ++raised; });
    Subscription orders = OrderService::Instance().TriggerRecurringOrderCommand.Subscribe([&](bool) { ++triggered; });
    // Anything delivered by subscribing itself is dropped, so the count covers the paging alone.
    raised = 0;
    // The index goes 0, 1, 2, 1, 2: the barrows card is reached from both sides and the storage
    // card is drawn twice.
    for (const char* arrow : {"Right", "Right", "Left", "Right"}) {
        // The comparison goes through std::string to compare the text; two plain char pointers
        // would compare addresses.
        Tap(CentreOf(arrow == std::string("Right") ? *view.btn_Right : *view.btn_Left));
        RunFor(0.1f);
    }
    EXPECT_EQ(view.ShownId(), "Mng_Storage");
    EXPECT_EQ(raised, 0) << "drawing a card saves nothing";
    EXPECT_EQ(triggered, 0) << "nor starts or stops the recurring orders";
    // The barrows flag is the telling one: its switch is drawn off while the save says on, so a
    // draw that wrote its state back would turn it false here.
    EXPECT_TRUE(Flag("Mng_Wagon") && Flag("Mng_Barrows") && Flag("Mng_Storage"));

    // The player's own tap does both.
    ASSERT_TRUE(stat.StorageAuto->IsOn);
    // The same switch that paging drew without effect now has to write the flag and trigger the
    // orders exactly once.
    Tap(CentreOf(stat.StorageAuto->GetNode()));
    EXPECT_FALSE(Flag("Mng_Storage"));
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(stat.StorageAuto->IsOn);
    EXPECT_TRUE(Shown(stat.groupToggle_Storage_Off));
    EXPECT_FALSE(Shown(stat.groupToggle_Storage_On));
}

TEST_F(ManagerInfoPopupTest, TheButtonUnlocksACardThenUpgradesItWhenPartsAndStarsSuffice) {
    // The press's manager can be hired once the press stands.
    MachineService::Instance().Collect("SortAndCleanMachine_1");
    CoinManager::Instance().AddIncome(600, false);
    MachineService::Instance().Build("CrusherMachine_1");
    // Collecting a part does not hire the manager: the card still offers "Unlock", with the one
    // part it needs in hand.
    Managers().Collect("Mng_Crusher_1", 1);
    NpcManagerInfoPopupView& view = Open({Card("Mng_Crusher_1")}, 0);
    ButtonUnlock& button = *view._btnUnlock;
    // The first entry of the button is the price in parts, the second the price in stars. The
    // references are kept for the whole test and read again after each redraw.
    const BtnUnlockData& parts = button.Datas[0];
    const BtnUnlockData& stars = button.Datas[1];
    EXPECT_EQ(view._txt_ButtonTitle->Value, "Unlock");
    EXPECT_EQ(parts.Comp->Txt->Value, "1/1");
    EXPECT_FALSE(Shown(stars)) << "hiring takes no stars";
    EXPECT_TRUE(button._btn->Interactable);
    EXPECT_FALSE(Shown(view._go_Glow));
    EXPECT_TRUE(view._grayScaleImg->Enabled());
    EXPECT_FALSE(Shown(view.btn_Left) || Shown(view.btn_Right)) << "one card, no arrows";

    Tap(CentreOf(button._btn->GetNode()));
    EXPECT_TRUE(Managers().IsOwned("Mng_Crusher_1"));
    EXPECT_EQ(view._txt_ButtonTitle->Value, "Upgrade");
    EXPECT_EQ(view._curLevel->Value, "Lv.1");
    EXPECT_TRUE(Shown(view._go_Glow));
    EXPECT_FALSE(view._grayScaleImg->Enabled());
    // Hiring used up the single part, and the next level asks for two, hence 0/2. The stars start
    // at none of the five needed.
    EXPECT_EQ(parts.Comp->Txt->Value, "0/2");
    // The secondary colour marks an amount that falls short.
    EXPECT_EQ(parts.Comp->Txt->Color, parts.Comp->_flexible_Text_Amount->SecondaryColor);
    EXPECT_EQ(stars.Comp->Txt->Value, "0/5");
    EXPECT_FALSE(button._btn->Interactable);
    EXPECT_EQ(view._levelProgress->Value, "0/2");
    // Target is the value the bar is heading for, so the check does not depend on how far the fill
    // has moved: 0 of 2 parts is 0, and 1 of 2 is 0.5 further down.
    EXPECT_FLOAT_EQ(view._levelProgressBar->Target(), 0);

    // Seven stars cover the price of five, so from here the parts alone hold the button back: it
    // stays off at 1 of 2 and comes on at 2 of 2.
    UserData::Star.Set(7);
    Managers().Collect("Mng_Crusher_1", 1);
    EXPECT_EQ(view._levelProgress->Value, "1/2");
    EXPECT_FLOAT_EQ(view._levelProgressBar->Target(), 0.5f);
    EXPECT_FALSE(button._btn->Interactable);
    Managers().Collect("Mng_Crusher_1", 1);
    EXPECT_TRUE(button._btn->Interactable) << "redrawn when the parts arrive";
    Frame();
    Tap(CentreOf(button._btn->GetNode()));
    EXPECT_EQ(Card("Mng_Crusher_1")->Level(), 2);
    // The upgrade takes its price of 5 from the 7 stars and leaves 2.
    EXPECT_EQ(UserData::Star.Value(), 2);
    EXPECT_EQ(view._curLevel->Value, "Lv.2");
}

TEST_F(ManagerInfoPopupTest, EachKindOfManagerShowsItsOwnRows) {
    // The storage and sales managers are left unhired, so the rows are checked for cards nobody
    // owns as well.
    Own("Mng_Crusher_1", 1);
    Own("Mng_Wagon", 1);
    NpcManagerInfoPopupView& view =
        Open({Card("Mng_Crusher_1"), Card("Mng_Storage"), Card("Mng_Wagon"), Card("Mng_Sales_Magnet")}, 0);
    AttributeStat& stat = *view.attributeStat;
    // Checks both directions: the named holder is on and the others are off, so rows left over
    // from the previous card are caught.
    auto only = [&](const char* holder) {
        for (const AttributeStatData& data : stat.Datas)
            EXPECT_EQ(data.Holder->ActiveSelf(), data.Holder->Name() == holder) << data.Holder->Name();
    };
    auto row = [](const Ref<CompareStatComp>& comp) {
        return comp->CaptionTxt->Value + " " + comp->CurrentValue->Value + " " + comp->NextValue->Value;
    };

    only("Income");
    // The caption, the value at the present level and the value at the next one, joined by spaces.
    EXPECT_EQ(row(stat.Income), "Income: x1.5 x2");
    EXPECT_EQ(view._decs->Value, "Expertise: Stomping presses");

    // The argument is a step, not a position: three calls with 1 walk from the first card to the
    // fourth.
    view.OnClickChangeIndex(1);
    only("Storage");
    EXPECT_EQ(row(stat.StorageCapacity), "Storage Capacity: 40 45");
    EXPECT_EQ(row(stat.StorageMax), "Max Quantity: 6 8");
    EXPECT_EQ(row(stat.StorageValue), "Value: x1 x1.2");
    EXPECT_EQ(row(stat.StorageFreq), "Frequency: 180s 170s");
    EXPECT_EQ(stat.StorageAutoLvlTxt->Value, "Recurring Order:");
    // The switch and the "Need manager level" text take each other's place. Storage asks for level
    // 1 and is not hired; the wagon below asks for level 2 and is at level 1, so neither shows its
    // switch.
    EXPECT_FALSE(Shown(stat.StorageAuto));
    EXPECT_TRUE(Shown(stat.StorageAutoLvlNeed));
    EXPECT_EQ(stat.StorageAutoLvlNeed->Value, "Need manager level 1");

    view.OnClickChangeIndex(1);
    only("Vehicle");
    EXPECT_EQ(stat.VehicleCapacity->CaptionTxt->Value, "Capacity:") << "the asset's caption stays";
    EXPECT_EQ(stat.VehicleSpeed->CaptionTxt->Value, "Speed:");
    EXPECT_EQ(stat.AutoLvlNeed->Value, "Need manager level 2");
    EXPECT_FALSE(Shown(stat.DriveAuto));

    view.OnClickChangeIndex(1);
    only("Sale");
    EXPECT_EQ(stat.Sale->CaptionTxt->Value, "Customer wait");
    // The sign alone is checked: the sales manager shortens the wait, so its value is written as a
    // minus.
    EXPECT_EQ(stat.Sale->CurrentValue->Value.front(), '-');
    for (const auto& label : ::UISystem::Labels(scene))
        EXPECT_FALSE(label.clipped) << label.text;
}

TEST_F(ManagerInfoPopupTest, TheArrowsStopAtTheEndsAndATopLevelCardCannotBeBoughtFurther) {
    // Spare parts are given on purpose: the count of 4 at the end can then show that the tap took
    // none.
    Own("Mng_Crusher_1", 10, 4);
    NpcManagerInfoPopupView& view = Open({Card("Mng_Crusher_1"), Card("Mng_Crusher_2"), Card("Mng_Blender_1")}, 7);
    EXPECT_EQ(view.CurrentIndex(), 0) << "an index outside the list shows the first card";
    EXPECT_FALSE(Shown(view.btn_Left));
    EXPECT_TRUE(Shown(view.btn_Right));
    EXPECT_EQ(view._levelProgress->Value, "MAX");
    EXPECT_FLOAT_EQ(view._levelProgressBar->Target(), 1);
    EXPECT_FALSE(Shown(view._btnUnlock->Datas[0]) || Shown(view._btnUnlock->Datas[1])) << "nothing to pay";
    // The button can still be pressed at the top level, so the tap below does reach it, and the
    // level and the parts have to stay as they were.
    EXPECT_TRUE(view._btnUnlock->_btn->Interactable);
    Tap(CentreOf(view._btnUnlock->GetNode()));
    EXPECT_EQ(Card("Mng_Crusher_1")->Level(), 10);
    EXPECT_EQ(UserData::NPCManagerData.Value()->OwnerPart.at("Mng_Crusher_1"), 4);

    // Two steps lead from index 0 to the last of the three cards. The arrow's centre is looked up
    // anew for each tap.
    Tap(CentreOf(*view.btn_Right));
    Tap(CentreOf(*view.btn_Right));
    EXPECT_EQ(view.ShownId(), "Mng_Blender_1");
    EXPECT_TRUE(Shown(view.btn_Left));
    EXPECT_FALSE(Shown(view.btn_Right));
    // An unhired card counts towards hiring: none of the one part needed, with the picture still
    // grey.
    EXPECT_EQ(view._levelProgress->Value, "0/1");
    EXPECT_TRUE(view._grayScaleImg->Enabled());
}
