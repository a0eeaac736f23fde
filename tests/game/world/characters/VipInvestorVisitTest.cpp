// The VIP investor's visit on the first valley, as his offer drives it: his car drives up to the office, he walks
// out to wait, and when the offer is refused he walks back and the car drives off, well within the shortest wait
// before he comes again. Both go with the map.
#include "../core/GameTemplatesSupport.h"

#include "game/data/ConfigTutorial.h"
#include "game/model/UserData.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/world/characters/FeatureNpc.h"
#include "game/world/map/Map.h"

#include <gtest/gtest.h>

#include <functional>

using Visual = VipInvestorController::VisualController::State;

namespace {
class VipInvestorVisitTest : public GameTemplatesTest {
protected:
    static VipInvestorController& Offer() { return VipInvestorController::Instance(); }
    static Visual Stage() { return Offer().VController.CurrentState(); }

    // Seconds of frames until the condition holds, or -1.
    double SecondsUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += 0.1) {
            if (done()) return t;
            clock->Advance(0.1);
            scene->RunFrame(0.1f);
        }
        return done() ? limit : -1;
    }
};
} // namespace

TEST_F(VipInvestorVisitTest, HisCarAndHeComeAndGoInTurnAndLeaveInTimeForTheNextVisit) {
    Ref<Node> valley = Load("Prefabs/Maps/Map_1");
    ASSERT_TRUE(valley);
    Map* map = valley->GetComponent<Map>();
    ASSERT_TRUE(map);
    ASSERT_GE(SecondsUntil([map] { return map->HasStarted(); }, 1), 0);

    Offer().SetAvailable(true);
    FeatureNpc* investor = map->FindFeatureNpc("VipInvestor");
    FeatureNpc* car = map->FindFeatureNpc("VipWagon");
    ASSERT_TRUE(investor && car);
    EXPECT_EQ(Stage(), Visual::WagonMoveIn);
    EXPECT_FALSE(investor->GetNode().ActiveSelf()) << "he waits in the office for his car";
    const double arriving = SecondsUntil([] { return Stage() == Visual::Idle; }, 90);
    EXPECT_GT(arriving, 0) << "the car drives up and he walks out";
    EXPECT_TRUE(investor->GetNode().ActiveSelf());

    Offer().Cancel();
    EXPECT_EQ(Stage(), Visual::NpcMoveOut);
    const double leaving = SecondsUntil([] { return Stage() == Visual::None; }, 120);
    EXPECT_GT(leaving, 0);
    EXPECT_LT(leaving, VipInvestorController::CANCEL_COOLDOWN_MIN) << "gone before he can be back";
    EXPECT_FALSE(investor->GetNode().ActiveSelf());
    EXPECT_FALSE(car->GetNode().ActiveSelf());

    // The map goes, and the characters with it; the offer moving on touches nothing.
    Ref<FeatureNpc> gone(investor);
    scene->DestroyImmediate(valley.Get());
    EXPECT_FALSE(gone);
    Offer().SetAvailable(false);
    Offer().SetAvailable(true);
    EXPECT_EQ(Stage(), Visual::WagonMoveIn);
}
