// A machine's upgrade sparkle plays at most once every half second and is stopped half a second after it started;
// an unbuilt machine shows its pad and tap box only once the service lets it be seen.
#include "MachineTestSupport.h"

#include "game/common/GameEvents.h"
#include "game/services/ScreenPort.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {
const std::string Press = "CrusherMachine_1";

class MachineEffectsTest : public MachineTest {};

struct InfoProbe : ScreenPort {
    void ShowMachineInfo(const std::string& machineId) override { opened.push_back(machineId); }
    std::vector<std::string> opened;
};
} // namespace

TEST_F(MachineEffectsTest, UpgradesCloserThanHalfASecondPlayTheSparkleOnceAndItStopsOnTime) {
    Own(Press);
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->upgradeFX);
    int upgrades = 0;
    press->UpgradeCommand.Subscribe(*press, [&] { ++upgrades; });
    auto upgrade = [] { Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::UpgradeMachine, Press)); };

    upgrade();
    EXPECT_TRUE(press->upgradeFX->IsEmitting());
    Frames(18, Frame);
    upgrade();
    EXPECT_NEAR(press->CounterPlayingUpdate(), 0.5f - 18 * Frame, 1e-4) << "the second one plays nothing new";
    Frames(13, Frame);
    EXPECT_EQ(press->CounterPlayingUpdate(), 0) << "the counter ends at 0";
    EXPECT_FALSE(press->upgradeFX->IsEmitting());
    Frames(5, Frame);
    upgrade();
    EXPECT_TRUE(press->upgradeFX->IsEmitting());
    EXPECT_FLOAT_EQ(press->CounterPlayingUpdate(), 0.5f);
    EXPECT_EQ(upgrades, 3);

    // Another machine's upgrade is not this one's.
    Map::Events().HandleEvent(MapEvent(MapEvent::MapEventType::UpgradeMachine, "CrusherMachine_2"));
    EXPECT_EQ(upgrades, 3);
}

TEST_F(MachineEffectsTest, AnUnbuiltMachineShowsItsPadAndTapBoxOnlyOnceItMayBeSeen) {
    Own("SortAndCleanMachine_1", {24, 1});
    StartMap();
    MachineInProductionChain* press = Machine(Press);
    ASSERT_NE(press, nullptr) << "on offer once the belt is built";
    ASSERT_FALSE(press->IsOwned());
    EXPECT_FALSE(press->_machineHolder->ActiveSelf());
    EXPECT_FALSE(press->_paddle->ActiveSelf()) << "the belt is below level 25";
    ASSERT_TRUE(press->ClickTarget());
    EXPECT_FALSE(press->ClickTarget()->ActiveSelf());

    SetLevel("SortAndCleanMachine_1", {25, 1});
    press->CheckDisplayToBuild();
    EXPECT_TRUE(press->_paddle->ActiveSelf());
    EXPECT_TRUE(press->ClickTarget()->ActiveSelf());
    EXPECT_FALSE(press->_machineHolder->ActiveSelf());
    EXPECT_TRUE(Logged("No build marker for CrusherMachine_1")) << "a missing marker template only warns";

    // Nothing runs on an unbuilt machine, whatever lies in its input.
    Frames(60, Frame);
    EXPECT_EQ(press->State(), MachineState::Idle);

    auto screens = std::make_shared<InfoProbe>();
    ScreenPort::Install(screens);
    Map::Events().HandleEvent(MapInputEvent(press->ClickTarget()));
    EXPECT_EQ(screens->opened, std::vector<std::string>{Press});
}
