// Vineyard records: the tree a plot grows gives its level and its buffs, and the buffs follow a change of kind.
#include "EconTestSupport.h"

#include "game/model/UserVineyard.h"
#include "game/services/production/BuffManager.h"

using namespace Quillon;

namespace {
// A plot leads to its kind, the kind to a tree, and the tree to a level in TreeOwned. That level
// then selects an upgrade row by the tree's rarity and a stat row by the tree's id. The tests move
// a plot between a red tree that has buffs and a gold tree that has none, and watch both the plot
// object and BuffManager follow.
class VineyardDataTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        Sheet("ConfigVineyard", "ID\tDefaultKindVineYard\nplot1\tred\nplot2\tred\n");
        Sheet("ConfigKindOfVineyard", "ID\tTreeId\nred\tredTree\ngold\tgoldTree\n");
        Sheet("ConfigTree", "ID_TREE\tRarity\tMaxLevel\tBuffTarget\nredTree\t0\t5\tcutter;planter\ngoldTree\t1\t5\t\n");
        Sheet("ConfigTreeUpgrade", "ID\tRarity\tLevel\tPartNeed\tStar\n1\t0\t2\t10\t3\n2\t1\t4\t20\t5\n");
        // The only stat row is for redTree at level 2, so any other tree or level has no buff.
        // Buff 1 is the one the tests read as Speed.
        Sheet("ConfigTreeUpgradeStat", "ID\tTreeId\tLevel\tBuff\tBuffValue\n1\tredTree\t2\t1\t0.8\n");
        LoadSave();
    }

    VineyardData& Vineyards() { return *UserData::VineyardData.Value(); }
    // Fills the two records directly and does not unlock the tree. Call it before GetVineYard,
    // which gives null for a plot that is not owned.
    void Own(const std::string& plot, const std::string& kind) {
        Vineyards().Owner.push_back(plot);
        Vineyards().KindOfVineyards.insert_or_assign(plot, kind);
    }
};
} // namespace

TEST_F(VineyardDataTest, APlotTakesTheLevelOfTheTreeItNowGrowsAlsoAfterARestart) {
    // Gold differs from the plot's default kind, red. The two trees get levels 4 and 2, so reading
    // the wrong tree would show.
    Own("plot1", "gold");
    Vineyards().TreeOwned.insert_or_assign("redTree", 2);
    Vineyards().TreeOwned.insert_or_assign("goldTree", 4);
    UserData::VineyardData.Raise();
    // The table lists plot2, but being in the table is not enough: it is not owned.
    EXPECT_EQ(Vineyards().GetVineYard("plot2"), nullptr);

    NextRun();
    LoadSave();
    Vineyards().Init();
    auto plot = Vineyards().GetVineYard("plot1");
    EXPECT_EQ(plot->TreeLevel(), 4);
    // goldTree has rarity 1, so level 4 finds the second upgrade row with its 20 parts. The first
    // row belongs to rarity 0.
    EXPECT_EQ(plot->TreeUpgradeDat().PartNeed, 20);
    // No stat row for the gold tree at 4: an all-zero row.
    EXPECT_EQ(plot->TreeUpgradeStatDat().ID, 0);
}

TEST_F(VineyardDataTest, ATreeOnAPlotIsUnlockedAtLevelOne) {
    Own("plot1", "red");
    // Asking for the plot is what adds redTree to TreeOwned at level 1. Before this call at()
    // below would find no entry and throw.
    auto plot = Vineyards().GetVineYard("plot1");
    EXPECT_EQ(Vineyards().TreeOwned.at("redTree"), 1);
    EXPECT_EQ(plot->TreeLevel(), 1);
}

TEST_F(VineyardDataTest, ChangingTheKindMovesTheTreeBuffs) {
    Own("plot1", "gold");
    auto plot = Vineyards().GetVineYard("plot1");
    EXPECT_TRUE(plot->CurrentBuff().empty());

    // The last argument is the tree's level. At 2 red meets its stat row, and the plot object
    // fetched earlier must show the new buffs.
    Vineyards().InsertOrUpdate("plot1", "red", 2);
    EXPECT_EQ(plot->BuffTargets(), (std::vector<std::string>{"cutter", "planter"}));
    EXPECT_EQ(plot->CurrentBuff().at("planter").at(AttributeType::Speed), 0.8f);
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget("cutter", AttributeType::Speed), 0.8f);

    // goldTree has no targets of its own, so the buffs of cutter and planter must be taken back by
    // the tree that leaves. With no buff, the factor is 1.
    Vineyards().InsertOrUpdate("plot1", "gold", 1);
    EXPECT_TRUE(plot->CurrentBuff().empty());
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget("cutter", AttributeType::Speed), 1);
    EXPECT_EQ(BuffManager::Instance().GetBuffTarget("planter", AttributeType::Speed), 1);
}

TEST_F(VineyardDataTest, MovingToTheNextMapKeepsOnlyTheGrowGroups) {
    Own("plot1", "red");
    // Called for its effect: it unlocks the tree, so that TreeOwned has something for Clear to
    // remove.
    Vineyards().GetVineYard("plot1");
    Vineyards().TreePartOwned.insert_or_assign("redTree", 3);
    Vineyards().StartedGrowGroup.insert_or_assign(0, std::vector<bool>{true, false, false, false});
    Vineyards().Clear();
    EXPECT_TRUE(Vineyards().Owner.empty());
    EXPECT_TRUE(Vineyards().KindOfVineyards.empty());
    EXPECT_TRUE(Vineyards().TreeOwned.empty());
    EXPECT_TRUE(Vineyards().TreePartOwned.empty());
    EXPECT_EQ(Vineyards().GetVineYard("plot1"), nullptr);
    EXPECT_EQ(Vineyards().StartedGrowGroup.size(), 1u);
}
