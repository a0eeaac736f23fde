// The mend pass after loading: a damaged or outdated save loses or clamps only its bad entries, says so, keeps the
// rest, and the wrappers can then be made from it.
#include "EconTestSupport.h"

#include "game/model/UserNPCManager.h"
#include "game/model/UserVineyard.h"

using namespace Quillon;

namespace {
// Writes only the tables here and leaves LoadSave to the tests, since each must first put its
// damaged text in the store. Loading then reads the keys, mends them against these tables, logs
// what it changed and stores the result; the tests check the records, the log and the stored text.
class SaveRepairTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        Sheet("ConfigMap", "ID\tIndex\nmap1\t1\nmap2\t2\nmap3\t3\n");
        // The top levels in these tables are the bounds that saved levels are clamped to.
        Sheet("ConfigMachine", "ID\tMaxLevelUpgrade\tMaxLevelEvolve\npress\t20\t40\nblender\t20\t40\n");
        Sheet("ConfigUpgradeMachines", "ID_NPC\npress\nblender\n");
        Sheet("ConfigEvolveMachines", "ID_NPC\npress\nblender\n");
        Sheet("ConfigNPCManager", "ID\tUpgradeValue\tMaxLevel\nmgr\t0;1;2;3;4\t4\n");
        Sheet("ConfigHarvester", "ID_NPC\tQuantity\tCost\ncutter\t3\t100\n");
        Sheet("ConfigNPC", "ID\tMaxLevel\ncutter\t10\n");
        Sheet("ConfigVehicle", "ID\nbarrow\n");
        Sheet("ConfigVehicleUpgrade", "ID\tVehicleType\tMaxLevel\nbarrow\t1\t30\n");
        Sheet("ConfigVineyard", "ID\tDefaultKindVineYard\nplot1\tred\n");
        Sheet("ConfigKindOfVineyard", "ID\tTreeId\nred\tredTree\n");
        Sheet("ConfigTree", "ID_TREE\tMaxLevel\nredTree\t5\n");
        Sheet("ConfigChest", "ID\nFree\n");
        Sheet("ConfigTutorial", "ID\n1\n2\n");
        Sheet("ConfigTimeTravelToken", "ID\nhour\n");
    }

    // The save of an earlier run, or of an older version of the game.
    void Saved(const std::string& key, const std::string& text) {
        // Goes straight to the store as raw text, so it can hold what the game itself would not
        // write. It has to run before LoadSave, which reads the keys.
        store->Set(key, text);
        store->Commit();
    }
};
} // namespace

