// The small widgets of the game's buttons, texts and images.
#include "ScreenFixture.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/core/ContextProperty.h"
#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/DataContext.h"
#include "game/ui/common/AudioComponent.h"
#include "game/ui/common/AutoDespawn.h"
#include "game/ui/common/ButtonHandler.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/GrayScaleImage.h"
#include "game/ui/common/HoldButton.h"
#include "game/ui/common/OverrideFont.h"
#include "game/ui/common/RewardedAdsButton.h"

namespace {
// Counts what a hold button sends it.
class Counter : public Component, public IHoldButtonTarget {
public:
    int clicks = 0;
    int holds = 0;
    void OnClick() override { ++clicks; }
    void OnHoldClick() override { ++holds; }
};
// Describes the base and no members, so the two counts stay out of the component's described
// fields.
BOOST_DESCRIBE_STRUCT(Counter, (Component), ())
REGISTER_COMPONENT(Counter)

struct WidgetsTest : ScreenFixture {
    // Puts one green button on its own canvas and runs a frame, so that the button is set up and
    // placed before a test asks where it is.
    WidgetsTest() {
        Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<Canvas>().SortOrder = 50;
        canvas.AddComponent<RectTransform>().Stretch();
        button = Instantiate("Prefabs/UI/Common/Button_Green", &canvas);
        Frame();
    }
    float ScaleX() { return button->LocalScale().x; }
    // Click sounds taken out of the pool and not given back yet.
    int SoundsPlaying() {
        int count = 0;
        // Pooled sounds are roots of the scene and are told apart by name. One that has been given
        // back stays in the scene but inactive, so the active ones are those still out.
        for (Node* root : scene.Roots())
            if (root->Name() == "Normal(Clone)" && root->ActiveSelf()) ++count;
        return count;
    }
    ButtonHandler& Handler() { return *button->GetComponent<ButtonHandler>(); }
    // Looks the button up again on each call, so the point is right even after it has moved.
    glm::vec2 Centre() { return ButtonAt("Button_Green(Clone)"); }

    Ref<Node> button;
};
} // namespace

TEST_F(WidgetsTest, APressedButtonSwellsAndSettlesAsTheFingerLeavesAndComesBack) {
    const glm::vec2 at = Centre();
    Send(InputEvent::Kind::PointerDown, at);
    // Each step gets 0.15 s, enough for the swelling to reach its end, so the check is on the
    // final scale and not on a point along the way.
    RunFor(0.15f);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4f);
    // The finger slides off without lifting; the same press must still be alive when it returns.
    Send(InputEvent::Kind::PointerMove, {20, 20});
    RunFor(0.15f);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    Send(InputEvent::Kind::PointerMove, at);
    RunFor(0.15f);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-4f);
    Send(InputEvent::Kind::PointerUp, at);
    RunFor(0.15f);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
}

