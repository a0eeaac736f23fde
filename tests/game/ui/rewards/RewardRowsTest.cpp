// The shared reward cells and the tooltip over real rewards: what a cell draws for each kind, the chest and card
// sprite names, a fixed row hiding its spare cells, and the tooltip's two faces, its hold on a cell that may close
// and its pop that a new show finishes at once.
#include "../../../engine/render/GlTestContext.h"
#include "RewardsScreenFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigNPCManager.h"
#include "game/ui/rewards/RewardInfoItem.h"
#include "game/ui/rewards/RewardItemComp.h"
#include "game/ui/rewards/RewardTips.h"

#include <algorithm>

namespace {
// Hangs the reward prefabs under one stretched canvas, fills them directly through Load, Init,
// Show and ShowTips, and reads the texts, sprites, scales and active flags they end up with. Make
// puts each prefab under the shared root, while the expected pictures come from the sprite set
// that the base fixture loads, so that fixture has to be built first. Filling a cell shows at once
// in its fields, but the tooltip's pop moves only while frames run, so checks on its scale come
// after Frame or RunFor.
struct RewardRowsTest : RewardsScreenFixture {
    RewardRowsTest() {
        Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
        root = Ref<Node>(&canvas);
    }
    // The path goes into both failure messages, since many tests share this helper. The reference
    // returned points into the scene, so it holds only as long as the node it sits on.
    template <class T>
    T& Make(const std::string& path) {
        Ref<Node> node = Instantiate(path, root.Get());
        EXPECT_TRUE(node) << path;
        T* component = node->GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    static GameSprite& Sprites() { return *GameSprite::Instance(); }

    Ref<Node> root;
};
} // namespace

TEST_F(RewardRowsTest, ACellShowsTheKindTheCompactAmountAndThePictureOfEachKind) {
    struct Case {
        RewardData reward;
        const char* type;
        const char* value;
        SpriteRef icon;
    };
    // Amounts are compacted, so 1500 reads "1.5K" while 12 stays "12". The last row has no picture
    // at all and expects a null sprite.
    const Case cases[] = {
        {{RewardType::Gem, 1500, "", ""}, "Gem: ", "1.5K", Sprites().GetSprite(SpriteName::Gem)},
        {{RewardType::Water, 12, "", ""}, "Water: ", "12", Sprites().GetSprite(SpriteName::Water)},
        {{RewardType::Chest, 1, "Premium", ""}, "Chest: ", "1", Sprites().GetSprite_Shop("shop_chest_Premium")},
        {{RewardType::TimeTravelToken, 2, "Time60", ""},
         "TimeTravelToken: ",
         "2",
         Sprites().GetSprite_Shop("shop_time_Time60")},
        {{RewardType::RandomManagerCard, 1, "Epic", ""},
         "RandomManagerCard: ",
         "1",
         Sprites().GetSprite_Manager("icon_CardUpgrade_Epic")},
        {{RewardType::BattlePassExp, 40, "", ""}, "BattlePassExp: ", "40", nullptr},
    };
    auto& cell = Make<RewardInfoItem>("Prefabs/UI/Rewards/RewardInfoItem");
    // The template leaves the kind and the id out; these stand in for a cell that has them.
    Node& type = scene.CreateNode("Type", &cell.GetNode());
    cell.TypeTxt = Ref<Text>(&type.AddComponent<Text>());
    // One cell is loaded again and again, so anything left over from the reward before would show
    // up. That is why the row without a picture comes after rows that have one: its sprite must be
    // cleared and its image switched off, not merely left alone.
    for (const Case& c : cases) {
        cell.Load(c.reward);
        EXPECT_EQ(cell.TypeTxt->Value, c.type);
        EXPECT_EQ(cell.ValueTxt->Value, c.value) << c.type;
        EXPECT_EQ(cell.RewardData().ID, c.reward.ID);
        EXPECT_EQ(cell.Icon->Sprite, c.icon) << c.type;
        EXPECT_EQ(cell.Icon->Enabled(), c.icon != nullptr) << c.type << " no picture must leave no white box";
    }
    // The loop compares one sprite lookup with another, so a picture missing from the assets would
    // be null on both sides and pass. These checks make sure that the gem, the chest and the card
    // picture really exist.
    EXPECT_NE(cases[0].icon, nullptr);
    EXPECT_NE(cases[2].icon, nullptr) << "the shop's chest is missing";
    EXPECT_NE(cases[4].icon, nullptr) << "the card picture is missing";
}

TEST_F(RewardRowsTest, ARewardItemNamesItsSpriteByChestTokenManagerOrTheRarityOfAnArea) {
    const auto& managers = Quillon::ConfigNPCManager::Instance().dataArray();
    // The expected rarity is taken from the first manager in charge of area 2, so the test follows
    // the table when a rarity is changed there.
    auto area2 = std::find_if(managers.begin(), managers.end(), [](const Quillon::ConfigNPCManagerData& row) {
        return static_cast<int>(row.AreaInCharge) == 2;
    });
    ASSERT_NE(area2, managers.end());
    struct Case {
        RewardType type;
        std::string id;
        std::string sprite;
    };
    // A manager card's id may be an area number or a manager's own id. "2" gives the rarity of
    // that area's manager, "42" ends at Rare, and a real manager id is the sprite name itself. A
    // known chest gets the prefix "Chest_" and a token "shop_time_", while an unknown chest and a
    // gem hand their id back unchanged.
    const Case cases[] = {
        {RewardType::ManagerCard, "2", "icon_CardUpgrade_" + std::string(EnumName(area2->Rarity))},
        {RewardType::ManagerCard, "42", "icon_CardUpgrade_Rare"},
        {RewardType::ManagerCard, managers.front().ID, managers.front().ID},
        {RewardType::Chest, "Premium", "Chest_Premium"},
        {RewardType::Chest, "Nowhere", "Nowhere"},
        {RewardType::TimeTravelToken, "Time15", "shop_time_Time15"},
        {RewardType::Gem, "x", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardItemComp::GetSpriteName(c.type, c.id), c.sprite) << c.id;

    // A manager's card reads as the manager's name; a chance shows its share of a hundred.
    auto& item = Make<RewardItemComp>("Prefabs/UI/Rewards/RewardItemComp");
    // A reward given without a chance hides the percentage text, so that no empty or stale figure
    // stands beside the card.
    item.Init(RewardData{RewardType::ManagerCard, 1, managers.front().ID, ""});
    EXPECT_EQ(item._rewardText->Value, managers.front().Name);
    EXPECT_FALSE(item._percentage->GetNode().ActiveSelf());
    // The same item is filled a second time, now with a chance: 0.125 times 100 is 12.5, written
    // with two decimals as "12.50%". The text passed in is shown as it is, in place of a name or
    // an amount.
    item.Init(RewardType::Chest, 1, "Premium", 0.125f, "A golden chest");
    EXPECT_EQ(item._rewardText->Value, "A golden chest");
    EXPECT_EQ(item._percentage->Value, "12.50%");
    EXPECT_EQ(item._rewardIcon->Sprite, Sprites().GetSprite(SpriteName::Chest_Premium));
}

TEST_F(RewardRowsTest, APressableItemHandsItsRewardToTheHandlerOnlyWhenItMayBePressed) {
    auto& item = Make<RewardItemComp>("Prefabs/UI/Rewards/RewardItemComp");
    std::vector<RewardData> heard;
    // With the flags true and false the item hides its text and a press reaches the handler, which
    // gets the whole reward rebuilt from the kind and the amount.
    item.Init(RewardType::Gem, 5, "", true, false, [&](const RewardData& reward) { heard.push_back(reward); });
    Frame();
    EXPECT_FALSE(item._rewardText->GetNode().ActiveSelf());
    item._btn->Press();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].RewardType, RewardType::Gem);
    EXPECT_EQ(heard[0].Value, 5);
    // The flags are swapped on the same item. The count staying at one shows both that the new
    // handler is not called and that the one from the first Init does not fire any more.
    item.Init(RewardType::Gem, 5, "", false, true, [&](const RewardData& reward) { heard.push_back(reward); });
    item._btn->Press();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(RewardRowsTest, AFixedRowShowsOneCellPerRewardAndHidesTheRest) {
    Node& rowNode = scene.CreateNode("Row", root.Get());
    rowNode.AddComponent<RectTransform>();
    // The row is put together by hand: it fills only the cells listed in _rewardItems, in that
    // order, so the list has to be complete before Show.
    auto& row = rowNode.AddComponent<OpenRewardComp>();
    for (int i = 0; i < 4; ++i) {
        Ref<Node> cell = Instantiate("Prefabs/UI/Rewards/RewardItemComp", &rowNode);
        row._rewardItems.emplace_back(cell->GetComponent<RewardItemComp>());
    }
    // Two rewards meet four cells: cells 0 and 1 are filled and shown, cells 2 and 3 are switched
    // off.
    row.Show({RewardData{RewardType::Coin, 300, "", ""}, RewardData{RewardType::Star, 2, "", ""}});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row._rewardItems[i]->GetNode().ActiveSelf(), i < 2) << i;
    EXPECT_EQ(row._rewardItems[0]->_rewardText->Value, "300");
    EXPECT_EQ(row._rewardItems[1]->_rewardIcon->Sprite, Sprites().GetSprite(SpriteName::Star));
}

