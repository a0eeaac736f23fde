// The VIP investor: when he comes, what his offer pays, how long a refusal or an acceptance sends him away, and the
// arrival and departure of his wagon and himself.
#include "OffersFixture.h"

#include "game/services/offers/VipInvestorController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quillon;
using Visual = VipInvestorController::VisualController::State;

namespace {
// A character whose moves end when the test says so.
class StageCharacter : public OfferCharacter {
public:
    // The log is held by reference, so the npc and the wagon write into one list and the order of
    // their moves against each other can be checked. The list must outlive both characters.
    explicit StageCharacter(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Appear(std::function<void()> arrived) override {
        _log.push_back(_name + " in");
        pending = std::move(arrived);
    }
    void Gone(std::function<void()> arrived) override {
        _log.push_back(_name + " out");
        pending = std::move(arrived);
    }
    void ForceGone() override { _log.push_back(_name + " gone"); }
    void SetActive(bool active) override { _log.push_back(_name + (active ? " shown" : " hidden")); }
    // The callback is taken out of `pending` before it runs. It may start this character's next
    // move, which stores a new callback, and clearing the field afterwards would wipe that one.
    // With nothing pending the call does nothing.
    void Arrive() {
        if (auto arrived = std::exchange(pending, nullptr)) arrived();
    }
    std::function<void()> pending;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class VipInvestorTest : public OffersTest {
protected:
    static VipInvestorController& Offer() { return VipInvestorController::Instance(); }
    static bool Here() { return Offer().Available(); }
    static Visual Stage() { return Offer().VController.CurrentState(); }

    // Unlocked, the characters handed over whenever he comes, as the map does.
    void BeginUnlocked() {
        Begin();
        Pass({TutorialStep::PurchaseVehicle2});
        HandCharacters();
        Offer().Init();
    }
    // Each time he becomes available the same two characters are handed over again, so the log
    // runs on across visits. The subscription is made before Init so that the first arrival is
    // heard too.
    void HandCharacters() {
        npc = std::make_shared<StageCharacter>("npc", log);
        wagon = std::make_shared<StageCharacter>("wagon", log);
        handed = Offer().AvailableCommand.Subscribe([this](bool available) {
            if (available) Offer().VController.Init(npc, wagon);
        });
    }

    std::vector<std::string> log;
    std::shared_ptr<StageCharacter> npc;
    std::shared_ptr<StageCharacter> wagon;
    Subscription handed;
};
} // namespace

TEST_F(VipInvestorTest, HeArrives135SecondsAfterTheStartAndPaysSecondsOfIncomeForAWatchedAd) {
    BeginUnlocked();
    EXPECT_FALSE(Here()) << "the start counts as a refusal";
    EXPECT_EQ(UserData::VipInvestorTickCooldown.Value(), Now());
    EXPECT_NEAR(SecondsUntil(Here, 200), 135, 0.15);

    // A contribution of 600 counts here as 10 coins a second, so dividing the reward by 10 gives
    // back the seconds. The accepted range of 180 to 300 seconds is therefore 1800 to 3000 coins.
    CoinManager::Instance().ContributeCoin("belt", 600);
    EXPECT_EQ(Offer().GetReward(), 0) << "no factor drawn yet";
    const double before = Coins();
    Offer().GenerateRewardRandomFactor();
    const double reward = Offer().GetReward();
    const double seconds = reward / 10;
    EXPECT_EQ(seconds, std::floor(seconds)) << "whole seconds of 10 coins each";
    EXPECT_GE(seconds, 180);
    EXPECT_LE(seconds, 300);
    Offer().Accept();
    EXPECT_DOUBLE_EQ(Coins(), before + reward);
    EXPECT_FALSE(Here()) << "not twice in a row";
    // An acceptance keeps him away one and a half times as long as a refusal: 90 to 150 seconds
    // become 135 to 225. The limits checked, 149.1 and 224.1, stay just under the upper ends.
    ExpectWait(Here, 135, 224.1);
}

TEST_F(VipInvestorTest, ARefusalSendsHimAwayForNinetyToOneHundredAndFiftySeconds) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Here, 136));
    Offer().Cancel();
    EXPECT_FALSE(Here());
    ExpectWait(Here, 90, 149.1);
}

TEST_F(VipInvestorTest, HeWaitsForTheWagonBuyingStepAndARestartWaitsOutTheSavedStamp) {
    Begin();
    HandCharacters();
    Offer().Init();
    // More than twice the usual 135 seconds, so it is the lock that keeps him away and not the
    // wait.
    Run(300);
    EXPECT_FALSE(Here()) << "locked";
    Pass({TutorialStep::PurchaseVehicle2});
    EXPECT_EQ(UserData::VipInvestorTickCooldown.Value(), Now()) << "the unlock stamps a refusal";
    // A refusal's wait stays under 150 seconds, so 151 is enough whatever was drawn.
    ASSERT_TRUE(RunUntil(Here, 151));
    Offer().Cancel();
    Run(40);

    Reopen();
    Offer().Init();
    EXPECT_NEAR(SecondsUntil(Here, 200), 135, 0.15) << "every start waits 135 s from the stamp";
}

TEST_F(VipInvestorTest, TheWagonDrivesInHeWalksUpAndTheyLeaveInTurn) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Here, 136));
    EXPECT_EQ(Stage(), Visual::WagonMoveIn);
    wagon->Arrive();
    EXPECT_EQ(Stage(), Visual::NpcMoveIn);
    npc->Arrive();
    EXPECT_EQ(Stage(), Visual::Idle);

    Offer().Cancel();
    EXPECT_EQ(Stage(), Visual::NpcMoveOut);
    npc->Arrive();
    EXPECT_EQ(Stage(), Visual::WagonMoveOut);
    wagon->Arrive();
    EXPECT_EQ(Stage(), Visual::None);
    // He is hidden while the wagon drives in and shown only once it stands. Going away he is
    // hidden again before the wagon leaves, and both are forced off at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"npc hidden", "wagon in", "npc shown", "npc in", "npc out", "npc hidden",
                                             "wagon out", "wagon gone", "npc gone"}));
}

TEST_F(VipInvestorTest, ARefusalWhileTheWagonIsStillComingTakesBothAwayAtOnce) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Here, 136));
    Offer().Cancel();
    EXPECT_EQ(Stage(), Visual::None);
    EXPECT_EQ(log, (std::vector<std::string>{"npc hidden", "wagon in", "wagon gone", "npc gone"}));
    wagon->Arrive();
    EXPECT_EQ(Stage(), Visual::None) << "the abandoned drive in leads nowhere";

    ASSERT_TRUE(RunUntil(Here, 151));
    EXPECT_EQ(Stage(), Visual::WagonMoveIn) << "he comes again";
}

TEST_F(VipInvestorTest, TheNextMapSendsHimAwayAndHeArrivesAbout135SecondsLater) {
    BeginUnlocked();
    ASSERT_TRUE(RunUntil(Here, 136));
    // Both arrivals are played so that the map changes while he stands waiting, with no move under
    // way.
    wagon->Arrive();
    npc->Arrive();

    MapManager::Instance().LoadNextMap(MapManager::Instance().SetNextMap());
    EXPECT_FALSE(Here());
    EXPECT_EQ(Stage(), Visual::None);
    Run(10);
    // The new map starts him.
    Offer().Init();
    // The wait counts from the change of map and not from Init: 135 seconds less the 10 already
    // run leave 125.
    EXPECT_NEAR(SecondsUntil(Here, 200), 125, 0.15);
}