TEST_F(WidgetsTest, ADisabledButtonNeitherSwellsNorSoundsAndItsBodyFollowsItsState) {
    auto& handler = Handler();
    auto* body = button->GetComponent<RoundedBox>();
    // The handler colours whichever graphic it is given, here the button's own box. Two distinct
    // colours are set so that each state can be recognised.
    handler._backgroundBtn = Ref<Graphic>(body);
    handler._activeBackgroundColor = glm::vec4(0, 1, 0, 1);
    handler._inactiveBackgroundColor = glm::vec4(0.5f, 0.5f, 0.5f, 1);
    button->GetComponent<Button>()->Interactable = false;
    Frame();
    EXPECT_EQ(body->Color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    Send(InputEvent::Kind::PointerDown, Centre());
    RunFor(0.15f);
    // The scale must not have moved at all, so this is compared more tightly than a finished
    // swell.
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(handler.Touch());
    EXPECT_EQ(SoundsPlaying(), 0);
    Send(InputEvent::Kind::PointerUp, Centre());
    button->GetComponent<Button>()->Interactable = true;
    Frame();
    EXPECT_EQ(body->Color, glm::vec4(0, 1, 0, 1));
}

TEST_F(WidgetsTest, APressPlaysTheClickSoundFromThePoolAndHoldingRepeatsIt) {
    Send(InputEvent::Kind::PointerDown, Centre());
    Send(InputEvent::Kind::PointerUp, Centre());
    EXPECT_EQ(SoundsPlaying(), 1);
    // Longer than the click lasts, so its object must be back in the pool, where the next line
    // finds exactly one.
    RunFor(1.1f);
    EXPECT_EQ(SoundsPlaying(), 0) << "given back once it is over";
    EXPECT_EQ(ObjectPoolManager::Instance()->CountInPool("Prefabs/SFX/Normal"), 1);

    // Held for half a second: the press, then about every tenth of a second.
    Handler().useHold_Sound = true;
    Send(InputEvent::Kind::PointerDown, Centre());
    RunFor(0.5f);
    Send(InputEvent::Kind::PointerUp, Centre());
    // The press and five repeats make 6 at most. The lower bound of 4 allows for repeats that slip
    // by a frame, since their spacing is only roughly a tenth of a second.
    EXPECT_GE(SoundsPlaying(), 4);
    EXPECT_LE(SoundsPlaying(), 6);
}

TEST_F(WidgetsTest, AHoldButtonRepeatsFasterAndClicksOnRelease) {
    Node& row = scene.CreateNode("Row");
    auto& counter = row.AddComponent<Counter>();
    // The button sits below the counter, so the check on Target shows that it finds its receiver
    // on the parent without being told.
    Node& node = scene.CreateNode("Hold", &row);
    auto& hold = node.AddComponent<HoldButton>();
    Frame();
    ASSERT_EQ(hold.Target(), &counter);

    // The handlers are called directly, because this node is on no canvas and has no place that a
    // pointer could hit.
    hold.OnPointerDown({});
    int frames = 0;
    // The limit of 40 frames ends the loop if no repeat ever comes; the count below then fails
    // instead of the test hanging.
    while (counter.holds == 0 && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 18) << "at 1/60 s the first repeat comes on the 18th frame";
    RunFor(0.1f);
    // One more repeat within 0.1 s, where the first took 0.3 s, shows the wait getting shorter.
    EXPECT_EQ(counter.holds, 2);
    hold.OnPointerUp({});
    EXPECT_EQ(counter.clicks, 1) << "a click follows the repeats";

    hold.OnPointerDown({});
    // Two frames are about 0.03 s, far below the 0.3 s before the first repeat.
    Frame();
    Frame();
    hold.OnPointerUp({});
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_EQ(counter.holds, 2) << "a short tap only clicks";

    // At 0.075 s steps the 0.3 s countdown lands on exactly zero, and still fires.
    hold.OnPointerDown({});
    for (int i = 0; i < 4; ++i)
        Frame(0.075f);
    EXPECT_EQ(counter.holds, 3);
    hold.OnPointerUp({});
}

TEST_F(WidgetsTest, AnAdButtonIsLiveOnlyWhileAnAdIsReady) {
    bool ready = false;
    // Takes the place of the ad service and reads the local flag each time it is asked, so
    // changing the flag is enough to make an ad arrive.
    RewardedAdsButton::SetAvailability([&] { return ready; });
    Node& loading = scene.CreateNode("Loading", button.Get());
    auto& ads = button->AddComponent<RewardedAdsButton>();
    // The component is added in code, so the links that a template would fill are set by hand
    // before its first frame.
    ads._button = Ref<Button>(button->GetComponent<Button>());
    ads._loading = Ref<Node>(&loading);
    Frame();
    EXPECT_FALSE(ads._button->Interactable);
    EXPECT_TRUE(loading.ActiveSelf());
    ready = true;
    Frame();
    EXPECT_TRUE(ads._button->Interactable);
    EXPECT_FALSE(loading.ActiveSelf());
    // The function set above refers to a local variable and is shared by the whole class, so it
    // has to be removed before the test returns.
    RewardedAdsButton::SetAvailability(nullptr);
}

TEST_F(WidgetsTest, SkinsFontsGreyAndSoundSwitches) {
    FlexibleUIColorDefine palette;
    palette.Colors = {{"Buy", "#5DBB3F"}};
    // An unknown name gives opaque black rather than an error.
    EXPECT_EQ(palette.GetColor("Nowhere"), glm::vec4(0, 0, 0, 1));

    // Empties the font cache, so the result does not depend on what earlier tests looked up.
    OverrideFont::ClearCache();
    Node& label = scene.CreateNode("Label");
    auto& text = label.AddComponent<Text>();
    // Starts from bold so that the change to the regular weight can be seen.
    text.Weight = FontWeight::Bold;
    auto& font = label.AddComponent<OverrideFont>();
    font.FontType = FontType::Total;
    font.SetFont();
    EXPECT_EQ(font.FontType, FontType::Teko_Regular) << "a type without a font takes the first";
    EXPECT_EQ(text.Weight, FontWeight::Regular);

    Node& picture = scene.CreateNode("Picture");
    auto& image = picture.AddComponent<UIImage>();
    auto& grey = picture.AddComponent<GrayScaleImage>();
    // The image turns grey as soon as the component is added and gets its colour back as soon as
    // it is disabled; no frame is run in between.
    EXPECT_FLOAT_EQ(image.GreyAmount, 1);
    grey.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.GreyAmount, 0);

    Quillon::ContextProperty<int32_t> effects{"SFX"};
    // Switched off before the component exists, so it has to pick up the current value and not
    // just later changes.
    effects.Set(0);
    Node& sound = scene.CreateNode("Sound");
    auto& source = sound.AddComponent<AudioSource>();
    // An uncommon volume, set before the component is added. Coming back to 0.4 and not to 1 shows
    // that the original was remembered.
    source.Volume = 0.4f;
    source.PlayOnAwake = false;
    sound.AddComponent<AudioComponent>();
    EXPECT_FLOAT_EQ(source.Volume, 0);
    effects.Set(1);
    EXPECT_FLOAT_EQ(source.Volume, 0.4f);
}

