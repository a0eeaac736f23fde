// The content check on the shipped assets, and on copies of them with one thing broken: each kind of problem is
// reported with its sheet, its line and its reason.
#include "tools/check-content/ContentCheck.h"
#include "tools/check-content/Content.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// Both paths start from the source directory fixed at build time, so the tests find the shipped
// assets whatever directory they are run from.
const fs::path SourceAssets = fs::path(SUNPRESS_SOURCE_DIR) / "assets";
const fs::path SourcePage = fs::path(SUNPRESS_SOURCE_DIR) / "docs" / "map-points.md";

// A copy of the shipped sheets and of the numbering page, to break one thing in.
class ContentCopy {
public:
    // The process id keeps test programs running side by side out of each other's folders, and the
    // counter does the same for copies within one process: the first copy made by process 812 ends
    // in "-812-1", the next in "-812-2".
    ContentCopy() {
        static int count = 0;
        _root = fs::temp_directory_path() /
                ("sunpress-content-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        // The root has to exist first, because the copy below creates only the last directory of
        // its target. With no options given, that copy takes the files directly in Configs and
        // does not go down into folders below it.
        fs::create_directories(_root);
        fs::copy(SourceAssets / "Configs", _root / "Configs");
        // The page goes beside Configs, so a case can name it by a path relative to the root, just
        // as it names a sheet.
        fs::copy_file(SourcePage, _root / "map-points.md");
    }
    // The error code overload keeps a failed removal from throwing out of a destructor; a folder
    // that cannot be removed is left behind.
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // Replaces the first `from` in the file; false when it is not there.
    bool Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(_root / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        // Only the first match counts, so a case must give enough text to reach the row it means.
        // Several start with a newline for this: "\n2\tMission_02" can match only where the row
        // begins, not at a 2 inside another cell.
        size_t at = content.find(from);
        if (at == std::string::npos) return false;
        content.replace(at, from.size(), to);
        // The unnamed stream is closed at the end of this statement, so the new text is in the
        // file before the check opens it.
        std::ofstream(_root / file, std::ios::trunc) << content;
        return true;
    }
    void Remove(const std::string& file) { fs::remove(_root / file); }

    // Assets is the root above Configs, as in the source tree. The copy holds the sheets but none
    // of the artwork, which matters to a case that asks for a family of assets.
    ContentOptions Options() const { return {.Assets = _root, .MapPoints = _root / "map-points.md"}; }

private:
    fs::path _root;
};

// Gives one problem per line for the failure messages, so that a failed expectation shows what the
// check did report.
std::string Listing(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += problem.Text() + "\n";
    return text;
}

// One way to break the content and the problem that must follow. The cases fill the fields by
// position, so a new field belongs at the end with a default. The edited file and the sheet blamed
// can differ: PointAwayFromThePage edits map-points.md, and the problem is expected on the
// ConfigDecorVehicle sheet that disagrees with it.
struct BrokenCase {
    const char* name;
    // The file under the copy, what is replaced in it and by what; no text to put back removes the file.
    const char* file;
    // Must stand in the shipped file exactly, tabs and newlines included. A change to a shipped
    // row quoted here needs the same change in its case.
    const char* from;
    // Removal is asked for by a null pointer, not by an empty string, which would cut `from` out
    // and keep the file.
    const char* to;
    // The problem expected.
    const char* sheet;
    // Counted from 1 in the file after the edit: the title is 1, the column names 2, the types 3
    // and the first row 4. It is 0 where the problem belongs to no single line, as with a missing
    // sheet or shares added up over a level.
    int line;
    // A part of the reason is enough, so a case can leave out wording that it does not test.
    const char* reason;
    // The families of assets to look for on disk. Empty in all the cases but
    // TemplateThatIsNotThere, which needs the templates looked up.
    std::vector<AssetFamily> families = {};
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of BrokenCase.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

// Holds nothing itself: the test body makes its own copy, so no state passes from one case to the
// next.
class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};
} // namespace

// The ground for the broken cases below: as the shipped sheets give no problem here, one found in
// a copy comes from the edit made to it.
TEST(ContentCheckTest, TheShippedContentPasses) {
    auto problems = CheckContent({.Assets = SourceAssets, .MapPoints = SourcePage});
    EXPECT_TRUE(problems.empty()) << Listing(problems);
}

