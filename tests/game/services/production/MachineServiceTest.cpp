/*
 * Checks how machines are bought, raised, offered and granted, and what each step reports. Prices,
 * level limits and dependencies come from the fixture's campaign tables, so the numbers here must
 * change together with those rows. Coins come from Give, while CheatLevel puts a machine straight
 * at the level a case needs. Results are read from the service, from UserData and from the event
 * lines.
 */
#include "ProductionTestSupport.h"

#include "game/model/UserMachineData.h"
#include "game/services/production/MachineService.h"

using Quillon::UserData;

namespace {
// Records the order in which a build's followers hear of it.
struct BuildOrder : Object {
    std::vector<std::string> steps;
    MachineService::Callback Step(std::string name) {
        // The name is copied because the parameter is gone when the callback runs; this is not
        // copied, so the BuildOrder must outlive its callbacks.
        return [this, name] { steps.push_back(name); };
    }
    void OnMapEvent(const MapEvent& event) { steps.push_back("event:" + event.Id); }
};
} // namespace

TEST_F(ProductionTest, BuildingPaysOwnsAndAnnouncesInOrder) {
    Start();
    Offer(3);
    auto& service = MachineService::Instance();
    // The press costs 600, so 599 is one coin short.
    Give(599);
    BuildOrder order;
    Subscription command = service.BuildCommand.Subscribe(order.Step("command"));
    WorldPort::Events().AddEventHandler(EVENT_HANDLER(order, OnMapEvent));

    service.Build("press", order.Step("complete"), order.Step("error"));
    // A build that can't be paid for is refused in silence: not even the error callback runs.
    EXPECT_TRUE(order.steps.empty());
    EXPECT_FALSE(service.IsOwned("press"));
    EXPECT_EQ(Coins(), 599);

    Give(1);
    service.Build("press", order.Step("complete"), order.Step("error"));
    // The caller's own callback comes first, then the command's subscribers, then the map event.
    EXPECT_EQ(order.steps, (std::vector<std::string>{"complete", "command", "event:press"}));
    EXPECT_EQ(events->lines.back(), "BuildMachine:press");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(service.IsOwned("press"));
    EXPECT_TRUE(service.HasOwned("press"));
    // The pair is upgrade level first, evolve level second, and a new machine starts at 1 in both.
    EXPECT_EQ(service.UserMachineData("press")->Level(), std::make_pair(1, 1));
    EXPECT_EQ(Progress(3), 1);
    EXPECT_EQ(service.UserMachineData("vat"), nullptr);
    WorldPort::Events().RemoveEventHandler(EVENT_HANDLER(order, OnMapEvent));
}

TEST_F(ProductionTest, UpgradesAndEvolvesCallTheErrorWhenTheyCannot) {
    Start();
    auto& service = MachineService::Instance();
    int completes = 0;
    int errors = 0;
    auto complete = [&] { ++completes; };
    auto error = [&] { ++errors; };

    // The belt costs 10 x 2^(level + 1) and stops at level 3.
    Give(40 + 80);
    // From level 1 the two steps cost 10 x 2^2 = 40 and 10 x 2^3 = 80, which uses up the coins
    // given.
    service.Upgrade("belt", complete, error);
    service.Upgrade("belt", complete, error);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(UserData::MachineData.Value()->OwnerLevel.at("belt"), std::make_pair(3, 1));
    Give(1000);
    // With 1000 coins in hand only the level limit can refuse this.
    service.Upgrade("belt", complete, error);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(std::count(events->lines.begin(), events->lines.end(), "UpgradeMachine:belt"), 2);

    // At an evolve milestone whose manager is not owned neither way is open.
    UserData::MachineData.Value()->CheatLevel("press", 1, 9);
    // The first milestone is evolve level 10, so the step from 9 needs Mng_Press. Each call
    // reports its own error, which takes the count from 1 to 3.
    service.UpgradeEvolve("press", complete, error);
    service.Evolve("press", complete, error);
    EXPECT_EQ(errors, 3);

    UserData::MachineData.Value()->CheatLevel("press", 1, 5);
    // The step from 5 to 6 crosses no milestone, so it needs no manager.
    service.UpgradeEvolve("press", complete, error);
    EXPECT_EQ(UserData::MachineData.Value()->OwnerLevel.at("press"), std::make_pair(1, 6));
    EXPECT_EQ(events->lines.back(), "UpgradeEvolveMachine:press");
    // The vat was never built, and a machine that isn't owned can't be upgraded.
    service.Upgrade("vat", complete, error);
    EXPECT_EQ(errors, 4);
}

TEST_F(ProductionTest, AMachineIsOfferedOnceItsMapIsPlayedAndShownFromItsDependencyAtLevel25) {
    Start();
    auto& service = MachineService::Instance();
    EXPECT_TRUE(service.CanUnlock("belt"));
    // The vat belongs to this map but waits for the press; press2 waits for the second map.
    EXPECT_FALSE(service.CanUnlock("vat"));
    EXPECT_FALSE(service.CanUnlock("press2"));

    UserData::MachineData.Value()->CheatLevel("press", 24, 1);
    EXPECT_TRUE(service.CanUnlock("vat"));
    EXPECT_FALSE(service.CanUnlockToDisplay("vat"));
    UserData::MachineData.Value()->CheatLevel("press", 25, 1);
    EXPECT_TRUE(service.CanUnlockToDisplay("vat"));
}

TEST_F(ProductionTest, ProductivityAddsTheRatesOfTheOwnedMachinesOfAKind) {
    Start();
    auto& service = MachineService::Instance();
    EXPECT_EQ(service.TotalProductivityPerminMachine(MachineType::Crusher), 0);
    // 6.5 - 0.5 and 4.5 - 0.5 seconds at evolve level 1.
    UserData::MachineData.Value()->CheatLevel("press", 1, 1);
    UserData::MachineData.Value()->CheatLevel("press2", 1, 1);
    // 60 / 6 + 60 / 4 = 10 + 15 = 25 a minute. press2 counts although its map isn't the one being
    // played.
    EXPECT_FLOAT_EQ(service.TotalProductivityPerminMachine(MachineType::Crusher), 25);
}

TEST_F(ProductionTest, CollectGrantsOnlyWhatCouldBeBuilt) {
    Start();
    auto& service = MachineService::Instance();
    service.Collect("vat");
    EXPECT_FALSE(service.IsOwned("vat"));
    Give(1000);
    events->lines.clear();
    // The press is missing in both calls, so the 1000 coins make the difference. They are only a
    // condition: none are taken, and no event is sent.
    service.Collect("vat");
    EXPECT_TRUE(service.IsOwned("vat"));
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(events->lines.empty());
}
