// The flash sale: unlocked by the storage manager, offered once the juice warehouse is 35 % full, and a sale that
// speeds the sales vehicles up and survives a restart but not a map change.
#include "OffersFixture.h"

#include "game/services/offers/FlashSaleManager.h"
#include "game/services/orders/OrderService.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
// Takes the flash sale from its unlock through the offer to a sale, a refusal, a restart or a map
// change, watching the manager's two flags, the vehicle speed buffs and the saved start tick. The
// tests set the storage manager's level and the juice fill by hand, then let simulated frames
// reach the next check. That check comes 420 s after the unlock or a finished sale, but sooner
// after a refusal.
class FlashSaleTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        // The campaign's managers, with the storage manager the sale waits for.
        Sheet("ConfigNPCManager", "ID\tMachineType\tBuffValueType\tUpgradeCost\tUpgradeValue\tCardCost\tMaxLevel\t"
                                  "SupervisorType\tAreaInCharge\tManagerUnlockType\tUnlockAtMap\n"
                                  "Mng_Wagon\t4\tVehicleManager\t0;5;10;0\t1;1.2;1.4;1.6\t1;2;3;4\t3\t3\t5\t1\t1\n"
                                  "Mng_Storage\t5\tStorageManager\t0;5;10;0\t1;1.1;1.2;1.3\t1;2;3;4\t3\t2\t4\t2\t1\n"
                                  "Mng_Sales\t0\tBizMiner\t0;5;10;0\t0.1;0.2;0.3;0.4\t1;2;3;4\t3\t1\t6\t3\t1\n");
    }
    static FlashSaleManager& Offer() { return FlashSaleManager::Instance(); }
    static bool Offered() { return Offer().CanActiveFlashSale.Value(); }
    static bool Running() { return Offer().ActiveFlashSale.Value(); }
    static void StorageManagerAt(int level) {
        UserData::NPCManagerData.Value()->Owner.insert_or_assign("Mng_Storage", level);
        // The map is changed in place, which notifies nobody by itself; the raise is what lets a
        // running manager notice the new level.
        UserData::NPCManagerData.Raise();
    }
    // Unlocked, as the map starts it, with the warehouse as full as given.
    void BeginUnlocked(float juiceFill) {
        Begin();
        Pass({TutorialStep::PurchaseVehicle2});
        StorageManagerAt(3);
        // Set after Begin, which installs a new world with an empty warehouse.
        offerWorld->juiceFill = juiceFill;
        Offer().Init();
    }
};
} // namespace

TEST_F(FlashSaleTest, LevellingTheStorageManagerToThreeUnlocksItAndTheFirstCheckComes420SecondsLater) {
    Begin();
    Pass({TutorialStep::PurchaseVehicle2});
    offerWorld->juiceFill = 1;
    StorageManagerAt(2);
    Offer().Init();
    Run(500);
    EXPECT_FALSE(Offered());

    StorageManagerAt(3);
    // No second Init: the raised level alone starts the 420 s.
    EXPECT_NEAR(SecondsUntil(Offered, 500), 420, 0.55);
}

TEST_F(FlashSaleTest, TheWarehouseFillIsRoundedHalfToEvenBeforeTheThirtyFivePercentTest) {
    // Rounding half up would make 34.5 into 35 and offer the sale, so this is the value that tells
    // the two roundings apart; 35.5 becomes 36 either way.
    BeginUnlocked(0.345f);
    Run(425);
    EXPECT_FALSE(Offered()) << "34.5 % is 34";
    offerWorld->juiceFill = 0.355f;
    Run(0.5);
    EXPECT_TRUE(Offered()) << "35.5 % is 36";
    Run(600);
    EXPECT_TRUE(Offered()) << "the icon waits for an answer";
}

TEST_F(FlashSaleTest, ASaleSpeedsTheSalesVehiclesAndHurriesTheOrdersForItsDurationWithTheManagersBonus) {
    BeginUnlocked(0.5f);
    ASSERT_TRUE(RunUntil(Offered, 421));
    // Added before the sale is accepted, so that its length counts the bonus: 120 + 30 = 150 s.
    BuffManager::Instance().AddBuff("Mng_Sales", BuffEffect::FlashSalePlus, 30);
    Offer().AcceptFlashSale();

    EXPECT_TRUE(Running());
    EXPECT_TRUE(OrderService::Instance().FuncFlashSaleActive());
    EXPECT_FLOAT_EQ(Buff("DeliveryTruck"), 2);
    EXPECT_FLOAT_EQ(Buff("wagon"), 1) << "chain vehicles keep their speed";
    EXPECT_EQ(Offer().CooldownTime.Value(), 150);
    EXPECT_EQ(UserData::FlashSaleTriggerTick.Value(), Now());

    EXPECT_NEAR(SecondsUntil([] { return !Running(); }, 200), 150, 1.6);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(OrderService::Instance().FuncFlashSaleActive());
    EXPECT_FLOAT_EQ(Buff("DeliveryTruck"), 1);
    EXPECT_EQ(UserData::FlashSaleTriggerTick.Value(), -1);
    EXPECT_NEAR(SecondsUntil(Offered, 500), 420, 0.55);
}

TEST_F(FlashSaleTest, ARefusalWaitsTwoToTwoAndAHalfMinutes) {
    BeginUnlocked(0.5f);
    ASSERT_TRUE(RunUntil(Offered, 421));
    Offer().CancelFlashSale();
    EXPECT_FALSE(Offered());
    // Much shorter than the 420 s that follow a completed sale.
    ExpectWait(Offered, 120, 150.5);
}

TEST_F(FlashSaleTest, ASaleResumesAfterARestartAndEndsWithTheMap) {
    BeginUnlocked(0.5f);
    ASSERT_TRUE(RunUntil(Offered, 421));
    Offer().AcceptFlashSale();
    Run(60);

    Reopen();
    // The reopened world's warehouse is empty again, so the resumed sale does not depend on the
    // fill.
    Offer().Init();
    EXPECT_TRUE(Running());
    // Without the bonus a sale lasts 120 s, and 60 of them ran before the restart.
    EXPECT_NEAR(Offer().CooldownTime.Value(), 60, 1);
    EXPECT_FLOAT_EQ(Buff("DeliveryTruck"), 2) << "the buff comes back";

    MapManager::Instance().LoadNextMap(MapManager::Instance().SetNextMap());
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(Buff("DeliveryTruck"), 1);
    EXPECT_EQ(UserData::FlashSaleTriggerTick.Value(), -1);
    // Longer than the 420 s to a first check, so a timer left running would show itself.
    Run(600);
    EXPECT_FALSE(Offered()) << "nothing runs until the new map starts it";
}
