// The special delivery in the real game, by taps alone: a player who has come to the second map with the tutorial
// behind them finds the truck at the gate, taps it, opens the free box, an ad box through a failed and a skipped ad,
// the gem boxes, claims the milestone, sees the truck drive off, starts the game again to find all of it kept, and
// after a night away finds six closed boxes again. With the screen open over midnight, the day's boxes close again
// under the player's eyes and can be opened anew; a gem box the balance does not cover opens nothing and costs nothing.
#include "GameScenarioFixture.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct SpecialDeliveryScenarioTest : GameScenarioFixture {
    // The first map played and left, the tutorial done, with gems to spend: the next start builds the second map,
    // as after a move that the last run did not finish.
    void ComeToTheSecondMap(int gems = 175) {
        Start();
        Do("wait 8");
        EditSave([&](Store& store) {
            store.Set("TutorialData", TutorialDoneTo(51));
            store.Set("MapId", "Map_2");
            store.Set("Gem", std::to_string(gems));
        });
        Do("wait 10");
    }

    Json Delivery() {
        Json answer = Do("get SpecialDeliveryData");
        if (!answer.contains("value") || !answer["value"].is_string()) return Json::object();
        auto record = ParseJson(answer["value"].get<std::string>());
        return record ? *record : Json::object();
    }
    std::vector<std::string> OpenedSlots() {
        std::vector<std::string> opened;
        const Json times = Delivery().value("SlotOpenTime", Json::object());
        for (const auto& [slot, ticks] : times.items())
            if (ticks.get<int64_t>() > 0) opened.push_back(slot);
        std::sort(opened.begin(), opened.end());
        return opened;
    }
    bool HasObject(const std::string& id) {
        const Json seen = Do("look");
        for (const Json& object : seen["objects"])
            if (object.value("id", std::string()) == id) return true;
        return false;
    }
    // The boxes' buttons, left to right.
    std::vector<Json> SlotButtons() {
        std::vector<Json> slots;
        const Json seen = Do("look");
        for (const Json& button : seen["buttons"])
            if (button.value("screen", std::string()).starts_with("Screen_SpecialDelivery") &&
                button.value("name", std::string()) == "Button")
                slots.push_back(button);
        std::sort(slots.begin(), slots.end(), [](const Json& a, const Json& b) { return a["rect"][0] < b["rect"][0]; });
        return slots;
    }
    void TapSlot(size_t slot) {
        const auto slots = SlotButtons();
        ASSERT_EQ(slots.size(), 6u);
        const Json& rect = slots[slot]["rect"];
        EXPECT_TRUE(slots[slot].value("interactable", false)) << "box " << slot;
        const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
        const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
        Do("tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    // A box or a milestone that held a chest opens it on its own screen: tapped through to its end.
    void TakeAnyChest() {
        for (int taps = 0; taps < 12; ++taps) {
            const Json seen = Do("look");
            const Json* next = nullptr;
            for (const Json& button : seen["buttons"])
                if (button.value("screen", std::string()).starts_with("Screen_OpenChest") &&
                    button.value("reachable", false) && button.value("interactable", false))
                    next = &button;
            if (!next) return;
            Do("press " + next->value("name", std::string()));
            Do("wait 1.5");
        }
        ADD_FAILURE() << "the chest screen stays";
    }
    bool ShowsText(const std::string& screen, const std::string& text) {
        const Json seen = Do("look");
        for (const Json& label : seen["texts"])
            if (label.value("screen", std::string()).starts_with(screen) && label.value("text", std::string()) == text)
                return true;
        return false;
    }
};

} // namespace

