// The special delivery over small tables: who gets it, the six boxes and what each asks, the ads that fail or are
// skipped, the gems that run short between the tap and the payment, what each kind of box holds, the odds of a level,
// the milestones, the truck, the new day, and a restart in between.
#include "../rewards/RewardsFixture.h"
#include "RecordedAds.h"

#include "game/data/ConfigSpecialDelivery.h"
#include "game/data/ConfigTutorial.h"
#include "game/services/offers/SpecialDeliveryController.h"

#include <map>
#include <stdexcept>
#include <utility>

using Quillon::UserData;
using OpenType = SpecialDeliveryController::OpenType;
using VehileState = SpecialDeliveryController::VehileState;

namespace {
int64_t At(const char* iso) {
    int64_t t = 0;
    ticks::ParseIso(iso, t);
    return t;
}

struct SpecialDeliveryTest : RewardsTest {
    void SetUp() override {
        RewardsTest::SetUp();
        // The step the delivery waits for, which the save keeps only while the table has it.
        Sheet("ConfigTutorial", "ID\tPriority\tNextStep\n9\t1\t0\n");
        Sheet("ConfigSpecialDelivery", "Level\tSlotClaim\tReward\tRewardSub\tRewardNum\tDesc\n"
                                       "1\t10\t2\t\t30\tThirty gems\n"
                                       "2\t3\t7\tFree\t1\tA chest\n");
    }

    // On the second map, the second vehicle bought, an ad ready.
    void Begin(bool secondMap = true, bool tutorialPassed = true) {
        Start(false);
        ads = std::make_shared<RecordedAds>();
        PlatformPort::Install(ads);
        const std::string mapId = secondMap ? "Map_2" : "Map_1";
        UserData::MapId.Set(mapId);
        Quillon::UserMapData map;
        map.MapId = secondMap ? 2 : 1;
        UserData::MapData.Value()->Owner.insert_or_assign(mapId, map);
        UserData::MapId.Raise();
        UserData::MapData.Raise();
        CoinManager::Instance().Init();
        auto& passed = UserData::TutorialData.Value()->Completed;
        std::erase(passed, TutorialStep::PurchaseVehicle2);
        if (tutorialPassed) passed.push_back(TutorialStep::PurchaseVehicle2);
        UserData::TutorialData.Raise();
        Delivery().TruckCommand.Subscribe([this](VehileState state) { truck.push_back(state); }).AddTo(owner);
        Delivery().Init();
    }
    static SpecialDeliveryController& Delivery() { return SpecialDeliveryController::Instance(); }
    static Quillon::SpecialDeliveryData& Record() { return *UserData::SpecialDeliveryData.Value(); }

    // Opens the slot, watching the ad to the end when it asks for one; the rewards it gave.
    std::vector<RewardData> Open(int slot) {
        std::vector<RewardData> got;
        Delivery().OpenSlot(slot, [&got](const std::vector<RewardData>& rewards) { got = rewards; }, {}, {}, {});
        if (SpecialDeliveryController::PriceOf(slot).Type == OpenType::Ads && ads->reward)
            std::exchange(ads->reward, {})();
        return got;
    }
    void OpenAllSix() {
        UserData::Gem.Set(175);
        for (int slot = 0; slot < 6; ++slot)
            Open(slot);
    }

    std::shared_ptr<RecordedAds> ads;
    std::vector<VehileState> truck;
    Object owner;
};

// Reward rows that each have all the odds of one level, so that the level picks the kind.
const char* OneKindPerLevel = "ID\tReward\tRewardSub\tRewardNum\tRewardRatio\tDesc\n"
                              "1\t0\t\t1\t1;0;0;0;0;0\tCoins\n"
                              "2\t7\tFree\t1\t0;1;0;0;0;0\tA chest\n"
                              "3\t9\t6;7\t2\t0;0;1;0;0;0\tCards\n"
                              "4\t12\tTime60\t1\t0;0;0;1;0;0\tA time travel\n"
                              "5\t13\t\t20;30\t0;0;0;0;1;0\tFood and beer\n"
                              "6\t2\t\t5\t0;0;0;0;0;1\tGems\n";
} // namespace

