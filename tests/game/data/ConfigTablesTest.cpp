// The game's own sheets, as shipped: every table loads, every cell reads, every key is unique, and what the code
// looks up without asking first is there.
#include "engine/base/Assets.h"
#include "engine/base/Reflect.h"
#include "framework/core/CvsQuery.h"
#include "framework/core/DataUtil.h"
#include "framework/core/Lifetime.h"
#include "game/common/GameUtilities.h"
#include "game/data/GameTables.h"

#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

using namespace Quillon;

namespace {
// Points the asset root at the shipped sheets for each test and puts the old root back afterwards.
class ConfigTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previous = Assets::Root();
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        // Tables are kept as single instances, so any left from an earlier test are dropped to
        // make them load from the new root.
        Lifetime::TeardownAll();
    }
    void TearDown() override {
        // Dropped again before the root changes back, so that later tests do not meet the shipped
        // tables.
        Lifetime::TeardownAll();
        Assets::SetRoot(_previous);
    }

private:
    std::filesystem::path _previous;
};

// Tells whether a cell's text converts to the field type T. A list is split into pieces and each
// is checked by the same function, so one bad piece fails the cell.
template <class T>
bool Reads(std::string_view text) {
    if constexpr (reflect_detail::IsVector<T>::value) {
        for (std::string_view piece : DataUtil::Pieces(text))
            if (!Reads<typename T::value_type>(piece)) return false;
        return true;
    } else {
        T value{};
        if (!DataUtil::ObjectGet(text, value)) return false;
        // A number can convert to an enum without matching any of its values, so the value must
        // also have a name.
        if constexpr (std::is_enum_v<T>) return !EnumName(value).empty();
        return true;
    }
}

// Calls f once for each table type in GameTables, passing the type as a template argument.
template <class F>
void ForEachTable(F&& f) {
    // The list is turned into pointer types because mp_for_each creates a value of each type; a
    // null pointer carries the type without constructing a table.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::add_pointer_t, GameTables>>(
        [&](auto* table) { f.template operator()<std::remove_pointer_t<decltype(table)>>(); });
}
} // namespace

TEST_F(ConfigTablesTest, EveryTableLoadsWithItsColumnsAndUniqueKeys) {
    // Tables that ship without rows: nothing in the game needs them filled.
    const std::set<std::string> empty = {"CurrencyUnit",
                                         "ConfigNPCUpgradeStat",
                                         "ConfigTreeUpgradeStat",
                                         "ConfigNPCManagerUpgradeRequire",
                                         "ConfigNPCManagerUpgradeBoostIncome",
                                         "ConfigNPCStorageManagerUpgradeStat",
                                         "ConfigNPCDriverManager"};
    // A fatal assertion in here leaves only this lambda, so one broken sheet does not keep the
    // remaining tables from being checked.
    ForEachTable([&]<class Table>() {
        using Row = typename Table::RowType;
        const std::string name(Table::TableName);
        SCOPED_TRACE(name);
        auto text = Assets::ReadText("Configs/" + name, {".tsv"});
        ASSERT_TRUE(text) << "no sheet";
        CvsQuery sheet("Configs/" + name, *text);
        ASSERT_TRUE(sheet.IsValid);
        // The sheet is read on its own first, so that raw headers and cells can be compared with
        // what the table class makes of them below.
        sheet.Load();

        std::vector<std::string> fields;
        Row sample{};
        // The sample row is only there to list the fields; its values are not used.
        ForEachField(sample, [&](std::string_view field, auto&) { fields.emplace_back(field); });
        std::vector<std::string> columns;
        for (const auto& header : sheet.Headers)
            columns.push_back(header.Name);
        // Names and order must both match, as the loop below pairs cells with fields by position.
        EXPECT_EQ(columns, fields);
        EXPECT_EQ(sheet.Name, name);

        // A line whose first cell came before is dropped when the sheet is read.
        const auto lines = static_cast<size_t>(std::count(text->begin(), text->end(), '\n') - sheet.StartLine);
        // Counting newlines means a sheet has to end with one. With a StartLine of 1 and five
        // newlines, four rows are expected, and a dropped duplicate would leave three.
        EXPECT_EQ(sheet.Rows.size(), lines) << "first cells repeat";
        for (size_t r = 0; r < sheet.Rows.size(); ++r) {
            const auto& cells = sheet.Rows[r];
            // Turns the row index into a line number of the sheet for the failure text.
            const int line = sheet.StartLine + static_cast<int>(r) + 1;
            EXPECT_EQ(cells.size(), fields.size()) << "line " << line;
            size_t column = 0;
            ForEachField(sample, [&]<class Field>(std::string_view field, Field&) {
                // A short row has already failed the size check; this keeps it from being read
                // past its end.
                if (column < cells.size()) {
                    EXPECT_TRUE(Reads<Field>(cells[column]))
                        << "line " << line << ", " << field << ": " << cells[column];
                }
                ++column;
            });
        }

        const Table& table = Table::Instance();
        EXPECT_EQ(table.dataArray().size(), sheet.Rows.size());
        // Works both ways: a listed table must be empty and an unlisted one must not be, so
        // filling a sheet means taking it off the list.
        EXPECT_EQ(table.dataArray().empty(), empty.contains(name));
        // The index stops at a repeated key.
        if constexpr (!std::is_base_of_v<ConfigTable<Table, Row>, Table>) {
            // Tables derived directly from ConfigTable are left out at compile time, since Index
            // is used only on the others. A smaller index means that a key was repeated.
            EXPECT_EQ(table.Index().size(), table.dataArray().size());
        }
    });
}

