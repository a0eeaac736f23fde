// The factory screen: the cards as the player's map places them, and the move to the next map through its chests.
#include "FactoryScreenFixture.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/EventManager.h"
#include "game/model/ChestData.h"
#include "game/services/production/MapService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/economy/FactoryInfoButton.h"

#include <string>
#include <vector>

using Quillon::UserData;
using State = FactoryMapState;

namespace {
// Drives the factory screen from a chosen map, coins and gold, and reads the results from its
// cards, the saved user data and the list of maps the world was asked to build. StandOn has to
// come before Open, since the cards are laid out for the map the player stands on. An unlock takes
// the gold and changes the saved map at once, while the build of the new map waits until the last
// chest is closed. The helpers turn cards, cells and chests into plain values that can be
// compared.
struct FactoryScreenTest : FactoryScreenFixture {
    // An id absent from the owner table counts as 0, so a chest that was never granted and one
    // used up read the same.
    static int ChestsHeld(const std::string& id) {
        const auto& owner = UserData::ChestData.Value()->Owner;
        auto held = owner.find(id);
        return held == owner.end() ? 0 : held->second;
    }
    // In card order, so a whole screen can be compared with one list.
    static std::vector<State> States(const Screen_FactoryInfoView& screen) {
        std::vector<State> states;
        for (const auto& card : screen.Cards())
            states.push_back(card->CardState());
        return states;
    }
    // Reads the cells back from the nodes under the holder, not from the data given to the card.
    // The flag and the picture are filled with fixed values; just the type and the name carry
    // information.
    static std::vector<NewItemData> Cells(const FactoryMapItem& card) {
        std::vector<NewItemData> cells;
        for (auto* cell : card._newItemHolder->GetComponentsInChildren<FactoryNewItem>())
            cells.push_back({false, cell->ItemType(), nullptr, cell->_name->Value});
        return cells;
    }
};
} // namespace

TEST_F(FactoryScreenTest, TheCardsFollowTheCurrentMapAndOpenOnTheNextOne) {
    struct Case {
        std::string map;
        std::vector<State> states;
        int startPage;
    };
    // Pages count from 0, so on Map_1 the start page 1 is the card that can be unlocked. Map_1
    // gives four cards, one of them the closing ComingSoon; Map_5 gives five and no ComingSoon.
    const std::vector<Case> cases = {
        {"Map_1", {State::Unlocked, State::CanUnlock, State::Lock, State::ComingSoon}, 1},
        {"Map_2", {State::Unlocked, State::Unlocked, State::CanUnlock, State::Lock, State::ComingSoon}, 2},
        // The last map has no next card: the screen opens on the last one.
        {"Map_5", {State::Unlocked, State::Unlocked, State::Unlocked, State::Unlocked, State::Unlocked}, 4},
    };
    for (const Case& c : cases) {
        StandOn(c.map, 0, 0);
        Screen_FactoryInfoView* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(States(*screen), c.states) << c.map;
        EXPECT_EQ(screen->StartPage(), c.startPage) << c.map;
        // StartPage is what the screen worked out; this checks that the scroll really stands
        // there.
        EXPECT_EQ(screen->_snapScroll->CurrentPage(), c.startPage) << c.map;
    }
}