TEST_F(RewardRowsTest, TheTooltipNamesTheRewardOrListsAChestAndPopsAtThePointGiven) {
    auto& tips = Make<RewardTips>("Prefabs/UI/Rewards/RewardTips");
    ASSERT_EQ(tips._lst_Format.size(), 2u);
    // The order of the list matters: the first face names a single reward and the second lists
    // what a chest holds. The casts fail the test if the prefab has them the other way round.
    auto* names = dynamic_cast<RewardTipsFormat_1*>(tips._lst_Format[0].Get());
    auto* chests = dynamic_cast<RewardTipsFormat_2*>(tips._lst_Format[1].Get());
    ASSERT_TRUE(names && chests);
    // Before the first show both faces are off and at scale zero, which is where the pop starts
    // from.
    for (const Ref<RewardTipsFormatBase>& format : tips._lst_Format) {
        EXPECT_FALSE(format->GetNode().ActiveSelf());
        EXPECT_EQ(format->GetNode().LocalScale(), glm::vec3(0));
    }

    tips.ShowTips(120, -40, RewardData{RewardType::Chest, 1, "Premium", ""});
    // The pop has to be over within 0.2 seconds, as the scale is compared with exactly one.
    RunFor(0.2f);
    EXPECT_EQ(tips.CurrentFormat(), chests);
    EXPECT_TRUE(chests->GetNode().ActiveSelf());
    EXPECT_EQ(chests->GetNode().LocalScale(), glm::vec3(1));
    EXPECT_EQ(tips.Get<RectTransform>()->AnchoredPosition, glm::vec2(120, -40));
    EXPECT_EQ(chests->_txt_RewardName->Value, "Golden chest contains:");
    EXPECT_EQ(chests->_txt_CardReward->Value, "- Production Foremen cards: 8-14");

    // The names are the tooltip's own and need not match the kind: water reads "Beer", gold has no
    // name and reads "Unknown", and a token reads the same whatever its id. A manager card puts
    // its id before "Card".
    const std::pair<RewardData, const char*> named[] = {
        {{RewardType::Gold, 10, "", ""}, "Unknown"},
        {{RewardType::Water, 10, "", ""}, "Beer"},
        {{RewardType::ManagerCard, 1, "Mng_Crusher_1", ""}, "Mng_Crusher_1 Card"},
        {{RewardType::TimeTravelToken, 1, "Time60", ""}, "Time Travel"},
    };
    // No frame runs between the show and the checks: the face and its text change at once, and
    // only the scale takes time. The first round also switches over from the chest's face.
    for (const auto& [reward, name] : named) {
        tips.ShowTips(0, 0, reward);
        EXPECT_EQ(tips.CurrentFormat(), names);
        EXPECT_EQ(names->_txt_RewardName->Value, name);
    }

    // Hiding runs the pop backwards and leaves the face both at scale zero and switched off, the
    // same state it started in.
    tips.HideTips();
    RunFor(0.2f);
    EXPECT_FALSE(names->GetNode().ActiveSelf());
    EXPECT_EQ(names->GetNode().LocalScale(), glm::vec3(0));
}

