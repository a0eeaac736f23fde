// Small interface pieces: a requirement row of an unlock button, and sound sources bound to the player's switches.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "framework/core/ContextProperty.h"
#include "framework/core/Lifetime.h"
#include "game/ui/common/AudioComponent.h"
#include "game/ui/common/UnlockAttributeComp.h"

#include "../../common/TempAssets.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds a requirement row by hand and sounds from written XML, then checks what their components
// leave on the text, image and audio source. The fixture tears down the framework's lifetimes
// before and after each test, so what is registered there does not carry over. The scene member is
// constructed before the constructor's body and destroyed after the destructor's, so both
// teardowns run while it exists.
struct SmallComponentsTest : ::testing::Test {
    SmallComponentsTest() { Quillon::Lifetime::TeardownAll(); }
    ~SmallComponentsTest() override { Quillon::Lifetime::TeardownAll(); }
    Scene scene;
};
} // namespace

TEST_F(SmallComponentsTest, ARequirementRowShowsHaveOverNeedInTheColourOfWhetherItIsMet) {
    Node& row = scene.CreateNode("Row");
    auto& icon = scene.CreateNode("Icon", &row).AddComponent<UIImage>();
    Node& amount = scene.CreateNode("Amount", &row);
    auto& text = amount.AddComponent<Text>();
    auto& skin = amount.AddComponent<FlexibleUIText>();
    skin.PrimaryColor = {1, 1, 1, 1};
    skin.SecondaryColor = {0.91f, 0.33f, 0.25f, 1};
    auto& unlock = row.AddComponent<UnlockAttributeComp>();
    unlock.NeededResource = icon;
    unlock._flexible_Text_Amount = skin;
    unlock.Txt = text;

    auto sprite = std::make_shared<Sprite>();
    // The amounts go in as text and the flag travels beside them: false must give the secondary
    // colour, true the primary one.
    unlock.SetDat(sprite, "3", "5", false);
    EXPECT_EQ(text.Value, "3/5");
    EXPECT_EQ(text.Color, skin.SecondaryColor);
    EXPECT_EQ(icon.Sprite, sprite);
    unlock.SetDat(sprite, "5", "5", true);
    EXPECT_EQ(text.Color, skin.PrimaryColor);
}

// Each kind follows its own switch only, and comes back at its template volume.
TEST_F(SmallComponentsTest, ASoundFollowsTheSwitchOfItsKind) {
    TempAssets assets;
    for (const char* kind : {"BGM", "SFX"}) {
        SCOPED_TRACE(kind);
        const std::string other = std::string(kind) == "BGM" ? "SFX" : "BGM";
        assets.Write(
            std::string("Sound") + kind + ".xml",
            std::string(
                R"(<Node name="Sound"><AudioSource Volume="0.3" PlayOnAwake="false"/><AudioComponent audioType=")") +
                kind + R"("/></Node>)");
        Quillon::ContextProperty<int32_t> own{kind};
        Quillon::ContextProperty<int32_t> others{other};
        // Both switches are set before the node exists, so the first check covers the state read
        // at the start and the later ones cover changes.
        own.Set(0);
        others.Set(1);
        Ref<Node> node = Instantiate(std::string("Sound") + kind);
        ASSERT_TRUE(node);
        auto* source = node->GetComponent<AudioSource>();
        EXPECT_FLOAT_EQ(source->Volume, 0) << "silent while its switch is off";
        // The other switch is already 1, so it goes through 0 to make two real changes.
        others.Set(0);
        others.Set(1);
        EXPECT_FLOAT_EQ(source->Volume, 0) << "the other switch is not its own";
        own.Set(1);
        // 0.3 is the Volume written in the XML; it has to survive a start in silence.
        EXPECT_FLOAT_EQ(source->Volume, 0.3f);
        own.Set(0);
        EXPECT_FLOAT_EQ(source->Volume, 0);
    }
}