TEST_F(SpecialDeliveryTest, ItOpensFromTheSecondMapOnceTheSecondVehicleIsBought) {
    struct Case {
        bool secondMap, passed, unlocked;
    };
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        Sheet("ConfigSpecialDeliveryReward", OneKindPerLevel);
        Begin(c.secondMap, c.passed);
        EXPECT_EQ(Delivery().IsUnlock(), c.unlocked) << c.secondMap << c.passed;
        EXPECT_EQ(Delivery().IsAvailable(), c.unlocked);
        EXPECT_EQ(truck, c.unlocked ? std::vector<VehileState>{VehileState::Appear} : std::vector<VehileState>{});
        truck.clear();
        NextRun();
    }
}

TEST_F(SpecialDeliveryTest, EachBoxAsksItsPriceAndTheSixthSendsTheTruckAway) {
    Sheet("ConfigSpecialDeliveryReward", OneKindPerLevel);
    Begin();
    Delivery().CheatLevel("level=6"); // five gems a box
    UserData::Gem.Set(24);

    // Free, two ads, then 25, 50 and 100 gems; with 24 gems only the first three.
    EXPECT_TRUE(Delivery().CanOpenSlot(0));
    EXPECT_TRUE(Delivery().CanOpenSlot(1));
    EXPECT_FALSE(Delivery().CanOpenSlot(3));
    EXPECT_FALSE(Delivery().CanOpenSlot(6));
    ads->ready = false;
    EXPECT_FALSE(Delivery().CanOpenSlot(2));
    EXPECT_TRUE(Delivery().HaveNoti());

    // The free box opens at once, and only once today.
    EXPECT_EQ(Open(0).size(), 1u);
    EXPECT_EQ(UserData::Gem.Value(), 29);
    EXPECT_FALSE(Delivery().CanOpenSlot(0));
    EXPECT_EQ(Record().SlotOpenTime.at(0), Now());
    EXPECT_EQ(Record().SlotOpenedReward.at(0).front().RewardType, RewardType::Gem);
    EXPECT_EQ(Record().CountOpened, 1);
    // No ad ready, nothing but gem boxes left: no badge.
    EXPECT_FALSE(Delivery().HaveNoti());

    // An ad that fails or is skipped opens nothing; only the reward does.
    ads->ready = true;
    int errors = 0, closes = 0, opened = 0;
    auto onOpened = [&opened](const std::vector<RewardData>&) { ++opened; };
    Delivery().OpenSlot(
        1, onOpened, [&errors](const std::exception&) { ++errors; }, [&closes] { ++closes; }, {});
    ads->error(std::runtime_error("No ads available"));
    Delivery().OpenSlot(
        1, onOpened, [&errors](const std::exception&) { ++errors; }, [&closes] { ++closes; }, {});
    ads->close();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Delivery().CanOpenSlot(1));
    ads->reward();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Delivery().CanOpenSlot(1));
    Open(2);
    EXPECT_EQ(ads->shown, std::vector<RewardedAdsPlacement>(3, RewardedAdsPlacement::SpecialDelivery));

    // 25 gems with 39: the price goes first, then the box's five come in.
    EXPECT_TRUE(Delivery().CanOpenSlot(3));
    Open(3);
    EXPECT_EQ(UserData::Gem.Value(), 39 - 25 + 5);
    EXPECT_TRUE(truck == std::vector<VehileState>{VehileState::Appear});

    UserData::Gem.Set(150);
    Open(4);
    Open(5);
    EXPECT_EQ(UserData::Gem.Value(), 150 - 50 + 5 - 100 + 5);
    EXPECT_EQ(truck, (std::vector<VehileState>{VehileState::Appear, VehileState::Gone}));
    EXPECT_FALSE(Delivery().IsAvailable());
    EXPECT_EQ(Record().CountOpened, 6);
}

