// The reward overlay over the real assets: which effects a grant plays, in what order and for how long, the short text
// restarting, the overlay opened once, and no touch caught.
#include "../ScreenFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewLayer.h"
#include "game/common/GameSprite.h"
#include "game/model/UserData.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/TopbarView.h"

using namespace Quillon::UI;

namespace {
RewardResultData Line(RewardType type, double value, std::string id = {}) {
    RewardResultData line;
    line.RewardType = type;
    line.Value = value;
    line.ID = std::move(id);
    return line;
}

// Opens the reward overlay over a default save and keeps a pointer to it. The overlay belongs to
// the view layer, not to this fixture.
struct RewardFlyInTest : ScreenFixture {
    RewardFlyInTest() {
        Quillon::UserData::SetDefaultConfig();
        sprites = Instantiate("Prefabs/GameSprite");
        FX_ViewController::Instance().InitUI();
        // Gives the overlay a few frames to open before it is looked up.
        RunFor(0.1f);
        fx = FX_ViewView::Find(ViewLayerType::UI_FX);
    }
    // The currency sprays that are playing, by the kind's node name.
    std::vector<std::string> Spraying() {
        std::vector<std::string> names;
        // The systems are asked in a fixed order, so the names can be compared as a list, and an
        // empty list means that none of these sprays is running.
        for (const Ref<ParticleSystem>& system :
             {fx->_particle_Coin, fx->_particle_Star, fx->_particle_Gem, fx->_particle_Gold, fx->_particle_Food,
              fx->_particle_Water, fx->_particle_BP_EXP, fx->_particle_TimeToken})
            if (system->IsPlaying()) names.push_back(system->GetNode().Name());
        return names;
    }
    bool Shown(const FX_ViewItem* item) { return item->GetNode().ActiveSelf(); }

    Ref<Node> sprites;
    FX_ViewView* fx = nullptr;
};

using Names = std::vector<std::string>;
} // namespace

TEST_F(RewardFlyInTest, AGrantPlaysOnlyTheLinesOfItsOwnKindOrElseOneEffect) {
    // The grant's list holds the lines of earlier rewards of the same grant too.
    const std::vector<RewardResultData> lines = {Line(RewardType::Coin, 500), Line(RewardType::ManagerCard, 2, "Mng_A"),
                                                 Line(RewardType::Gem, 5), Line(RewardType::ManagerCard, 3, "Mng_B")};
    // One kind of reward with the grant's lines, and the ids and card amounts expected of its
    // effects, in playing order.
    struct Case {
        RewardType type;
        std::vector<RewardResultData> result;
        Names ids;
        std::vector<double> cardAmounts;
    };
    // A coin grant takes its own line and leaves the gem and the cards alone. A random manager
    // card is matched by the manager card lines, so it yields two effects, with 2 and 3 cards. A
    // chest finds no line of its own and a star has no lines at all: both fall back to one effect
    // with an empty id and amount 0.
    const std::vector<Case> cases = {
        {RewardType::Coin, lines, {""}, {500}},
        {RewardType::ManagerCard, lines, {"Mng_A", "Mng_B"}, {2, 3}},
        {RewardType::RandomManagerCard, lines, {"Mng_A", "Mng_B"}, {2, 3}},
        {RewardType::Chest, lines, {""}, {0}},
        {RewardType::Star, {}, {""}, {0}},
    };
    for (const Case& c : cases) {
        // The kind, the id "Biz" and the value 7 are to reach every effect unchanged, whatever the
        // lines say.
        const auto effects = FX_ViewView::EffectsOf(c.type, "Biz", 7, c.result);
        Names ids;
        std::vector<double> amounts;
        for (const FX_RewardData& effect : effects) {
            EXPECT_EQ(effect.rewardType, c.type);
            EXPECT_EQ(effect.rewardId, "Biz");
            EXPECT_EQ(effect.rewardValue, 7);
            ids.push_back(effect.ID);
            amounts.push_back(effect.rewardCard_Amount);
        }
        EXPECT_EQ(ids, c.ids) << static_cast<int>(c.type);
        EXPECT_EQ(amounts, c.cardAmounts) << static_cast<int>(c.type);
    }
}