// Rows that the code reads through a key index without asking first, named by another row or by the code.
TEST_F(ConfigTablesTest, WhatTheCodeLooksUpIsThere) {
    const auto& managers = ConfigNPCManager::Instance().Index();
    for (const auto& machine : ConfigMachine::Instance().dataArray()) {
        SCOPED_TRACE(machine.ID);
        EXPECT_TRUE(ConfigUpgradeMachines::Instance().Index().contains(machine.ID));
        EXPECT_TRUE(ConfigEvolveMachines::Instance().Index().contains(machine.ID));
        EXPECT_TRUE(ConfigMachineRouting::Instance().Index().contains(machine.ID));
        // Machines write -1 for having no manager, while vehicles further down use an empty text.
        EXPECT_TRUE(machine.NPCManagerId == "-1" || managers.contains(machine.NPCManagerId));
        // Without its evolve row on a map the machine's income lists are never read.
        for (const auto& map : ConfigMap::Instance().dataArray()) {
            auto evolve = ConfigMapEvolve::Instance().Query(
                [&](const auto& row) { return row.MapId == map.ID && row.MachineId == machine.ID; });
            // Exactly one row from the unlocking map onward and none before. A machine with
            // UnlockAtMap 2 has no row on the map with Index 1 and one on the map with Index 2.
            EXPECT_EQ(evolve.size(), map.Index >= machine.UnlockAtMap ? 1u : 0u) << map.ID;
        }
    }
    for (const auto& vehicle : ConfigVehicle::Instance().dataArray()) {
        EXPECT_TRUE(ConfigVehicleUpgrade::Instance().Index().contains(vehicle.ID)) << vehicle.ID;
        EXPECT_TRUE(vehicle.ManagerId.empty() || managers.contains(vehicle.ManagerId)) << vehicle.ID;
    }
    for (const auto& store : ConfigStorage::Instance().dataArray()) {
        // A store can name several managers, and each one must exist.
        for (const auto& id : store.NpcManagerId) {
            EXPECT_TRUE(managers.contains(id)) << store.ID;
        }
    }
    for (const auto& [id, manager] : managers) {
        EXPECT_TRUE(ConfigAvatar::Instance().Index().contains(manager.AvatarId)) << id;
    }
    for (const auto& vineyard : ConfigVineyard::Instance().dataArray()) {
        EXPECT_TRUE(ConfigKindOfVineyard::Instance().Index().contains(vineyard.DefaultKindVineYard)) << vineyard.ID;
    }
    for (const auto& kind : ConfigKindOfVineyard::Instance().dataArray()) {
        EXPECT_TRUE(ConfigTree::Instance().Index().contains(kind.TreeId)) << kind.ID;
    }
    for (const auto& mission : ConfigMission::Instance().dataArray()) {
        // The reward ID is a port order key only for this reward type; other missions pass without
        // a lookup.
        EXPECT_TRUE(mission.RewardType != RewardType::PortOrder ||
                    ConfigPortOrder::Instance().Index().contains(mission.RewardID))
            << mission.ID;
    }
    for (const auto& card : ConfigPortOrder::Instance().dataArray()) {
        // 0 stands for no dependency and is not looked up.
        EXPECT_TRUE(card.DependencyMissionID == 0 ||
                    ConfigMission::Instance().Index().contains(card.DependencyMissionID))
            << card.ID;
    }

    // From here on the keys are written out in the test rather than taken from another sheet, so
    // renaming such a row means changing this list as well.
    for (const char* id : {"SeaportWorker", "VipInvestor", "Vintager", "Vinedresser"}) {
        EXPECT_TRUE(ConfigNPC::Instance().Index().contains(id)) << id;
    }
    for (const char* id : {"VipWagon", "SpecialDeliveryTruck", "Sailboat", "WagonLoadGoodSeaport"}) {
        EXPECT_TRUE(ConfigDecorVehicle::Instance().Index().contains(id)) << id;
    }
    for (const char* id : {"RawGrapeWapon", "ExtraRawGrapeWapon", "DeliveryTruck", "WheelBarrow_4", "WheelBarrow_5",
                           "WheelBarrow_Seaport"}) {
        EXPECT_TRUE(ConfigVehicle::Instance().Index().contains(id)) << id;
    }
    EXPECT_TRUE(ConfigMachine::Instance().Index().contains("CrusherMachine_1"));
    EXPECT_TRUE(managers.contains("Mng_Storage"));
    EXPECT_TRUE(ConfigChest::Instance().Index().contains("Premium"));
    EXPECT_TRUE(ConfigGemPack::Instance().Index().contains("Free"));
    for (auto placement : {RewardedAdsPlacement::DoubleSpeed, RewardedAdsPlacement::ExtraLogs,
                           RewardedAdsPlacement::FlashSale, RewardedAdsPlacement::VipInvestor}) {
        EXPECT_TRUE(ConfigRewardedAds::Instance().Index().contains(placement)) << EnumName(placement);
    }
}