TEST_F(FactoryScreenTest, EachCardTellsWhereItStands) {
    StandOn("Map_2", 0, 0);
    Screen_FactoryInfoView* screen = Open();
    // Stops the test here if a card is absent, as the indexing below is unchecked.
    ASSERT_EQ(screen->Cards().size(), 5u);
    const FactoryMapItem& past = *screen->Cards()[0];
    const FactoryMapItem& current = *screen->Cards()[1];
    const FactoryMapItem& next = *screen->Cards()[2];
    const FactoryMapItem& hidden = *screen->Cards()[3];
    const FactoryMapItem& soon = *screen->Cards()[4];

    // A map left behind shows the owned mark in place of the list of what it brought.
    EXPECT_FALSE(past._newItemParent->ActiveSelf());
    EXPECT_TRUE(past._owned->ActiveSelf());
    EXPECT_TRUE(current._newItemParent->ActiveSelf());
    EXPECT_EQ(current._factoryName->Value, "Copper Creek");
    EXPECT_EQ(current._coinIncrease->Value, "Income X2.5");

    // Lavender Ridge earns 6 where Copper Creek earns 2.5.
    EXPECT_EQ(next._coinIncrease->Value, "Income X2.4");
    EXPECT_TRUE(next._btnUnlock->GetNode().ActiveInHierarchy());
    const std::vector<NewItemData> brought = Cells(next);
    // An assertion that ends the test, because cells up to index 5 are read next.
    ASSERT_EQ(brought.size(), 6u);
    EXPECT_EQ(brought[0].ItemType, MapNewItem::Machine);
    EXPECT_EQ(brought[0].Name, "Honey Vat");
    EXPECT_EQ(brought[2].ItemType, MapNewItem::UnlockManager);
    EXPECT_EQ(brought[2].Name, "Honey Larkspur");
    EXPECT_EQ(brought[5].ItemType, MapNewItem::Chest);

    // Two maps ahead: the title hides it, the requirement names the card's own factory.
    EXPECT_EQ(hidden._factoryName->Value, "Hidden Factory");
    EXPECT_EQ(hidden._requireFactory->Value, "Upgrade to Amber Terraces first");
    EXPECT_EQ(hidden._coinIncrease->Value, "Income X ???");
    EXPECT_TRUE(hidden._lock->ActiveSelf());
    EXPECT_FALSE(hidden._btnUnlock->GetNode().ActiveInHierarchy());
    for (const NewItemData& cell : Cells(hidden)) {
        EXPECT_EQ(cell.ItemType, MapNewItem::Lock);
        EXPECT_EQ(cell.Name, "Unknown");
    }
    // The count also keeps the loop above from passing on a card with no cells at all.
    EXPECT_EQ(Cells(hidden).size(), 5u);

    EXPECT_EQ(soon._factoryName->Value, "New Factory coming soon!");
    EXPECT_FALSE(soon._newItemParent->ActiveSelf());
    // Each card carries one holder per state it can show; the holder of its own state has to be on
    // and the others off.
    for (const auto& card : screen->Cards())
        for (const FactoryMapData& holder : card->_datas)
            EXPECT_EQ(holder.Holder->ActiveSelf(), holder.State == card->CardState()) << card->MapId();
}

