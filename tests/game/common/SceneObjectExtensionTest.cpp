/*
 * Tests searching a node tree by tag and name, node paths, number parsing, and copying a component
 * onto another node. The searches share one small tree with an inactive branch, so the same call
 * gives different results depending on whether inactive nodes are included.
 */
#include "game/common/SceneObjectExtension.h"
#include "game/common/MiscExtensions.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
class CopiedLamp : public Component {
public:
    float Brightness = 1;
    std::string Label = "lamp";
};
// Fields are listed here by hand; a new field has to be added to be visible to reflection.
BOOST_DESCRIBE_STRUCT(CopiedLamp, (Component), (Brightness, Label))
REGISTER_COMPONENT(CopiedLamp)

struct SceneObjectExtensionTest : ::testing::Test {
    SceneObjectExtensionTest() {
        root.SetTag("Machine");
        hidden.SetActive(false);
        hiddenChild.SetTag("Machine");
        button.SetTag("Machine");
    }
    Scene scene;
    // Members are built in this order, so a parent must stand above its children. The visible
    // button is made after the hidden one, which shows that results follow the tree, not the time
    // of creation.
    Node& root = scene.CreateNode("Root");
    Node& panel = scene.CreateNode("Panel", &root);
    Node& hidden = scene.CreateNode("Hidden", &root);
    Node& hiddenChild = scene.CreateNode("Button", &hidden);
    Node& button = scene.CreateNode("Button", &panel);
};
} // namespace

TEST_F(SceneObjectExtensionTest, SearchesGoDepthFirstAndSkipInactiveSubtreesUnlessAsked) {
    // The starting node itself takes part in the search.
    EXPECT_EQ(SceneObjectExtension::FindSceneObjectByTag(root, "Machine", false).Get(), &root);
    auto tagged = SceneObjectExtension::FindSceneObjectsByTag(root, "Machine", true);
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[1].Get(), &button);
    EXPECT_EQ(tagged[2].Get(), &hiddenChild);
    EXPECT_EQ(SceneObjectExtension::FindSceneObjectsByName(root, "Button", false).size(), 1u);
    EXPECT_EQ(SceneObjectExtension::FindSceneObjectsByName(root, "Button", true).size(), 2u);
    // A search only goes down, so a parent is not found from its child.
    EXPECT_FALSE(SceneObjectExtension::FindSceneObjectByName(panel, "Root", true));

    EXPECT_EQ(MiscExtensions::GetSceneObjectPath(button), "/Root/Panel/Button");
    // A comma works as the decimal sign, but comma and point together are refused rather than
    // guessed at.
    EXPECT_EQ(MiscExtensions::ParseFloat("2,5"), 2.5f);
    EXPECT_EQ(MiscExtensions::ParseFloat("1,234.5"), std::nullopt);
}

TEST_F(SceneObjectExtensionTest, CopyComponentReusesOrAddsTheModelsTypeAndCopiesItsFields) {
    auto& model = root.AddComponent<CopiedLamp>();
    model.Brightness = 3;
    model.Label = "copied";
    CopiedLamp* added = SceneObjectExtension::CopyComponent(panel, model);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Brightness, 3);
    EXPECT_EQ(added->Label, "copied");
    model.Brightness = 5;
    // The second copy returns the same component with fresh values, so repeated copying does not
    // pile up components.
    EXPECT_EQ(SceneObjectExtension::CopyComponent(panel, model), added);
    EXPECT_EQ(added->Brightness, 5);
    EXPECT_EQ(panel.Components().size(), 1u);
}
