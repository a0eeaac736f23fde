// The map's feature characters: the special-delivery truck and the VIP investor with his car, each made once at the
// point its row names and from then on only shown and hidden.
#include "../core/WorldTestSupport.h"

#include "game/services/ScreenPort.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/world/characters/FeatureNpc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Counts the calls instead of showing anything, so a test can tell which screen a tap opened and
// how many times.
class RecordingScreens : public ScreenPort {
public:
    void ShowSpecialDelivery() override { ++specialDelivery; }
    void ShowVipInvestor() override { ++vipInvestor; }
    int specialDelivery = 0;
    int vipInvestor = 0;
};

class FeatureMapTest : public WorldTest {
protected:
    void SetUp() override {
        // The base fixture goes up before anything here and comes down after everything here, so
        // the sheets, templates and screens of this class exist only while the base is in place.
        WorldTest::SetUp();
        // Each row names a different point (car 1, truck 2, investor 3), so a character's position
        // alone proves that its own row was used.
        Sheet("ConfigDecorVehicle", "ID\tPointIndex\tPrefabPath\n"
                                    "VipWagon\t1\tPrefabs/Test/Feature\n"
                                    "SpecialDeliveryTruck\t2\tPrefabs/Test/Feature\n");
        Sheet("ConfigNPC", "ID\tPointIndex\tPrefabPath\tMaxQuantity\tMaxLevel\tNPCType\n"
                           "VipInvestor\t3\tPrefabs/Test/Feature\t1\t1\t3\n");
        Template("Feature", R"(<Node name="Feature"><FeatureNpc/><Node name="Hit"><SphereCollider/></Node></Node>)");
        // Point n waits at (n, 0, 0) and leaves to (n, 0, 30).
        std::string points;
        // Route is shifted back by the point's own offset so that the waypoints can be written in
        // map coordinates. For point 2: P2 stands at x = 2, Route at 2 - 2 = 0, and W0 at 0 + 2 =
        // 2, which is the point itself.
        for (int i = 0; i < 4; ++i) {
            const std::string x = std::to_string(i);
            points += "<Node name=\"P" + x + "\" position=\"" + x + " 0 0\"><Node name=\"Route\" position=\"-" + x +
                      " 0 0\"><Node name=\"W0\" position=\"" + x + " 0 0\"/><Node name=\"W1\" position=\"" + x +
                      " 0 30\"/></Node></Node>";
        }
        Template("Map", "<Node name=\"Map\"><Map/><Node name=\"Points\">" + points +
                            "</Node><Node name=\"Paths\"/><Node name=\"UIContainer\"/></Node>");
        screens = std::make_shared<RecordingScreens>();
        // The fixture keeps its own pointer to the screens, because the tests read the counters
        // after the port has been given them.
        ScreenPort::Install(screens);
    }
    void TearDown() override {
        // The handler is static and the investor test's lambda holds a reference to one of its
        // locals. Left in place, it would outlive that local and be called from a later test.
        Map::OnVipInvestorReady = nullptr;
        ScreenPort::Install(nullptr);
        WorldTest::TearDown();
    }

    // The event carries the character's own click target, so it counts as a tap on that character.
    static void Tap(FeatureNpc& npc) { npc.ClickOn(MapInputEvent(npc.ClickTarget())); }

    std::shared_ptr<RecordingScreens> screens;
};
} // namespace

TEST_F(FeatureMapTest, TheSpecialDeliveryTruckIsMadeOnceThenDrivesOffAndComesBack) {
    Map& map = StartMap();
    // Gone before any Appear must neither fail nor make the truck just to send it off.
    map.HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState::Gone);
    EXPECT_EQ(map.FindFeatureNpc("SpecialDeliveryTruck"), nullptr) << "nothing to send away yet";

    map.HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState::Appear);
    FeatureNpc* truck = map.FindFeatureNpc("SpecialDeliveryTruck");
    ASSERT_NE(truck, nullptr);
    // An exact distance of zero is fair here: no frame has run, so the truck was placed and did
    // not drive in.
    EXPECT_EQ(glm::distance(truck->GetNode().Position(), glm::vec3(2, 0, 0)), 0.0f);
    Tap(*truck);
    EXPECT_EQ(screens->specialDelivery, 1);

    map.HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState::Gone);
    // 100 frames of 0.1 s are 10 s for a 30 unit drive, so a truck slower than about 3 units a
    // second would fail the next check.
    Frames(100, 0.1f);
    EXPECT_LT(glm::distance(truck->GetNode().Position(), glm::vec3(2, 0, 30)), 0.1f);

    map.HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState::None);
    // No frame runs between this call and the checks, so the truck has to be set back on its point
    // at once rather than drive there.
    map.HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState::Appear);
    EXPECT_EQ(map.FindFeatureNpc("SpecialDeliveryTruck"), truck) << "the same truck, back at its place";
    EXPECT_EQ(truck->CurrentState(), FeatureNpc::State::Appear);
    EXPECT_EQ(glm::distance(truck->GetNode().Position(), glm::vec3(2, 0, 0)), 0.0f);
}

TEST_F(FeatureMapTest, TheInvestorAndHisCarAreMadeOnceAndHandedOnTogether) {
    Map& map = StartMap();
    int handed = 0;
    Map::OnVipInvestorReady = [&handed](FeatureNpc& investor, FeatureNpc& wagon) {
        EXPECT_EQ(investor.Id(), "VipInvestor");
        EXPECT_EQ(wagon.Id(), "VipWagon");
        ++handed;
    };
    int investorTaps = 0;
    map.HandleVipInvestor(false, [&investorTaps] { ++investorTaps; });
    EXPECT_EQ(map.FindFeatureNpc("VipInvestor"), nullptr);
    EXPECT_EQ(handed, 0);

    map.HandleVipInvestor(true, [&investorTaps] { ++investorTaps; });
    // The second action adds 10 so that the total shows which one ran: 1 for the first, 10 for the
    // second, 11 for both.
    map.HandleVipInvestor(true, [&investorTaps] { investorTaps += 10; });
    FeatureNpc* investor = map.FindFeatureNpc("VipInvestor");
    FeatureNpc* wagon = map.FindFeatureNpc("VipWagon");
    ASSERT_TRUE(investor && wagon);
    // Asking for the car again returns the one already made.
    EXPECT_EQ(map.InitVipWagon(), wagon);
    // The handler runs on each call with an available investor, not only on the call that makes
    // the pair.
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(glm::distance(investor->GetNode().Position(), glm::vec3(3, 0, 0)), 0.0f);
    EXPECT_EQ(glm::distance(wagon->GetNode().Position(), glm::vec3(1, 0, 0)), 0.0f);

    // The car opens the offer only while the investor has one.
    Tap(*wagon);
    EXPECT_EQ(screens->vipInvestor, 0);
    VipInvestorController::Instance().SetAvailable(true);
    // The investor's tap runs his action and the car's tap opens the screen. Each counter ends at
    // 1, so neither tap does the other's work.
    Tap(*investor);
    Tap(*wagon);
    EXPECT_EQ(investorTaps, 1) << "the first investor keeps the action he was made with";
    EXPECT_EQ(screens->vipInvestor, 1);
}