TEST_F(SpecialDeliveryTest, AGemBoxWhoseGemsRanOutBeforeThePaymentOpensNothing) {
    Sheet("ConfigSpecialDeliveryReward", OneKindPerLevel);
    Begin();
    UserData::Gem.Set(100);
    ASSERT_TRUE(Delivery().CanOpenSlot(5));
    // Spent elsewhere while the box was turning over.
    UserData::Gem.Set(99);
    bool opened = false;
    Delivery().OpenSlot(5, [&opened](const auto&) { opened = true; }, {}, {}, {});
    EXPECT_FALSE(opened);
    EXPECT_EQ(UserData::Gem.Value(), 99);
    EXPECT_FALSE(Record().SlotOpenTime.contains(5));
    EXPECT_EQ(Record().CountOpened, 0);
}

TEST_F(SpecialDeliveryTest, EachKindOfBoxGrantsWhatItSays) {
    Sheet("ConfigSpecialDeliveryReward", OneKindPerLevel);
    Begin();
    CoinManager::Instance().ContributeCoin("m1", 12.5);
    auto openAtLevel = [this](int level) {
        Delivery().CheatNextDay();
        Delivery().CheatLevel("l=" + std::to_string(level));
        screens->flyIns.clear();
        return Open(0);
    };

    // Coins: an hour of the current income.
    auto coins = openAtLevel(1);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].RewardType, RewardType::Coin);
    EXPECT_EQ(coins[0].Value, 750);
    EXPECT_EQ(CoinManager::Instance().TotalCoin(), 750);
    EXPECT_FALSE(screens->flyIns.empty());

    // A chest of the type named opens at once on its screen, with no fly-in.
    auto chest = openAtLevel(2);
    ASSERT_EQ(chest.size(), 1u);
    EXPECT_EQ(chest[0].ID, "Free");
    EXPECT_EQ(screens->chestScreens.size(), 1u);
    EXPECT_TRUE(std::none_of(screens->flyIns.begin(), screens->flyIns.end(),
                             [](const auto& flyIn) { return flyIn.type == RewardType::Chest; }));

    // No manager of the areas may drop: the table's first manager.
    auto cards = openAtLevel(3);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].RewardType, RewardType::ManagerCard);
    EXPECT_EQ(cards[0].ID, "Mng_Legend");
    EXPECT_EQ(cards[0].Value, 2);

    auto token = openAtLevel(4);
    EXPECT_EQ(token[0].ID, "Time60");
    EXPECT_EQ(UserData::TimeTravelToken.Value()->at("Time60"), 1);

    auto combo = openAtLevel(5);
    ASSERT_EQ(combo.size(), 2u);
    EXPECT_EQ(combo[0].RewardType, RewardType::Food);
    EXPECT_EQ(combo[0].Value, 20);
    EXPECT_EQ(combo[1].RewardType, RewardType::Water);
    EXPECT_EQ(combo[1].Value, 30);
}

TEST_F(SpecialDeliveryTest, TheLevelPicksTheOdds) {
    Sheet("ConfigSpecialDeliveryReward", "ID\tReward\tRewardSub\tRewardNum\tRewardRatio\tDesc\n"
                                         "1\t1\t\t1\t0;0.5\tStars\n"
                                         "2\t2\t\t1\t0;0.3\tGems\n"
                                         "3\t3\t\t1\t1;0.2\tGold\n");
    Begin();
    std::map<RewardType, int> drawn;
    auto draw = [&](int times) {
        drawn.clear();
        for (int n = 0; n < times; ++n) {
            Delivery().CheatNextDay();
            drawn[Open(0).at(0).RewardType] += 1;
        }
    };
    draw(50);
    EXPECT_EQ(drawn[RewardType::Gold], 50);

    Delivery().CheatLevel("l=2");
    draw(1000);
    EXPECT_NEAR(drawn[RewardType::Star], 500, 60);
    EXPECT_NEAR(drawn[RewardType::Gem], 300, 50);
    EXPECT_NEAR(drawn[RewardType::Gold], 200, 45);
}