TEST_F(FactoryScreenTest, TheUnlockShowsTheChestAndMovesOnceItIsClosed) {
    // Enough of both: the unlock takes 20 gold, which leaves the 5 checked below.
    StandOn("Map_1", 250000, 25);
    Open();
    Press("Unlock");

    EXPECT_NE(ChestScreen(), nullptr);
    // The chest is opened on the spot and is not added to those the player holds.
    EXPECT_EQ(ChestsHeld("Premium"), 0);
    EXPECT_EQ(UserData::Gold.Value(), 5);
    // The saved map has already moved although nothing is built yet; the two must not be taken for
    // one step.
    EXPECT_EQ(UserData::MapId.Value().value_or(""), "Map_2");
    EXPECT_TRUE(world->built.empty());
    // The factory screen stays open under the chest until the chest is collected.
    ASSERT_NE(Screen_FactoryInfoView::Find(ViewLayerType::Main), nullptr);

    CollectChest();
    EXPECT_EQ(world->built, std::vector<std::string>{"Map_2"});
    // Time for the factory screen to close, and for a second build to show up if the move were
    // made twice.
    RunFor(1);
    EXPECT_EQ(world->built, std::vector<std::string>{"Map_2"});
    EXPECT_EQ(Screen_FactoryInfoView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(FactoryScreenTest, ChestsComeOneAfterAnotherAndTheMapLoadsAfterTheLast) {
    // Two ids in the row, so the second chest has to wait for the first to be collected.
    GiveChests("Map_2", {"Premium", "Free"});
    StandOn("Map_1", 250000, 25);
    Screen_FactoryInfoView* screen = Open();
    screen->Unlock();
    Screen_OpenChestView* first = ChestScreen();
    ASSERT_NE(first, nullptr);
    RunFor(0.3f);

    CollectChest();
    Screen_OpenChestView* second = ChestScreen();
    ASSERT_NE(second, nullptr);
    // A different view object, not the first chest shown again.
    EXPECT_NE(second, first);
    // One chest is still to come, so the build must not have started.
    EXPECT_TRUE(world->built.empty());

    // Closed by the framework's own event, which skips the callback: the move is made all the same, once.
    Quillon::UI::EventManager::Instance().PostEvent(nullptr, UIEventType::ButtonClicked, "Close", {"Screen_OpenChest"});
    // Lets the close finish; the list below holds Map_2 once, so neither a lost move nor a
    // repeated one would pass.
    RunFor(1);
    EXPECT_EQ(world->built, std::vector<std::string>{"Map_2"});
    EXPECT_EQ(UserData::MapId.Value().value_or(""), "Map_2");
}

TEST_F(FactoryScreenTest, NothingIsGrantedWhenTheNextMapCannotBeUnlocked) {
    struct Case {
        double coins;
        int64_t gold;
    };
    // Read from the table, so the coin case stays exactly one short if the price changes.
    const double need = Quillon::ConfigMap::Instance().Index().at("Map_2").CoinNeed;
    // Each case fails on one need alone: one coin too few with enough gold, then twice the coins
    // with 19 gold where 20 are asked.
    for (const Case c : {Case{need - 1, 25}, Case{need * 2, 19}}) {
        StandOn("Map_1", c.coins, c.gold);
        Screen_FactoryInfoView* screen = Open();
        EXPECT_FALSE(screen->Cards()[1]->_btnUnlock->_btn->Interactable);
        // The button is disabled, so the event is handed straight to the screen to check that the
        // screen refuses by itself as well.
        screen->OnEvent(nullptr, UIEventType::ButtonClicked, "Unlock", {});
        Frame();
        EXPECT_EQ(ChestsHeld("Premium"), 0);
        EXPECT_EQ(UserData::Gold.Value(), c.gold);
        EXPECT_EQ(UserData::MapId.Value().value_or(""), "Map_1");
        EXPECT_EQ(ChestScreen(), nullptr);
        EXPECT_TRUE(world->built.empty());
    }
}

TEST_F(FactoryScreenTest, AMapWithoutChestsLoadsAtOnceAndOnlyOnce) {
    GiveChests("Map_2", {});
    // 500 less one charge of 20 gives the 480 below; a second charge would take the balance lower.
    StandOn("Map_1", 250000, 500);
    Screen_FactoryInfoView* screen = Open();
    screen->Unlock();
    // A second press before the screen has gone moves no further.
    screen->OnEvent(nullptr, UIEventType::ButtonClicked, "Unlock", {});
    // No time has passed since the unlock, so with no chest to wait for the build must happen
    // inside the call.
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_EQ(world->built, std::vector<std::string>{"Map_2"});
    EXPECT_EQ(UserData::MapId.Value().value_or(""), "Map_2");
    EXPECT_EQ(UserData::Gold.Value(), 480);
    // The screen's closing takes time, unlike the build.
    RunFor(1);
    EXPECT_EQ(Screen_FactoryInfoView::Find(ViewLayerType::Main), nullptr);
}

TEST_F(FactoryScreenTest, TheHudMarkShowsWhileTheNextMapIsAffordable) {
    struct Case {
        std::string map;
        double coins;
        int64_t gold;
        bool shown;
    };
    // Copper Creek asks for its coins and gold; on the last map the last map's own needs count.
    const auto& second = Quillon::ConfigMap::Instance().Index().at("Map_2");
    const auto& last = Quillon::ConfigMap::Instance().Index().at("Map_5");
    const double need = second.CoinNeed;
    const int64_t gold = second.GoldNeed;
    // On each map one case meets both needs exactly, so reaching the price is enough; the others
    // are a single coin or gold short.
    const std::vector<Case> cases = {{"Map_1", need, gold, true},
                                     {"Map_1", need - 1, gold, false},
                                     {"Map_1", need, gold - 1, false},
                                     {"Map_5", last.CoinNeed, last.GoldNeed, true},
                                     {"Map_5", last.CoinNeed, last.GoldNeed - 1, false}};
    Node& button = scene.CreateNode("FactoryButton");
    Node& dot = scene.CreateNode("Dot", &button);
    button.AddComponent<FactoryInfoButton>().go_Notify = Ref<Node>(dot);
    Frame();
    for (const Case& c : cases) {
        // No frame is run between this and the check, so the dot has to follow the changes
        // themselves and not a later update.
        StandOn(c.map, c.coins, c.gold);
        EXPECT_EQ(dot.ActiveSelf(), c.shown) << c.map << " " << c.coins << " " << c.gold;
    }
}

TEST_F(FactoryScreenTest, TheGuidesLastStepEndsWithTheUnlock) {
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.CheckStartWaitingTutorial();
    tutorial.AddTutorial(TutorialStep::UpgradeFactoryFinal);
    tutorial.CheckStartWaitingTutorial();
    RunFor(0.2f);
    // Without the step running, the check after the unlock would prove nothing about ending it.
    ASSERT_EQ(tutorial.CurrentStep(), TutorialStep::UpgradeFactoryFinal);
    StandOn("Map_1", 250000, 25);
    Open();
    Press("Unlock");
    // The step is passed by the unlock itself, while the chest is still on screen.
    EXPECT_TRUE(tutorial.IsPassTutorial(TutorialStep::UpgradeFactoryFinal));
    EXPECT_NE(ChestScreen(), nullptr);
}

// The first valley brings more than two rows of the panel's six columns, the second a single row. Either way every
// picture and every name stays inside the panel, and no name runs over a picture.
TEST_F(FactoryScreenTest, WhatACardBringsStaysInsideItsPanel) {
    // Rectangles hold x, y, width and height. Each edge may be out by half a unit to absorb
    // rounding: a box from 10 to 30 fits a panel from 10.4 to 30.4, but one starting at 9.8 does
    // not.
    auto inside = [](const glm::vec4& box, const glm::vec4& in) {
        return box.x >= in.x - 0.5f && box.y >= in.y - 0.5f && box.x + box.z <= in.x + in.z + 0.5f &&
               box.y + box.w <= in.y + in.w + 0.5f;
    };
    for (const char* map : {"Map_1", "Map_2"}) {
        StandOn(map, 0, 0);
        Screen_FactoryInfoView* screen = Open();
        ASSERT_NE(screen, nullptr);
        // The current map's card is at 0 on Map_1 and at 1 on Map_2, with the next map's card
        // right after it. Wrapping the literal in a string compares the text and not the pointers.
        const FactoryMapItem& current = *screen->Cards()[map == std::string("Map_1") ? 0 : 1];
        const FactoryMapItem& next = *screen->Cards()[map == std::string("Map_1") ? 1 : 2];
        for (const FactoryMapItem* card : {&current, &next}) {
            ASSERT_TRUE(card->_newItemParent->ActiveSelf()) << map;
            const glm::vec4 panel = card->_newItemParent->GetComponent<RectTransform>()->ScreenRect();
            const auto cells = card->_newItemHolder->GetComponentsInChildren<FactoryNewItem>();
            // An empty list would let the loop below pass without checking a cell.
            ASSERT_FALSE(cells.empty()) << map;
            for (const FactoryNewItem* cell : cells) {
                const glm::vec4 name = cell->_name->GetNode().GetComponent<RectTransform>()->ScreenRect();
                EXPECT_TRUE(inside(name, panel)) << map << " " << cell->_name->Value;
                for (const FactoryNewItemData& holder : cell->_items) {
                    // A cell has several holders for its pictures; those switched off are not
                    // drawn, so their rectangles do not count.
                    if (!holder.Holder->ActiveSelf()) continue;
                    const glm::vec4 picture = holder.Holder->GetComponent<RectTransform>()->ScreenRect();
                    EXPECT_TRUE(inside(picture, panel)) << map << " " << cell->_name->Value;
                    // The picture has to end in y before the name begins, with the same half unit
                    // of slack.
                    EXPECT_LE(picture.y + picture.w, name.y + 0.5f) << map << " " << cell->_name->Value;
                }
            }
        }
    }
}