TEST_F(SaveRepairTest, ADamagedSaveLosesOnlyItsBadEntries) {
    // A sound key among the damaged ones: it must come through unchanged.
    Saved("Gem", "77");
    // Ghost has no table row, press is listed twice with levels outside 1 to 20 and 1 to 40, and
    // blender is owned without a level.
    Saved("MachineData", R"({"Owner":["press","ghost","press","blender"],"Opened":["press"],)"
                         R"("OwnerLevel":{"press":{"Item1":99,"Item2":0},"ghost":{"Item1":1,"Item2":1}}})");
    Saved("NPCManagerData", R"({"OwnerPart":{"ghost":1},"Owner":{"mgr":9},"Automation":{"ghost":true}})");
    Saved("NPCOfVineyardData", R"({"Owner":{"cutter":2,"ghost":1},"Level":{"cutter":50}})");
    Saved("VehicleData", R"({"Owner":{"barrow":1,"ghost":2},"Level":{"barrow":0}})");
    // Plot1 has a kind with no row, redTree is above its top level of 5, and the grow group has
    // one flag instead of four.
    Saved("VineyardData", R"({"Owner":["plot1","nowhere"],"KindOfVineyards":{"plot1":"weed"},)"
                          R"("TreeOwned":{"redTree":9,"ghostTree":1},"StartedGrowGroup":{"0":[true]}})");
    Saved("ChestData", R"({"Owner":{"ghost":3}})");
    Saved("TutorialData", R"({"CurrentStep":40,"Completed":[1,40,1],"WaitingSteps":[2]})");
    Saved("DoubleMoneyData", R"({"OpenedAdsTime":[true,true,true,true]})");
    Saved("SpecialDeliveryData", R"({"Level":0,"SlotOpenTime":{"9":5,"2":5}})");
    Saved("TimeTravelToken", R"({"ghost":1,"hour":2})");
    LoadSave();

    auto machines = UserData::MachineData.Value();
    // Unknown and repeated ids go, and the order of the others is kept.
    EXPECT_EQ(machines->Owner, (std::vector<std::string>{"press", "blender"}));
    // Each half is clamped by itself: 99 comes down to 20 and 0 goes up to 1. The missing level of
    // blender becomes 1 and 1.
    EXPECT_EQ(machines->OwnerLevel.at("press"), (MachineLevel{20, 1}));
    EXPECT_EQ(machines->OwnerLevel.at("blender"), (MachineLevel{1, 1}));
    EXPECT_FALSE(machines->OwnerLevel.contains("ghost"));

    auto managers = UserData::NPCManagerData.Value();
    EXPECT_EQ(managers->Owner, (OrderedMap<std::string, int>{{"mgr", 4}}));
    // An owned manager without a parts record gets one with 0, so later lookups by id find an
    // entry.
    EXPECT_EQ(managers->OwnerPart, (OrderedMap<std::string, int>{{"mgr", 0}}));
    EXPECT_TRUE(managers->Automation.empty());

    auto workers = UserData::NPCOfVineyardData.Value();
    EXPECT_EQ(workers->Owner, (OrderedMap<std::string, int>{{"cutter", 2}}));
    EXPECT_EQ(workers->Level.at("cutter"), 10);

    auto vehicles = UserData::VehicleData.Value();
    EXPECT_EQ(vehicles->Owner, (OrderedMap<std::string, int>{{"barrow", 1}}));
    EXPECT_EQ(vehicles->Level.at("barrow"), 1);

    auto vineyards = UserData::VineyardData.Value();
    EXPECT_EQ(vineyards->Owner, std::vector<std::string>{"plot1"});
    // The unknown kind falls back to the plot's DefaultKindVineYard instead of costing the player
    // the plot.
    EXPECT_EQ(vineyards->KindOfVineyards.at("plot1"), "red");
    EXPECT_EQ(vineyards->TreeOwned, (OrderedMap<std::string, int>{{"redTree", 5}}));
    // The short list is padded with false to four flags; the saved flag stays first.
    EXPECT_EQ(vineyards->StartedGrowGroup.at(0), (std::vector<bool>{true, false, false, false}));

    // A chest that has a row but no saved entry is added with 0.
    EXPECT_EQ(UserData::ChestData.Value()->Owner, (OrderedMap<std::string, int>{{"Free", 0}}));
    auto tutorial = UserData::TutorialData.Value();
    EXPECT_EQ(tutorial->CurrentStep, TutorialStep::None);
    // Only the step without a row is removed. Repeats are kept here, unlike in the machine list.
    EXPECT_EQ(tutorial->Completed, (std::vector<TutorialStep>{TutorialStep::Introduce, TutorialStep::Introduce}));
    EXPECT_EQ(tutorial->WaitingSteps, std::vector<TutorialStep>{TutorialStep::Reason});
    EXPECT_EQ(UserData::DoubleMoneyData.Value()->OpenedAdsTime.size(), 3u);
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->Level, 1);
    // Slot 9 is dropped, while slot 2 keeps its time.
    EXPECT_EQ(UserData::SpecialDeliveryData.Value()->SlotOpenTime, (OrderedMap<int, int64_t>{{2, 5}}));
    EXPECT_EQ(*UserData::TimeTravelToken.Value(), (TimeTravelTokens{{"hour", 2}}));
    EXPECT_EQ(UserData::Gem.Value(), 77);

    EXPECT_TRUE(Logged("Save mended: MachineData: machine ghost dropped"));
    EXPECT_TRUE(Logged("Save mended: TutorialData: step 40 has no row"));
    // The mended form is what the store now holds.
    EXPECT_EQ(Stored("NPCManagerData"), R"({"OwnerPart":{"mgr":0},"Owner":{"mgr":4},"Automation":{}})");

    // What is left makes its wrappers.
    PlayOn("map1", 0);
    // Each Init builds wrappers from the mended records, so an entry the mend pass had left
    // without its table row would show up here.
    machines->Init();
    managers->Init();
    workers->Init();
    vehicles->Init();
    vineyards->Init();
    EXPECT_EQ(managers->GetOwnedInfoNPCManager("mgr")->Level(), 4);
    // The level is found by way of the plot's kind: red names redTree, whose owned level was
    // clamped to 5.
    EXPECT_EQ(vineyards->GetVineYard("plot1")->TreeLevel(), 5);
}

TEST_F(SaveRepairTest, ASoundSaveIsLeftAsItIs) {
    Saved("MachineData", R"({"Owner":["press"],"Opened":["press"],"OwnerLevel":{"press":{"Item1":3,"Item2":2}}})");
    Saved("MapId", "map1");
    Saved("MapData", R"({"Owner":{"map1":{"MapId":1,"TotalCoin":5.0,"CoinPerMin":0.0,"Yield":null}}})");
    LoadSave();
    EXPECT_FALSE(Logged("Save mended"));
    // The stored text must match to the character, so a load without repairs does not alter it.
    EXPECT_EQ(Stored("MachineData"),
              R"({"Owner":["press"],"Opened":["press"],"OwnerLevel":{"press":{"Item1":3,"Item2":2}}})");
}