TEST_F(SpecialDeliveryTest, AMilestoneCarriesTheSurplusOverUntilTheLastLevel) {
    Sheet("ConfigSpecialDeliveryReward", OneKindPerLevel);
    Begin();
    UserData::Gem.Set(0);
    Delivery().CheatOpenCount("count=9");
    EXPECT_FALSE(Delivery().CanCollectMileStone());
    Delivery().ClaimRewardAtMilestone();
    EXPECT_EQ(UserData::Gem.Value(), 0);

    Delivery().CheatOpenCount("count=12");
    EXPECT_TRUE(Delivery().CanCollectMileStone());
    EXPECT_TRUE(Delivery().HaveNoti());
    Delivery().ClaimRewardAtMilestone();
    EXPECT_EQ(UserData::Gem.Value(), 30);
    EXPECT_EQ(Record().CountOpened, 2);
    EXPECT_EQ(Record().Level, 2);
    EXPECT_EQ(Delivery().Level, 2);
    EXPECT_EQ(Record().ClaimedMilestoneIndex, 1);
    EXPECT_EQ(Delivery().CurrentMilestoneReward()->Level, 2);

    // The last milestone is a chest, opened on the spot; past it the last row stays and nothing more is claimed.
    Delivery().CheatOpenCount("count=3");
    Delivery().ClaimRewardAtMilestone();
    EXPECT_EQ(screens->chestScreens.size(), 1u);
    EXPECT_EQ(Record().Level, 3);
    EXPECT_TRUE(Record().AtMax);
    EXPECT_EQ(Delivery().CurrentMilestoneReward()->Level, 2);
    Delivery().CheatOpenCount("count=30");
    EXPECT_FALSE(Delivery().CanCollectMileStone());
}

TEST_F(SpecialDeliveryTest, ANewDayOfTheYearBringsSixClosedBoxesAndTheTruckBack) {
    clock->SetLocal(At("2026-01-05T23:59:00"));
    Time::Reset();
    Sheet("ConfigSpecialDeliveryReward", OneKindPerLevel);
    Begin();
    OpenAllSix();
    EXPECT_FALSE(Delivery().IsAvailable());

    // The game closes and starts again the same day: all six stay open, the level and count kept, no truck.
    NextRun();
    LoadSave();
    PlatformPort::Install(ads);
    truck.clear();
    Delivery().TruckCommand.Subscribe([this](VehileState state) { truck.push_back(state); }).AddTo(owner);
    Delivery().Init();
    EXPECT_TRUE(truck.empty());
    EXPECT_EQ(Record().CountOpened, 6);
    EXPECT_EQ(Record().SlotOpenedReward.size(), 6u);
    EXPECT_FALSE(Delivery().CanOpenSlot(0));

    // Past midnight the next check clears the day; the next map start brings the truck.
    Advance(120);
    EXPECT_TRUE(Delivery().CanOpenSlot(0));
    EXPECT_TRUE(Record().SlotOpenedReward.empty());
    EXPECT_EQ(Record().LastTimeOpen, Now());
    Delivery().Init();
    EXPECT_EQ(truck, std::vector<VehileState>{VehileState::Appear});
    EXPECT_EQ(Record().CountOpened, 6);

    // The same date a year on is the same day of the year: the boxes opened then stay open.
    OpenAllSix();
    clock->SetLocal(At("2027-01-06T10:00:00"));
    Time::Reset();
    EXPECT_FALSE(Delivery().CanOpenSlot(0));
}