TEST_F(SpecialDeliveryScenarioTest, SixBoxesADayFromTheTruckByTapsAlone) {
    ComeToTheSecondMap();
    ASSERT_TRUE(HasObject("SpecialDeliveryTruck"));
    Do("touch SpecialDeliveryTruck");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_SpecialDelivery"));

    TapSlot(0);
    Do("wait 2");
    TakeAnyChest();
    EXPECT_EQ(OpenedSlots(), std::vector<std::string>{"0"});

    // A failed ad and a skipped one open nothing; a watched one opens the box.
    Do("ads fail");
    TapSlot(1);
    Do("wait 3");
    Do("ads skip");
    TapSlot(1);
    Do("wait 3");
    EXPECT_EQ(OpenedSlots(), std::vector<std::string>{"0"});
    for (size_t slot : {1, 2}) {
        Do("ads reward");
        TapSlot(slot);
        Do("wait 4");
        TakeAnyChest();
    }
    EXPECT_EQ(OpenedSlots(), (std::vector<std::string>{"0", "1", "2"}));

    // 25, 50 and 100 gems.
    for (size_t slot : {3, 4, 5}) {
        TapSlot(slot);
        Do("wait 2");
        TakeAnyChest();
    }
    const Json record = Delivery();
    EXPECT_EQ(OpenedSlots().size(), 6u);
    EXPECT_EQ(record.value("CountOpened", 0), 6);
    EXPECT_EQ(record.value("SlotOpenedReward", Json::object()).size(), 6u);

    // Six boxes fill the first milestone: its reward is claimed by a tap, and the level goes up.
    Do("press Item");
    Do("wait 2");
    TakeAnyChest();
    EXPECT_EQ(Delivery().value("Level", 0), 2);
    EXPECT_EQ(Delivery().value("CountOpened", -1), 0);

    // The game starts again the same day: everything kept, and no truck at the gate.
    Start();
    Do("wait 10");
    EXPECT_EQ(OpenedSlots().size(), 6u);
    EXPECT_EQ(Delivery().value("Level", 0), 2);
    EXPECT_FALSE(HasObject("SpecialDeliveryTruck"));

    // A night away: the boxes are closed again, the free one first in line.
    Do("away 50000");
    Do("wait 2");
    for (int n = 0; n < 3 && !Shows("MainGame"); ++n) {
        Do("back");
        Do("wait 1");
    }
    if (Shows("Screen_OfflineReward")) {
        Do("press Continue");
        Do("wait 1");
    }
    Do("press SpecialDelivery");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_SpecialDelivery"));
    EXPECT_TRUE(ShowsText("Screen_SpecialDelivery", "Free"));
    TapSlot(0);
    Do("wait 2");
    EXPECT_EQ(OpenedSlots(), std::vector<std::string>{"0"});
}

TEST_F(SpecialDeliveryScenarioTest, AtMidnightTheOpenScreenClosesTheBoxesAgainAndShortGemsBuyNothing) {
    clock = "2026-01-05T23:57:00";
    ComeToTheSecondMap(30);
    ASSERT_TRUE(HasObject("SpecialDeliveryTruck"));
    Do("touch SpecialDeliveryTruck");
    Do("wait 1");
    ASSERT_TRUE(Shows("Screen_SpecialDelivery"));
    const auto gems = [&] { return std::stoi(Do("get Gem")["value"].get<std::string>()); };

    TapSlot(0);
    Do("wait 2");
    TakeAnyChest();
    // 50 gems are more than the 30 or so held; 25 are not.
    const int held = gems();
    ASSERT_LT(held, 50);
    EXPECT_FALSE(SlotButtons()[4].value("interactable", true));
    const Json dear = SlotButtons()[4]["rect"];
    Do("tap " + std::to_string(dear[0].get<int>() + dear[2].get<int>() / 2) + " " +
       std::to_string(dear[1].get<int>() + dear[3].get<int>() / 2));
    Do("wait 3");
    EXPECT_EQ(gems(), held);
    EXPECT_EQ(OpenedSlots(), std::vector<std::string>{"0"});
    TapSlot(3);
    Do("wait 3");
    TakeAnyChest();
    EXPECT_LT(gems(), held) << "paid for";
    EXPECT_GE(gems(), 0);
    EXPECT_EQ(OpenedSlots(), (std::vector<std::string>{"0", "3"}));
    EXPECT_FALSE(ShowsText("Screen_SpecialDelivery", "Free")) << "the free box is open";

    // Past midnight with the screen up: the boxes are closed again, and the free one opens for the new day.
    Do("wait 200");
    ASSERT_TRUE(Shows("Screen_SpecialDelivery"));
    EXPECT_TRUE(ShowsText("Screen_SpecialDelivery", "Free"));
    TapSlot(0);
    Do("wait 2");
    TakeAnyChest();
    EXPECT_EQ(OpenedSlots(), std::vector<std::string>{"0"});
}