// A step's successor and resume point are started by key, and a game closed during a step starts again at its
// resume point, which must lead back to the step.
TEST_F(ConfigTablesTest, TutorialStepsChainAndResume) {
    const auto& steps = ConfigTutorial::Instance().Index();
    // The same number limits the hops below, so both must change when a step is added or removed.
    EXPECT_EQ(steps.size(), 51u);
    for (const auto& [id, row] : steps) {
        SCOPED_TRACE(EnumName(id));
        // Asserted rather than expected because the walk below uses at(), which throws on an
        // unknown step.
        ASSERT_TRUE(row.NextStep == TutorialStep::None || steps.contains(row.NextStep));
        ASSERT_TRUE(steps.contains(row.StartStep));
        TutorialStep step = row.StartStep;
        // Follows the successors from the resume point until the step itself, the end of the chain
        // or 51 hops. If A leads to B and B to C, and C resumes at A, the walk reaches C after two
        // hops. The limit ends a loop that never passes through the step.
        for (int hops = 0; step != id && step != TutorialStep::None && hops < 51; ++hops)
            step = steps.at(step).NextStep;
        // Names are compared instead of values so that a failure prints readable steps.
        EXPECT_EQ(EnumName(step), EnumName(id)) << "resumes at " << EnumName(row.StartStep);
        EXPECT_FALSE(row.Message.empty());
    }
}

// The chest roll picks among the combinations its recipe yields; a recipe that yields none cannot be opened.
TEST_F(ConfigTablesTest, EveryChestRecipeYieldsACombination) {
    for (const auto& chest : ConfigChest::Instance().dataArray()) {
        SCOPED_TRACE(chest.ID);
        // Both ranges are read by index below, so each must hold exactly a lowest and a highest
        // value.
        ASSERT_EQ(chest.CardAmountRandomRange.size(), 2u);
        ASSERT_EQ(chest.CardTypeAmountRandomRange.size(), 2u);
        // The search does not try every sum, so a recipe that looks possible on paper can still
        // yield nothing; only the real call settles it.
        auto combinations = GameUtilities::GetCombination(
            chest.CardAmountRandomRange[0], chest.CardAmountRandomRange[1], chest.CardTypeAmountRandomRange[0],
            chest.CardTypeAmountRandomRange[1], chest.CardValue);
        EXPECT_FALSE(combinations.empty());
    }
}
