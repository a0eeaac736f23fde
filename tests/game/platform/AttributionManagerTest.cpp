// The analytics queue: one event a frame, the hold-off after coming back, the snapshot blocks taken when an event is
// built, and the daily resource list.
#include "PlatformFixture.h"

#include "game/platform/analytics/AttributionManager.h"
#include "game/services/PlatformPort.h"

using Quillon::UserData;

namespace {
// Log calls build an event from the save and queue it, and each Frame() lets at most one out to
// the local analytics. Sent() hands over what has left since it was last called, so each test
// reads only its own new events. The helpers change the save in the way the game would, and the
// tests then compare the event's parameters, whose larger blocks are JSON held as text.
struct AttributionTest : PlatformTest {
    AttributionTest() {
        AttributionManager::Instance().Init();
        Frame(); // the manager's object takes part from its second frame
        // Throws away what start-up may have sent, so the counts in the tests begin at zero.
        Sent();
    }
    // Sets a manager's level (0: not unlocked) and parts, as the manager service would, and raises the key.
    void SetManager(const std::string& id, int level, int parts) {
        auto data = UserData::NPCManagerData.Value();
        // Level 0 means no entry in Owner at all, not an entry with the value 0.
        if (level > 0) data->Owner.insert_or_assign(id, level);
        data->OwnerPart.insert_or_assign(id, parts);
        UserData::NPCManagerData.Raise();
    }
    // Call it once for each id: the level is replaced on a second call, but the id would be listed
    // twice in Owner.
    void BuildMachine(const std::string& id, int upgrade, int evolve) {
        auto data = UserData::MachineData.Value();
        data->Owner.push_back(id);
        data->OwnerLevel.insert_or_assign(id, Quillon::MachineLevel{upgrade, evolve});
        UserData::MachineData.Raise();
    }
    // The block must be in the event, since looking up a name in a const Json does not add it.
    // Text that does not parse becomes a null value, which then fails the comparison.
    static Json Block(const SentEvent& event, const char* key) {
        return ParseJson(event.params[key].get<std::string>()).value_or(Json());
    }
};
} // namespace

TEST_F(AttributionTest, QueuedEventsLeaveOnePerFrameStampedWhenQueued) {
    // Read before anything is queued. All three events must carry this time, although they leave
    // in three different frames.
    const int64_t queuedAt = Time::NowUtcTicks();
    AttributionManager::LogMissionCompleted(1);
    AttributionManager::LogMissionCompleted(2);
    AttributionManager::LogMissionCompleted(3);
    std::vector<std::string> ids;
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        auto sent = Sent();
        // An assertion and not an expectation, because sent[0] below needs an element.
        ASSERT_EQ(sent.size(), 1u) << "frame " << frame;
        ids.push_back(sent[0].params["af_mission_id"]);
        EXPECT_EQ(sent[0].params["af_timestamp"], std::to_string(queuedAt));
        EXPECT_EQ(sent[0].params.size(), 4u) << DumpJson(sent[0].params);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));

    // The session result goes at once, without a timestamp.
    AttributionManager::LogSessionResult(42);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "af_session_result");
    EXPECT_EQ(sent[0].params["af_session_duration"], "42");
    EXPECT_FALSE(sent[0].params.contains("af_timestamp"));
    EXPECT_EQ(std::vector<std::string>(), SentNames());
}

TEST_F(AttributionTest, NothingLeavesDuringTheFirstTwoSecondsAfterComingBack) {
    // Queued before the pause, to show that the queue is held and not emptied: this event must
    // still come out first at the end.
    AttributionManager::LogMissionCompleted(1);
    events.Push(HostEvent::Kind::Background);
    Frame();
    EXPECT_TRUE(Sent().empty()) << "pausing holds the queue too";
    // The minute in the background does not count toward the hold-off, which begins with the
    // return.
    clock->Advance(60);
    events.Push(HostEvent::Kind::Foreground);
    Frame();
    AttributionManager::LogMissionCompleted(2);
    // 1.9 seconds is just short of the two, and the further 0.2 passes them. Both events then
    // leave in the order they were queued, each in its own frame.
    RunFor(1.9);
    EXPECT_TRUE(Sent().empty());
    RunFor(0.2);
    std::vector<std::string> ids;
    for (const SentEvent& e : Sent())
        ids.push_back(e.params["af_mission_id"]);
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
}