TEST_P(BrokenContent, IsReportedWithSheetLineAndReason) {
    const BrokenCase& broken = GetParam();
    ContentCopy copy;
    // Stops the case when the text to break is no longer in the file; going on would check an
    // unbroken copy and blame the check for finding nothing. The copy is still removed, as the
    // assertion returns from the function.
    if (broken.to)
        ASSERT_TRUE(copy.Replace(broken.file, broken.from, broken.to)) << "no '" << broken.from << "' to break";
    else
        copy.Remove(broken.file);
    auto options = copy.Options();
    options.AssetFamilies = broken.families;

    auto problems = CheckContent(options);
    // One edit may bring several problems, so the expected one only has to be among them. Sheet
    // and line must match exactly, the reason in part.
    bool found = std::any_of(problems.begin(), problems.end(), [&](const ContentProblem& problem) {
        return problem.Sheet == broken.sheet && problem.Line == broken.line &&
               problem.Reason.find(broken.reason) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << broken.sheet << ":" << broken.line << ": " << broken.reason << "\nin\n"
                       << Listing(problems);
}

// The function at the end makes the case's name part of the test's name, so names must be unique
// and keep to letters, digits and underscores. The edits are kept small to reach one rule:
// RepeatedKey writes "01" where 2 stood, which differs from "1" as text but is the same key as a
// number, and DeliveryShareOverOne raises a single share by 0.1, which takes the sum of level 1 to
// 1.1.
INSTANTIATE_TEST_SUITE_P(
    ContentCheckTest, BrokenContent,
    ::testing::Values(
        // What the sheet reader passes over in silence.
        BrokenCase{"CellOfTheWrongType", "Configs/ConfigMachine.tsv", "CrusherMachine_1\t1\t30",
                   "CrusherMachine_1\tpress\t30", "Configs/ConfigMachine.tsv", 5,
                   "MachineType: 'press' is not a MachineType"},
        BrokenCase{"UnknownColumn", "Configs/ConfigGemPack.tsv", "ID\tAmount", "ID\tAmout", "Configs/ConfigGemPack.tsv",
                   2, "unknown column 'Amout'"},
        BrokenCase{"RepeatedFirstCell", "Configs/ConfigTimeTravelToken.tsv", "Time60\t30", "Time15\t30",
                   "Configs/ConfigTimeTravelToken.tsv", 5, "first cell 'Time15' again, as on line 4"},
        BrokenCase{"RepeatedKey", "Configs/ConfigMission.tsv", "\n2\tMission_02", "\n01\tMission_02",
                   "Configs/ConfigMission.tsv", 5, "key '1' again, first on line 4"},
        BrokenCase{"BlankLine", "Configs/ConfigOrder.tsv", "\n2\t0\t", "\n\n2\t0\t", "Configs/ConfigOrder.tsv", 5,
                   "a blank line"},
        BrokenCase{"TrailingSeparatorInAList", "Configs/ConfigVehicle.tsv", "40;41;42", "40;41;42;",
                   "Configs/ConfigVehicle.tsv", 4, "an empty piece in the list '40;41;42;'"},
        BrokenCase{"MissingSheet", "Configs/ConfigGemPack.tsv", "", nullptr, "Configs/ConfigGemPack.tsv", 0,
                   "no such sheet"},
        // The head: the title names the table, and each column is typed as its field.
        BrokenCase{"TitleOfAnotherTable", "Configs/ConfigGemPack.tsv", "ConfigGemPack\n", "ConfigGemPacks\n",
                   "Configs/ConfigGemPack.tsv", 1, "the title names 'ConfigGemPacks', not ConfigGemPack"},
        BrokenCase{"ColumnOfAnotherType", "Configs/ConfigGemPack.tsv", "\nstring\tint\n", "\nstring\tfloat\n",
                   "Configs/ConfigGemPack.tsv", 3, "Amount: typed 'float' where the field is 'int'"},
        BrokenCase{"TypeLineShortOfTheColumns", "Configs/ConfigTimeTravelToken.tsv", "\nstring\tint\tint\n",
                   "\nstring\tint\n", "Configs/ConfigTimeTravelToken.tsv", 3, "2 column types for 3 columns"},
        // Ids that name nothing, and packed cells as the game reads them.
        BrokenCase{"ReferenceToNothing", "Configs/ConfigStorage.tsv", "Mng_Storage", "Mng_Storekeeper",
                   "Configs/ConfigStorage.tsv", 7, "NpcManagerId: no ConfigNPCManager row 'Mng_Storekeeper'"},
        BrokenCase{"PackedCellThatDoesNotRead", "Configs/ConfigUpgradeMachines.tsv", "1;10;25;50;75;100\t",
                   "1;10;25;50;75;100;\t", "Configs/ConfigUpgradeMachines.tsv", 4,
                   "UpgradeLevelMultiplier '1;10;25;50;75;100;' is not levels rising from 1"},
        // The rules of each family of tables.
        BrokenCase{"MapsOutOfOrder", "Configs/ConfigMap.tsv", "Map_2\t0\t2\t", "Map_2\t0\t7\t", "Configs/ConfigMap.tsv",
                   5, "Index 7"},
        BrokenCase{"StartingPossessionTheGameBrings", "Configs/ConfigOriginalPossession.tsv", "WheelBarrow_5\t1",
                   "DeliveryTruck\t1", "Configs/ConfigOriginalPossession.tsv", 11, "the delivery truck"},
        BrokenCase{"StoreIdThatBreaksTheChain", "Configs/ConfigStorage.tsv", "CleanStorage\t30", "Clean.Storage\t30",
                   "Configs/ConfigStorage.tsv", 6, "a store id with ':' or '.'"},
        BrokenCase{"VehicleCapacityCellsApart", "Configs/ConfigVehicleUpgrade.tsv", "6\t1\t0\t0.6;1",
                   "6\t1;2\t0\t0.6;1", "Configs/ConfigVehicleUpgrade.tsv", 11,
                   "CapacityLevelIncrease '1;2' and CapacityIncreaseValue '0' must be as many"},
        BrokenCase{"CarrierRoadShortOfItsStores", "Configs/ConfigVehiclePath.tsv", "WheelBarrow_3\t0\t82\t77\t78;79;80",
                   "WheelBarrow_3\t0\t82\t77\t78;79", "Configs/ConfigVehiclePath.tsv", 12,
                   "OutputPathFromDestinationStoreIndex: 2 roads for the 3 stores that 'WheelBarrow_3' drops into"},
        BrokenCase{"TutorialChainRunsOn", "Configs/ConfigTutorial.tsv", "\n7\t7\t0\tfalse\t0\t",
                   "\n7\t7\t0\tfalse\t8\t", "Configs/ConfigTutorial.tsv", 10, "NextStep PurchaseVehicle1"},
        BrokenCase{"TutorialResumesMidChain", "Configs/ConfigTutorial.tsv", "\n6\t6\t0\tfalse\t7\ttrue\ttrue\ttrue\t5",
                   "\n6\t6\t0\tfalse\t7\ttrue\ttrue\ttrue\t6", "Configs/ConfigTutorial.tsv", 9,
                   "StartStep HireWorker2"},
        BrokenCase{"MissionEventWithoutItsParameters", "Configs/ConfigMission.tsv",
                   "ShowScreen_Structure\tMachine;CrusherMachine_1", "ShowScreen_Structure\tCrusherMachine_1",
                   "Configs/ConfigMission.tsv", 7, "EventParams: ShowScreen_Structure takes"},
        BrokenCase{"FirstMissionsSeededTooEarly", "Configs/ConfigMission.tsv", "Mission_02\t5\t\t20",
                   "Mission_02\t13\t2\t1", "Configs/ConfigMission.tsv", 5, "one of the first three missions"},
        BrokenCase{"ChestRecipeThatNeverOpens", "Configs/ConfigChest.tsv", "2;4\t1;2;3\t3;8", "2;4\t5;6\t3;8",
                   "Configs/ConfigChest.tsv", 4, "the card search finds no way"},
        BrokenCase{"ManagerThatCannotBeUnlocked", "Configs/ConfigNPCManager.tsv", "0;10;25;50;90;150;240;360;0",
                   "5;10;25;50;90;150;240;360;0", "Configs/ConfigNPCManager.tsv", 8, "UpgradeCost starts at 0"},
        BrokenCase{"SeaportOnTheFirstMap", "Configs/ConfigSeaportUnlock.tsv", "Sheds\t60\t900\t2", "Sheds\t60\t900\t1",
                   "Configs/ConfigSeaportUnlock.tsv", 5, "UnlockAtMap 1"},
        BrokenCase{"PassRewardWithoutAnIcon", "Configs/ConfigBattlePassReward.tsv", "1\tGem|10", "1\tGold|10",
                   "Configs/ConfigBattlePassReward.tsv", 4, "a Gold reward has no icon or name in the pass"},
        BrokenCase{"DeliveryShareOverOne", "Configs/ConfigSpecialDeliveryReward.tsv",
                   "0.1;0.1;0.1;0.1;0.1;0.1;0.1;0.1\t10 gold", "0.2;0.1;0.1;0.1;0.1;0.1;0.1;0.1\t10 gold",
                   "Configs/ConfigSpecialDeliveryReward.tsv", 0, "the shares of level 1 add up to 1.1"},
        // The numbering that the maps follow, and the assets that the tables name.
        BrokenCase{"PointAwayFromThePage", "map-points.md", "| 58 | VipWagon |", "| 80 | VipWagon |",
                   "Configs/ConfigDecorVehicle.tsv", 4, "puts 'VipWagon' at point 80"},
        BrokenCase{"TemplateThatIsNotThere",
                   "Configs/ConfigMap.tsv",
                   "Prefabs/Maps/Map_1",
                   "Prefabs/Maps/Nowhere",
                   "Configs/ConfigMap.tsv",
                   4,
                   "no template 'Prefabs/Maps/Nowhere'",
                   {AssetFamily::Template}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// While their assets are still to come, the named assets are collected all the same, with where they are named.
TEST(ContentCheckTest, CollectsTheAssetsThatTheTablesName) {
    // Declared before the content, which is given it to report into, and read again at the end of
    // the test.
    ContentReport report;
    Content content(SourceAssets, report);
    auto assets = CollectNamedAssets(content);
    // Gives "sheet:line" for the first entry of that family and name, or "nowhere", so one string
    // comparison covers both presence and place. The expected lines are those of the shipped
    // sheets: a row added above one of them moves its number here too.
    auto named = [&](AssetFamily family, const std::string& name) {
        auto found = std::find_if(assets.begin(), assets.end(), [&](const NamedAsset& asset) {
            return asset.Family == family && asset.Name == name;
        });
        return found == assets.end() ? std::string("nowhere") : found->Sheet + ":" + std::to_string(found->Line);
    };
    EXPECT_EQ(named(AssetFamily::Template, "Prefabs/MainGame/Products/Sunberry/Vine_Root"),
              "Configs/ConfigKindOfVineyard.tsv:4");
    EXPECT_EQ(named(AssetFamily::Template, "Prefabs/GameSprite"), ":0");
    EXPECT_EQ(named(AssetFamily::LooseSprite, "Factory/Map_3_Lock"), "Configs/ConfigMap.tsv:6");
    EXPECT_EQ(named(AssetFamily::LooseSprite, "Factory/Map_2_Lock"), "nowhere");
    EXPECT_EQ(named(AssetFamily::LooseSprite, "Machine/Upgrade_CrusherMachine_1_Lv3"), "Configs/ConfigMachine.tsv:5");
    EXPECT_EQ(named(AssetFamily::LooseSprite, "Machine/Upgrade_RawGrapeWapon_Lv0"), "Configs/ConfigVehicle.tsv:4");
    EXPECT_EQ(named(AssetFamily::LooseSprite, "Chest_Biz"), "Configs/ConfigChest.tsv:5");
    EXPECT_EQ(named(AssetFamily::ShopAtlas, "shop_time_Time60"), "Configs/ConfigTimeTravelToken.tsv:5");
    EXPECT_EQ(named(AssetFamily::SeaportAtlas, "portorder_barge_part3"), "Configs/ConfigPortOrder.tsv:5");
    // The third part is the last one for the barge; a count running one too far would show here.
    EXPECT_EQ(named(AssetFamily::SeaportAtlas, "portorder_barge_part4"), "nowhere");
    EXPECT_EQ(named(AssetFamily::AvatarAtlas, "fullbody_port_captain"), "Configs/ConfigAvatar.tsv:14");
    // Checked last, so that it covers the collecting as well as the reading of the sheets.
    EXPECT_TRUE(report.Problems().empty());
}