TEST_F(RewardRowsTest, TheTooltipReadsACellWhileItLivesAndForgetsItOnceItsScreenHasGone) {
    auto& tips = Make<RewardTips>("Prefabs/UI/Rewards/RewardTips");
    auto* names = dynamic_cast<RewardTipsFormat_1*>(tips._lst_Format[0].Get());
    ASSERT_TRUE(names);
    auto& cell = Make<RewardInfoItem>("Prefabs/UI/Rewards/RewardInfoItem");
    cell.Load(RewardData{RewardType::Gem, 30, "", ""});
    // This overload takes the cell itself, and the tooltip goes on reading the reward from it in
    // later shows.
    tips.ShowTips(0, 0, cell);
    EXPECT_EQ(names->_txt_RewardName->Value, "Gem");
    // A living cell wins over a reward given later, so that the first face keeps naming it.
    tips.ShowTips(0, 0, RewardData{RewardType::Star, 1, "", ""});
    EXPECT_EQ(names->_txt_RewardName->Value, "Gem");

    // With the cell's node destroyed and a frame run, the tooltip must notice that its cell has
    // gone and fall back to the reward it is given, here the star.
    scene.Destroy(&cell.GetNode());
    Frame();
    tips.ShowTips(0, 0, RewardData{RewardType::Star, 1, "", ""});
    EXPECT_EQ(names->_txt_RewardName->Value, "Star");
}