TEST_F(RewardFlyInTest, EachKindShowsItsOwnEffectAndTheOthersNothing) {
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(Shown(fx->_effect_Item.Get()));
    EXPECT_FALSE(Shown(fx->_effect_Item_Card.Get()));
    EXPECT_FALSE(Shown(fx->_effect_Buy_Item.Get()));

    // The coin line in the list must not set off a coin spray: the kind asked for decides.
    fx->PlayFX_Reward(RewardType::Gem, glm::vec2(300, 500), "", 5,
                      {Line(RewardType::Coin, 9), Line(RewardType::Gem, 5)});
    Frame();
    EXPECT_EQ(Spraying(), (Names{"Particle_Gem"}));
    // Lets the gem spray end, since the checks that follow expect no spray at all.
    RunFor(1.5f);

    // These kinds have no effect on the overlay, so asking for them must leave it still.
    for (RewardType nothing :
         {RewardType::Exp, RewardType::PortOrder, RewardType::PortOrderPiece, RewardType::ComboFoodAndWater}) {
        fx->PlayFX_Reward(nothing, std::nullopt, "", 1, {});
        Frame();
        EXPECT_TRUE(Spraying().empty());
        EXPECT_FALSE(Shown(fx->_effect_Item.Get()) || Shown(fx->_effect_Item_Card.Get()));
    }

    fx->PlayFX_Reward(RewardType::TimeTravelToken, std::nullopt, "Time60", 1, {});
    Frame();
    EXPECT_TRUE(Shown(fx->_effect_Item.Get()));
    // The picture is found by the reward's id behind a fixed prefix: "Time60" becomes
    // "shop_time_Time60".
    EXPECT_EQ(fx->_effect_Item->_img_Item->Sprite, GameSprite::Instance()->GetSprite_Shop("shop_time_Time60"));
    EXPECT_TRUE(Spraying().empty());
    RunFor(1.6f);
    EXPECT_FALSE(Shown(fx->_effect_Item.Get())) << "risen and gone after 1.5 s";
}

TEST_F(RewardFlyInTest, CardsOfOneGrantPopUpOneAfterTheOther) {
    fx->PlayFX_Reward(
        RewardType::ManagerCard, std::nullopt, "", 0,
        {Line(RewardType::ManagerCard, 2, "Mng_Crusher_1"), Line(RewardType::ManagerCard, 3, "Mng_Wagon")});
    Frame();
    // Both cards of the grant are shown by this one item, which is why the second has to wait for
    // the first.
    FX_ViewItemCard& card = *fx->_effect_Item_Card;
    EXPECT_TRUE(Shown(&card));
    EXPECT_EQ(card._txt_RewardAmount->Value, "x2");
    EXPECT_EQ(card._img_Item->Sprite, GameSprite::Instance()->GetSprite_Manager("Mng_Crusher_1"));
    // Counted from the start, the first card still shows at about 0.9 s, the second has replaced
    // it by 1.1 s, and the item is hidden by 2.2 s: roughly a second for each card.
    RunFor(0.9f);
    EXPECT_EQ(card._txt_RewardAmount->Value, "x2") << "the second waits for the first";
    RunFor(0.2f);
    EXPECT_EQ(card._txt_RewardAmount->Value, "x3");
    EXPECT_EQ(card._img_Item->Sprite, GameSprite::Instance()->GetSprite_Manager("Mng_Wagon"));
    RunFor(1.1f);
    EXPECT_FALSE(Shown(&card));
    EXPECT_TRUE(Spraying().empty());
}

TEST_F(RewardFlyInTest, ASecondShortTextRestartsTheFirst) {
    fx->PlayFX_IAP("Insufficient Gem!!!");
    // The second text starts at 2.0 s. At 3.0 s the first's 2.5 s are over but the second is 1.0 s
    // old, so the item must still show; 1.6 s later the second is 2.6 s old and has ended.
    RunFor(2.0f);
    fx->PlayFX_IAP("Insufficient Gem!!!");
    RunFor(1.0f);
    EXPECT_TRUE(Shown(fx->_effect_Buy_Item.Get())) << "the first would have ended at 2.5 s";
    EXPECT_EQ(fx->_effect_Buy_Item->_txt_RewardAmount->Value, "Insufficient Gem!!!");
    RunFor(1.6f);
    EXPECT_FALSE(Shown(fx->_effect_Buy_Item.Get()));
}