TEST_F(AttributionTest, BlocksAreSnapshotsOfTheSave) {
    UserData::MapId.SetAndRaise("Map_1");
    // A float, which must appear in the text as 0.1 and not with the extra digits it would gain as
    // a double.
    UserData::AdsTotalRev.SetAndRaise(0.1f);
    UserData::AdsImpressionCounter.SetAndRaise(3);
    UserData::GameSessionCounter.SetAndRaise(7);
    // The three managers mark the edge of the list: a card with parts is listed, parts alone are
    // listed at level 0, and neither card nor parts leaves the manager out.
    SetManager("Mng_Wagon", 2, 5);
    SetManager("Mng_Crusher_1", 0, 3); // parts but no card yet
    SetManager("Mng_Storage", 0, 0);   // nothing held
    BuildMachine("SortNClean_1", 4, 2);
    BuildMachine("CrusherMachine_1", 1, 1);

    // The blocks are filled during this call, not when the event leaves, so the changes made
    // before Frame() must not show.
    AttributionManager::LogMapFunnel("Map_1", "start");
    // A change after the event was built is not in it.
    BuildMachine("BlenderMachine_1", 1, 1);
    UserData::AdsImpressionCounter.SetAndRaise(4);
    Frame();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    const SentEvent& funnel = sent[0];
    std::vector<std::string> keys;
    // The parameters keep the order in which they were added, and the list below checks it. The
    // timestamp is last because it is added on queuing.
    for (const auto& [key, value] : funnel.params.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"af_map", "af_map_action", "af_user_info", "af_session_id",
                                              "af_machine_info", "af_manager_info", "af_timestamp"}));
    EXPECT_EQ(funnel.params["af_user_info"],
              R"({"af_max_map":"Map_1","af_ads_value":0.1,"af_ads_impression":3,"af_vip_club":false})");
    EXPECT_EQ(funnel.params["af_session_id"], "7");
    EXPECT_EQ(Block(funnel, "af_machine_info"),
              Json::parse(R"([{"machineID":"SortNClean_1","upgradeLevel":4,"evolveLevel":2},
                              {"machineID":"CrusherMachine_1","upgradeLevel":1,"evolveLevel":1}])"));
    EXPECT_EQ(Block(funnel, "af_manager_info"), Json::parse(R"([{"manID":"Mng_Wagon","manLevel":2,"cardRemain":5},
                              {"manID":"Mng_Crusher_1","manLevel":0,"cardRemain":3}])"));

    // A new map: the blocks start again from the save as it is now.
    auto machines = UserData::MachineData.Value();
    machines->Owner.clear();
    machines->OwnerLevel.clear();
    UserData::MachineData.Raise();
    UserData::MapId.SetAndRaise(std::nullopt);
    // Called after the save has been emptied, so the blocks gathered for the funnel event are not
    // used again for the tutorial event.
    PlatformPort::Get().ClearAndCacheLogInfos();
    // The flag true is reported as the type "skip".
    PlatformPort::Get().LogTutorial(12, true);
    Frame();
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "af_tutorial");
    EXPECT_EQ(sent[0].params["af_tutorial_step"], "12");
    EXPECT_EQ(sent[0].params["af_tutorial_type"], "skip");
    // With no machines the block is still sent, as an empty list, and a missing map is sent as
    // null.
    EXPECT_EQ(sent[0].params["af_machine_info"], "[]");
    EXPECT_EQ(Block(sent[0], "af_user_info")["af_max_map"], Json(nullptr));
}

TEST_F(AttributionTest, TheDailyStatusListsTheSavedCoinsAndTheChestsHeld) {
    // Flattens each entry to name=quantity, which makes order and number format visible in one
    // comparison. The quantity is text, even for plain numbers.
    auto resources = [] {
        std::vector<std::string> items;
        for (const Json& item : AttributionManager::GetResourcesInfo())
            items.push_back(item["resourceName"].get<std::string>() + "=" + item["quantity"].get<std::string>());
        return items;
    };
    // No map record yet, no chests.
    EXPECT_EQ(resources(), (std::vector<std::string>{"cash=0", "star=0", "gem=0", "gold=0"}));

    UserData::MapId.SetAndRaise("Map_1");
    Quillon::UserMapData map;
    // Shown in the short form with one decimal: 1250 is 1.25 thousand and becomes 1.3K.
    map.TotalCoin = 1250;
    // MapData is not raised here. The list reads the record itself, so the coins of the map named
    // by MapId show at once.
    UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
    UserData::Gem.SetAndRaise(35);
    auto chests = UserData::ChestData.Value();
    // Premium is set before Free, but the list below has Free first.
    chests->Owner.insert_or_assign("Premium", 2);
    chests->Owner.insert_or_assign("Free", 1);
    // A chest with no entry in the record must simply give no line.
    chests->Owner.erase("Biz");
    EXPECT_EQ(resources(),
              (std::vector<std::string>{"cash=1.3K", "star=0", "gem=35", "gold=0", "Free chest=1", "Premium chest=2"}));

    AttributionManager::LogDailyUserStatus();
    Frame();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "af_user_status");
    EXPECT_FALSE(sent[0].params.contains("af_machine_info"));
    EXPECT_TRUE(sent[0].params.contains("af_manager_info"));
}

TEST_F(AttributionTest, NegativeAdRevenueIsNotReported) {
    AttributionManager::LogAdsRev("LocalAds", 0.02, "USD");
    AttributionManager::LogAdsRev("LocalAds", -0.01, "USD");
    // Read without a Frame(), as ad revenue does not go through the event queue. Only the first
    // report may be there.
    const auto& reports = LocalAnalytics::Instance().AdRevenue();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Revenue, 0.02);
    EXPECT_EQ(reports[0].MediationNetwork, "LocalAds");
}
