// The extra-logs offer on the map: the wagons of an accepted offer bring its crates as room allows, what a wagon
// cannot unload leaves the world with it, and the offer's next round is drawn once the last crate is in.
#include "VehicleTestSupport.h"

#include "game/services/offers/ExtraLogManager.h"
#include "game/world/products/Product.h"
#include "game/world/stores/SubStore.h"
#include "game/world/vehicles/ExtraRawGrapeWapon.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillon;

namespace {
class ExtraLogOfferTest : public VehicleWorldTest {
protected:
    static long Crates(const Map& map) {
        return std::ranges::count_if(map.MainObjects(), [](const Ref<MainObject>& object) {
            return dynamic_cast<Product*>(object.Get()) && !object->IsRemoved();
        });
    }
    static int Wagons(const Map& map) {
        return static_cast<int>(std::ranges::count_if(map.MainObjects(), [](const Ref<MainObject>& object) {
            return dynamic_cast<ExtraRawGrapeWapon*>(object.Get()) && !object->IsRemoved();
        }));
    }
};
} // namespace

TEST_F(ExtraLogOfferTest, WhatAWagonCannotUnloadLeavesTheMapWithItAndTheNextRoundFollowsTheLastCrate) {
    Map& map = StartMap();
    Ref<ISubStorage> bay0 = Sub(map, "RawWarehouse", 0);
    Ref<ISubStorage> bay1 = Sub(map, "RawWarehouse", 1);
    Fill(map, bay0, 4);
    Fill(map, bay1, 6);
    const long before = Crates(map);
    UserData::ExtraLogData.Value()->Amount = 16;
    map.ExtraLog();
    EXPECT_EQ(UserData::ExtraLogData.Value()->RemainingLog, 16);
    ASSERT_EQ(Crates(map), before + 16);

    Ref<ExtraRawGrapeWapon> first;
    for (const Ref<MainObject>& object : map.MainObjects())
        if (auto* wagon = dynamic_cast<ExtraRawGrapeWapon*>(object.Get())) first = wagon;
    ASSERT_TRUE(first);

    // Room for 6 and 4: ten go in, six leave with the wagon, and the next wagon brings six new ones.
    ASSERT_TRUE(RunUntil([&] { return !first; }, 30));
    Frames(2, 0.05f);
    EXPECT_EQ(bay0->TotalProducts() + bay1->TotalProducts(), 20);
    EXPECT_EQ(UserData::ExtraLogData.Value()->RemainingLog, 6);
    EXPECT_EQ(Wagons(map), 1);
    EXPECT_EQ(Crates(map), before + 10 + 6) << "the crates that left are off the map's list";

    dynamic_cast<SubStore*>(bay0.Get())->ForceClearProducts();
    ASSERT_TRUE(RunUntil([&] { return Wagons(map) == 0; }, 30));
    EXPECT_EQ(UserData::ExtraLogData.Value()->RemainingLog, 0);
    EXPECT_FALSE(ExtraLogManager::Instance().CanActiveExtraLog.Value());
    float waited = 0;
    while (!ExtraLogManager::Instance().CanActiveExtraLog.Value() && waited < 100) {
        Frames(1, 0.1f);
        waited += 0.1f;
    }
    EXPECT_GE(waited, 45);
    EXPECT_LE(waited, 91.5f);
}