TEST_F(WidgetsTest, APooledObjectGoesBackAfterItsTimeCountedFromItsLastEnabling) {
    Node& fx = scene.CreateNode("Fx");
    auto& despawn = fx.AddComponent<AutoDespawn>();
    despawn.Key = "Prefabs/Fx/Spark";
    despawn._time = 0.5f;
    RunFor(0.3f);
    // Switching off and on after 0.3 s must restart the count. Had it run on, the object would be
    // gone after 0.6 s in total, past its 0.5 s; restarted, it is only at 0.3 s by then.
    fx.SetActive(false);
    fx.SetActive(true);
    RunFor(0.3f);
    EXPECT_TRUE(fx.ActiveSelf()) << "re-enabled, it counts again";
    RunFor(0.3f);
    EXPECT_FALSE(fx.ActiveSelf());
    // The object never came from the pool, yet it is taken in under its Key.
    EXPECT_EQ(ObjectPoolManager::Instance()->CountInPool("Prefabs/Fx/Spark"), 1);
}

TEST_F(WidgetsTest, LabelsWriteNumbersThroughTheGamesFormatter) {
    Node& node = scene.CreateNode("Coins");
    auto& text = node.AddComponent<Text>();
    // The text itself is the pattern: Bind replaces the part in braces and keeps the rest. N0
    // means grouped digits with no decimals.
    text.Value = "{{coins:N0}} coins";
    auto& bind = node.AddComponent<Quillon::UI::BindText>();
    Quillon::UI::DataContext context;
    context.Set("coins", int64_t(12345));
    bind.Bind(context);
    EXPECT_EQ(text.Value, "12,345 coins");
}

TEST_F(WidgetsTest, EveryPooledEffectAndSoundGoesBackUnderItsOwnPath) {
    for (const char* path : {"Prefabs/VFX/Eff_Coin", "Prefabs/VFX/PlaceBox", "Prefabs/SFX/Normal", "Prefabs/SFX/Open",
                             "Prefabs/SFX/Close"}) {
        SCOPED_TRACE(path);
        Ref<Node> taken = ObjectPoolManager::Instance()->Get(path);
        ASSERT_TRUE(taken);
        auto* despawn = taken->GetComponent<AutoDespawn>();
        ASSERT_NE(despawn, nullptr);
        // The key decides which pool the object returns to. If it differed from the path it was
        // taken by, the object would be filed where nobody asks for it.
        EXPECT_EQ(despawn->Key, path);
        // Particles are started by hand, so the return is tested on an effect in use.
        for (auto* particles : taken->GetComponentsInChildren<ParticleSystem>())
            particles->Play();
        // Waits for the object's own time plus a few frames to spare, so that changing a duration
        // in a template does not break the test.
        RunFor(despawn->_time + 0.1f);
        EXPECT_FALSE(taken->ActiveSelf());
        EXPECT_EQ(ObjectPoolManager::Instance()->CountInPool(path), 1);
    }
}