TEST_F(RewardRowsTest, AShowDuringTheHideFinishesTheHideAtOnceAndPopsBackToFullSize) {
    auto& tips = Make<RewardTips>("Prefabs/UI/Rewards/RewardTips");
    RewardTipsFormatBase* names = tips._lst_Format[0].Get();
    tips.ShowTips(0, 0, RewardData{RewardType::Coin, 1, "", ""});
    RunFor(0.2f);
    tips.HideTips();
    // Two frames put the scale strictly between zero and one, which proves that the hide is still
    // running when the next show comes. A much shorter hide would be over by then and the test
    // would no longer cover the overlap.
    Frame();
    Frame();
    const float midway = names->GetNode().LocalScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);

    tips.ShowTips(0, 0, RewardData{RewardType::Coin, 1, "", ""});
    // If the old hide were still running beside the new pop, its end would switch the face off and
    // shrink it to zero within this time, and both checks below would fail.
    RunFor(0.2f);
    EXPECT_TRUE(names->GetNode().ActiveSelf());
    EXPECT_EQ(names->GetNode().LocalScale(), glm::vec3(1));
}

TEST_F(RewardRowsTest, Shots) {
    REQUIRE_GL();
    AddStandInWorld();
    Ref<Node> card = Instantiate("Prefabs/UI/Common/Card", root.Get());
    card->GetComponent<RectTransform>()->SizeDelta = {900, 420};
    // Places a prefab relative to the card and returns its node, so that each caller can fetch the
    // component it needs and fill it.
    auto place = [&](const std::string& path, glm::vec2 at) -> Node& {
        Ref<Node> node = Instantiate(path, card.Get());
        node->GetComponent<RectTransform>()->AnchoredPosition = at;
        return *node;
    };
    const RewardData cells[] = {
        {RewardType::Coin, 12500, "", ""},
        {RewardType::Gem, 25, "", ""},
        {RewardType::Chest, 1, "Premium", ""},
        {RewardType::TimeTravelToken, 2, "Time60", ""},
        {RewardType::RandomManagerCard, 3, "Epic", ""},
        {RewardType::Water, 40, "", ""},
    };
    // Six cells stand 136 apart, from -340 to 340, so the row is centred on the card.
    for (size_t i = 0; i < std::size(cells); ++i)
        place("Prefabs/UI/Rewards/RewardInfoItem", {-340.0f + 136.0f * static_cast<float>(i), 100})
            .GetComponent<RewardInfoItem>()
            ->Load(cells[i]);
    place("Prefabs/UI/Rewards/RewardItemComp", {-200, -100})
        .GetComponent<RewardItemComp>()
        ->Init(RewardType::Chest, 1, "Premium", 0.125f, "Golden chest");
    place("Prefabs/UI/Rewards/RewardItemComp", {0, -100})
        .GetComponent<RewardItemComp>()
        ->Init(RewardType::ManagerCard, 1, "2", 0.5f, "A blender card");
    place("Prefabs/UI/Rewards/RewardItemComp", {200, -100})
        .GetComponent<RewardItemComp>()
        ->Init(RewardType::Gem, 30, "", true, true, {});
    auto& tips = Make<RewardTips>("Prefabs/UI/Rewards/RewardTips");
    // The x of -68 is that of the third cell, -340 + 2 * 136, so the tooltip stands over the chest
    // whose contents it lists.
    tips.ShowTips(-68, 160, RewardData{RewardType::Chest, 1, "Premium", ""});
    RunFor(0.3f);
    ShootAtEverySize("reward-rows");
}