TEST_F(SaveRepairTest, AMapIdWithNoRowBecomesTheHighestMapReached) {
    struct Case {
        std::optional<std::string> saved;
        std::string reached;
        std::optional<std::string> mended;
    };
    // The entry gone has the largest MapId but no table row, so it must not win. Map2 stands
    // before map1, so taking the last entry would be wrong too.
    const std::string two = R"({"Owner":{"map2":{"MapId":2},"map1":{"MapId":1},"gone":{"MapId":9}}})";
    // A saved id that has a row is kept even when MapData lacks it, as map3 shows. Otherwise the
    // reached map with the highest index is taken, and with none reached the id ends up null.
    for (const Case& c :
         {Case{"map3", two, "map3"}, Case{"gone", two, "map2"}, Case{std::nullopt, two, "map2"}, Case{"", two, "map2"},
          Case{std::nullopt, "{}", std::nullopt}, Case{"gone", "{}", std::nullopt}}) {
        // The store folder is shared by all the cases, so each one starts a new run and sets or
        // deletes MapId itself; otherwise it would inherit the id mended in the case before.
        NextRun();
        if (c.saved)
            Saved("MapId", *c.saved);
        else
            store->Delete("MapId");
        Saved("MapData", c.reached);
        LoadSave();
        EXPECT_EQ(UserData::MapId.Value(), c.mended) << c.saved.value_or("(null)");
        EXPECT_FALSE(UserData::MapData.Value()->Owner.contains("gone"));
    }
}

// The map start would take a known map missing from MapData for a move under way, and empty the map's records.
TEST_F(SaveRepairTest, ALostMapEconomyIsRebuiltAndLostStartPossessionsGrantedAgain) {
    // FromMapIndex is the map from which a possession is due. On map2 the entries for 1 and 2 are
    // granted if lost, while blender, due from 3, is not; here it survives only because the save
    // already holds it.
    Sheet("ConfigOriginalPossession",
          "ID\tObjectInProductionType\tObjectID\tFromMapIndex\n"
          "1\t0\tplot1\t1\n2\t4\tpress\t1\n3\t3\tbarrow\t1\n4\t2\tcutter\t2\n5\t4\tblender\t3\n");
    const std::string machines =
        R"({"Owner":["blender"],"Opened":["blender"],"OwnerLevel":{"blender":{"Item1":4,"Item2":1}}})";
    Saved("MapId", "map2");
    // Text that cannot be parsed means the economy was lost, unlike readable text that merely
    // lacks the current map, which is tried at the end.
    Saved("MapData", "{cut sho");
    Saved("MachineData", machines);
    Saved("Gold", "-40");
    Saved("TimeTravelToken", "[1, 2");
    LoadSave();
    auto maps = UserData::MapData.Value();
    // The maps up to the current one are rebuilt: map1, already left behind, with no coins and
    // map2 with 10000.
    ASSERT_EQ(maps->Owner.size(), 2u);
    EXPECT_EQ(maps->Owner.at("map1").MapId, 1);
    EXPECT_EQ(maps->Owner.at("map1").TotalCoin, 0);
    EXPECT_EQ(maps->Owner.at("map2").TotalCoin, 10000);
    EXPECT_EQ(UserData::MapId.Value(), "map2");
    auto owned = UserData::MachineData.Value();
    // Granting appends what is missing and leaves owned machines alone: blender keeps level 4 and
    // press comes after it.
    EXPECT_EQ(owned->Owner, (std::vector<std::string>{"blender", "press"}));
    EXPECT_EQ(owned->OwnerLevel.at("blender"), (MachineLevel{4, 1}));
    EXPECT_EQ(UserData::VineyardData.Value()->KindOfVineyards.at("plot1"), "red");
    EXPECT_EQ(UserData::VineyardData.Value()->TreeOwned.at("redTree"), 1);
    EXPECT_EQ(UserData::VehicleData.Value()->Owner.at("barrow"), 1);
    // The cutter is due from map index 2, so the current map itself counts.
    EXPECT_EQ(UserData::NPCOfVineyardData.Value()->Owner.at("cutter"), 1);
    EXPECT_EQ(UserData::Gold.Value(), 0);
    // A text that did not read is not left on the disk to be refused at every start.
    EXPECT_EQ(Stored("TimeTravelToken"), "{}");
    EXPECT_TRUE(Logged("Save mended: MapData: lost map map2; rebuilt"));
    EXPECT_TRUE(Logged("Save mended: MachineData: press was lost, granted again"));

    // A move under way to map2 grants nothing: the map's start does, after emptying the records.
    NextRun();
    // MapId is still map2 in the store while MapData reads well and holds only map1, which is how
    // a move under way looks.
    Saved("MapData", R"({"Owner":{"map1":{"MapId":1,"TotalCoin":5.0}}})");
    // The first load stored the mended records with press in them, so the machines are written
    // anew and the vineyards deleted. Only then do the checks below prove that nothing was
    // granted.
    Saved("MachineData", machines);
    store->Delete("VineyardData");
    LoadSave();
    EXPECT_EQ(UserData::MachineData.Value()->Owner, std::vector<std::string>{"blender"});
    EXPECT_FALSE(UserData::MapData.Value()->Owner.contains("map2"));
    EXPECT_TRUE(UserData::VineyardData.Value()->Owner.empty());
}