TEST_F(RewardFlyInTest, TheOverlayIsOpenedOnceAndCatchesNoTouch) {
    // The fixture has opened the overlay already, so this is the second call.
    FX_ViewController::Instance().InitUI();
    RunFor(0.1f);
    EXPECT_EQ(FX_ViewView::Find(ViewLayerType::UI_FX), fx) << "a later map start finds it";
    // Find returns a single view, so the records are counted as well to rule out a second overlay
    // in the layer.
    EXPECT_EQ(manager->GetViewLayer(ViewLayerType::UI_FX).Records().size(), 1u);

    // A card and a short text are both up while the points are tested: the card's starting point,
    // one just beside it and one far off. A null hit means that the overlay lets the touch
    // through.
    fx->PlayFX_Reward(RewardType::ManagerCard, glm::vec2(640, 400), "", 0,
                      {Line(RewardType::ManagerCard, 1, "Mng_Wagon")});
    fx->PlayFX_IAP("Insufficient Gem!!!");
    RunFor(0.3f);
    for (glm::vec2 point : {glm::vec2(640, 400), glm::vec2(640, 380), glm::vec2(100, 100)})
        EXPECT_EQ(::UISystem::HitTest(point, scene), nullptr);
}

TEST_F(RewardFlyInTest, CurrenciesFlyToTheirCountersOnTheBar) {
    // The bar is opened before the sprays, whose particles are to end at its counters.
    TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    RunFor(0.1f);
    TopbarView& bar = *TopbarView::Find(ViewLayerType::Top);
    const glm::vec2 from(900, 600);
    for (auto [type, counter] : {std::pair(RewardType::Coin, bar._income), std::pair(RewardType::Gem, bar._gem)}) {
        fx->PlayFX_Reward(type, from, "", 0, {});
        // Most of a spray's life: it arrives as it fades.
        RunFor(0.85f);
        ParticleSystem& spray = type == RewardType::Coin ? *fx->_particle_Coin : *fx->_particle_Gem;
        // Without particles the mean would stay at zero, and the distance would be measured from
        // the emitter instead.
        ASSERT_FALSE(spray.Particles().empty());
        // Where the particles are, on the screen: the emitter's centre, then canvas units with y up.
        glm::vec2 mean(0);
        for (const Particle& particle : spray.Particles())
            mean += glm::vec2(particle.position.x, -particle.position.y) / static_cast<float>(spray.Particles().size());
        // The mean was turned to y down above and is scaled from canvas units to pixels here. With
        // a scale of 2, a particle at (30, 20) lies 60 pixels right of the emitter's centre and 40
        // above it.
        const glm::vec2 at = spray.Get<RectTransform>()->ScreenCenter() + mean * Canvas::ScaleFactor();
        const glm::vec2 target = counter->Get<RectTransform>()->ScreenCenter();
        // Three quarters of the way must be behind them: with the counter 400 pixels from the
        // start, the mean has to be within 100 of it.
        EXPECT_LT(glm::distance(at, target), 0.25f * glm::distance(from, target)) << static_cast<int>(type);
        // Lets the spray run out before the next currency starts.
        RunFor(0.4f);
    }
}

TEST_F(RewardFlyInTest, TheScreenPortStartsAFlyInWhereItsAnchorShows) {
    Node& eye = scene.CreateNode("Camera");
    eye.SetTag("MainCamera");
    eye.SetLocalPosition({0, 60, -60});
    eye.SetLocalEuler({45, 0, 0});
    eye.AddComponent<Camera>();
    Node& machine = scene.CreateNode("Machine");
    // Off to one side of the camera, so a fly-in that simply started at the middle of the screen
    // would not pass.
    machine.SetLocalPosition({5, 0, 3});
    Node& button = scene.CreateNode("Button", &fx->GetNode());
    // The rect is what sets this anchor apart from the machine: its place is its centre on the
    // screen, while the machine's has to be projected through the camera.
    button.AddComponent<RectTransform>().AnchoredPosition = {-200, 100};
    Frame();

    GameScreenPort port;
    const glm::vec2 overWorld(Camera::Main()->WorldToScreen(machine.Position()));
    const glm::vec2 overButton = button.GetComponent<RectTransform>()->ScreenCenter();
    for (auto [anchor, expected] : {std::pair(&machine, overWorld), std::pair(&button, overButton)}) {
        port.PlayFX_Reward(RewardType::Gem, Ref<Node>(anchor), "", 5, {});
        Frame();
        const glm::vec2 start = fx->_particle_Gem->Get<RectTransform>()->ScreenCenter();
        // The emitter itself is measured after one frame, to within a pixel, so the flight of the
        // particles plays no part.
        EXPECT_LT(glm::distance(start, expected), 1.0f) << anchor->Name();
        RunFor(1.5f);
    }
}
