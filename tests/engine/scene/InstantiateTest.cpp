/*
 * Builds node trees from template files and by cloning, and checks the result: hook order,
 * references, includes with overrides, repeats and error messages. Three small components serve as
 * instruments: HookProbe writes each hook to a shared log, Paint carries plain values, and Link
 * holds references. The tests compare that log and the tree with what the files under Tests/
 * should give. SetUp empties both the log and the asset cache, so no test sees traces of another.
 */
#include "engine/scene/Instantiate.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Global because the probes are created by the loader and have no way to reach the fixture. Tests
// clear it midway to look at one step alone.
std::vector<std::string> g_log;

// Records its hooks in the order they run. The created entry also names the target, which shows
// whether references were already resolved at that moment: "crate:created->Lid" if so, plain
// "crate:created" if not.
class HookProbe : public Component {
public:
    std::string Label = "probe";
    Ref<Node> Target;

protected:
    void OnCreated() override { g_log.push_back(Label + ":created" + (Target ? "->" + Target->Name() : "")); }
    void OnEnabled() override { g_log.push_back(Label + ":enabled"); }
    void OnStart() override { g_log.push_back(Label + ":start"); }
    void OnCloned() override { g_log.push_back(Label + ":cloned"); }
};
// Describes the fields for reflection, which lets a template file or a clone fill them in by name.
// A field left out of this list would be unknown there.
BOOST_DESCRIBE_STRUCT(HookProbe, (Component), (Label, Target))
REGISTER_COMPONENT(HookProbe)

class Paint : public Component {
public:
    glm::vec4 Color{1};
    float Weight = 0;
    std::string Caption;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Paint, (Component), (Color, Weight, Caption, Count))
REGISTER_COMPONENT(Paint)

class Link : public Component {
public:
    // Link covers three kinds of reference: to a node, to a component on a node, and a list of
    // nodes. Each has to be resolved on loading and redirected on cloning.
    Ref<Node> Target;
    Ref<Paint> Brush;
    std::vector<Ref<Node>> Path;
};
BOOST_DESCRIBE_STRUCT(Link, (Component), (Target, Brush, Path))
REGISTER_COMPONENT(Link)

struct InstantiateTest : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        Time::Reset();
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        // Read errors are logged only when a file is really read, so a template cached by an
        // earlier test would leave `errors` empty.
        AssetCache::Clear();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { Log::SetSink({}); }

    std::vector<std::string> errors;
    Scene scene;
};

// Unwraps the references so that a whole path can be compared with a list of plain node pointers
// in one check.
std::vector<Node*> Raw(const std::vector<Ref<Node>>& refs) {
    std::vector<Node*> nodes;
    for (auto& ref : refs)
        nodes.push_back(ref.Get());
    return nodes;
}
} // namespace

// Follows one crate from the call to its first frame. Created and enabled run inside Instantiate,
// parent before child, while start waits for RunFrame.
TEST_F(InstantiateTest, HooksRunInsideTheCallWithReferencesInPlace) {
    Node& parent = scene.CreateNode("Machines");
    Ref<Node> crate = Instantiate("Tests/Crate", &parent);
    ASSERT_TRUE(crate);
    // The caller's next line already sees created and enabled, and each probe saw its reference.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"crate:created->Lid", "crate:enabled", "lid:created->Body", "lid:enabled"}));
    EXPECT_EQ(crate->Name(), "Crate(Clone)");
    EXPECT_EQ(crate->Parent(), &parent);
    EXPECT_EQ(crate->LocalPosition(), glm::vec3(1, 0, 2));
    EXPECT_EQ(crate->LocalScale(), glm::vec3(2));
    // A quarter turn about y takes the x axis to -z. The dot product is 1 only when the two
    // directions agree, and the tolerance absorbs rounding in the quaternion.
    EXPECT_NEAR(glm::dot(crate->LocalRotation() * glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)), 1, 1e-5);
    EXPECT_EQ(crate->Layer(), Layers::Obstacle);
    EXPECT_EQ(crate->Tag(), "Box");

    Node* body = crate->Find("Body");
    Node* lid = crate->Find("Lid");
    auto* link = lid->GetComponent<Link>();
    EXPECT_EQ(link->Target.Get(), body);
    EXPECT_EQ(link->Brush.Get(), body->GetComponent<Paint>());
    EXPECT_EQ(Raw(link->Path), (std::vector<Node*>{crate.Get(), body, lid}));
    // The file's #B9814B as bytes over 255, with full alpha since the colour names none.
    EXPECT_EQ(body->GetComponent<Paint>()->Color, glm::vec4(0xB9, 0x81, 0x4B, 0xFF) / 255.0f);

    g_log.clear();
    scene.RunFrame(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"crate:start", "lid:start"}));
    EXPECT_TRUE(errors.empty());
}

// Hooks depend on being active in the whole tree, not just on the node's own flag. They stay
// silent under an inactive root or parent and run as soon as that one is switched on.
TEST_F(InstantiateTest, AnInactiveRootOrParentDefersHooksToFirstActivation) {
    Ref<Node> dormant = Instantiate("Tests/Dormant");
    ASSERT_TRUE(dormant);
    EXPECT_FALSE(dormant->ActiveSelf());
    EXPECT_TRUE(g_log.empty());
    dormant->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"dormant:created", "dormant:enabled"}));

    g_log.clear();
    Node& hidden = scene.CreateNode("Hidden");
    hidden.SetActive(false);
    Ref<Node> crate = Instantiate("Tests/Crate", &hidden);
    // The crate's own flag stays true; only the hidden parent holds it back.
    EXPECT_TRUE(crate->ActiveSelf());
    EXPECT_TRUE(g_log.empty());
    hidden.SetActive(true);
    // Two probes, crate and lid, with created and enabled each.
    EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(InstantiateTest, IncludeOverrideAndRepeatBuildTheTree) {
    auto yardTemplate = Template::Load("Tests/Yard");
    ASSERT_TRUE(yardTemplate);
    EXPECT_TRUE(yardTemplate->Ok());
    Ref<Node> yard = Instantiate(*yardTemplate);
    ASSERT_TRUE(yard);

    // The include takes its node attributes and overrides, and keeps the rest of the crate.
    Node* red = yard->Find("RedCrate");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->LocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(red->Layer(), Layers::Wall);
    // The scale of 2 comes from the crate's own file, as the include overrides only position and
    // layer among these three.
    EXPECT_EQ(red->LocalScale(), glm::vec3(2));
    EXPECT_EQ(red->Find("Body")->GetComponent<Paint>()->Color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(red->Find("Body")->GetComponent<Paint>()->Weight, 3);
    EXPECT_FALSE(red->Find("Lid")->ActiveSelf());
    // Body and Lid from the crate, then the Sticker added by the including file, which comes last.
    ASSERT_EQ(red->ChildCount(), 3u);
    EXPECT_EQ(red->Child(2)->Name(), "Sticker");
    // "/" in the crate's own file still means the crate once it is included.
    EXPECT_EQ(red->GetComponent<HookProbe>()->Target.Get(), red->Find("Lid"));
    EXPECT_EQ(red->Find("Lid")->GetComponent<Link>()->Brush.Get(), red->Find("Body")->GetComponent<Paint>());
    EXPECT_EQ(Raw(red->Find("Lid")->GetComponent<Link>()->Path).front(), red);

    // The last of the repeated overrides wins.
    Node* plain = yard->Find("Plain");
    EXPECT_EQ(plain->Find("Body")->GetComponent<Paint>()->Weight, 7.5f);
    EXPECT_EQ(plain->Find("Body")->GetComponent<Paint>()->Color.r, 0xB9 / 255.0f);

    Node* rows = yard->Find("Rows");
    ASSERT_EQ(rows->ChildCount(), 7u);
    struct Cell {
        const char* name;
        glm::vec3 position;
        int count;
    };
    // The index gives three columns 1.5 apart, rows 1 apart and a count of 2i + 1. Cell5 is column
    // 2 of row 1, so it lies at (3, 0, 1) with count 11; Cell6 wraps to the start of row 2.
    for (Cell cell : {Cell{"Cell0", {0, 0, 0}, 1}, Cell{"Cell4", {1.5f, 0, 1}, 9}, Cell{"Cell5", {3, 0, 1}, 11},
                      Cell{"Cell6", {0, 0, 2}, 13}}) {
        SCOPED_TRACE(cell.name);
        Node* node = rows->Find(cell.name);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->LocalPosition(), cell.position);
        EXPECT_EQ(node->GetComponent<Paint>()->Count, cell.count);
    }
    // Only the index expression is filled in; the braces around 0 stay as plain text.
    EXPECT_EQ(rows->Find("Cell5")->GetComponent<Paint>()->Caption, "Cell 5 of {0}");

    auto* link = yard->GetComponent<Link>();
    EXPECT_EQ(link->Target.Get(), red->Find("Lid"));
    EXPECT_EQ(link->Brush.Get(), plain->Find("Body")->GetComponent<Paint>());
    EXPECT_TRUE(errors.empty());

    // The yard shares the crate's records: its overrides changed its own copies, never the crate or the other include.
    EXPECT_EQ(red->Find("Body")->GetComponent<Paint>()->Weight, 3);
    EXPECT_TRUE(plain->Find("Lid")->ActiveSelf());
    // A crate built after the yard shows that the overrides did not leak into the shared template:
    // weight and colour are as in its own file, and the lid is active.
    Ref<Node> crate = Instantiate("Tests/Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Find("Body")->GetComponent<Paint>()->Color.r, 0xB9 / 255.0f);
    EXPECT_EQ(crate->Find("Body")->GetComponent<Paint>()->Weight, 3);
    EXPECT_TRUE(crate->Find("Lid")->ActiveSelf());
}

TEST_F(InstantiateTest, ErrorsNameFileAndLineAndTheRestStillLoads) {
    auto broken = Template::Load("Tests/Broken");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->Ok());
    const std::pair<const char*, const char*> expected[] = {
        {"Tests/Broken.xml:2:", "#12345"},          {"Tests/Broken.xml:3:", "Shade"},
        {"Tests/Broken.xml:4:", "Sprinkler"},       {"Tests/Broken.xml:5:", "missing include 'Tests/Nowhere'"},
        {"Tests/Broken.xml:6:", "Nope/Lid"},        {"Tests/Broken.xml:7:", "position"},
        {"Tests/Broken.xml:14:", "no node 'Nope'"}, {"Tests/Broken.xml:16:", "{i/}"}, // once, though repeated
    };
    // With the count equal and each expected entry found below, an extra or doubled error makes
    // the test fail.
    EXPECT_EQ(broken->Errors().size(), std::size(expected));
    for (auto [where, what] : expected) {
        bool found = false;
        for (auto& error : broken->Errors())
            found |= error.starts_with(where) && error.find(what) != std::string::npos;
        EXPECT_TRUE(found) << where << " " << what;
    }
    EXPECT_EQ(errors, broken->Errors()) << "each error is logged once, when the file is read";

    // The template is cached by now, so building from it does not log the read errors again. What
    // appears from here on comes from the building step.
    errors.clear();
    Ref<Node> instance = Instantiate("Tests/Broken");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetComponentsInChildren<Paint>().size(), 4u);
    EXPECT_EQ(instance->Find("Good")->GetComponent<Paint>()->Weight, 2);
    EXPECT_FALSE(instance->GetComponent<Link>()->Target);
    // A node that exists but lacks the component can only be found out on building.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Tests/Broken.xml:11:")) << errors[0];
}

// The error belongs to the include that closes the loop, in CycleB, and spells out the whole
// chain. Loading still returns a template, marked as not Ok.
TEST_F(InstantiateTest, AnIncludeCycleIsReported) {
    auto cycle = Template::Load("Tests/CycleA");
    ASSERT_TRUE(cycle);
    EXPECT_FALSE(cycle->Ok());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Tests/CycleB.xml:2:")) << errors[0];
    EXPECT_NE(errors[0].find("Tests/CycleA -> Tests/CycleB -> Tests/CycleA"), std::string::npos) << errors[0];
}

TEST_F(InstantiateTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Node& outside = scene.CreateNode("Outside");
    Ref<Node> crate = Instantiate("Tests/Crate");
    auto* link = crate->Find("Lid")->GetComponent<Link>();
    // From here to the weight of 9 the live crate is changed away from its template, so the checks
    // below can tell a copy of the node from a second build of the file.
    link->Target = Ref<Node>(outside);
    link->Path.emplace_back(outside);
    crate->Find("Body")->SetActive(false);
    crate->GetComponent<BoxCollider>()->SetEnabled(false);
    crate->Find("Body")->GetComponent<Paint>()->Weight = 9;
    g_log.clear();

    Ref<Node> copy = Clone(*crate);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Crate(Clone)(Clone)");
    Node* body = copy->Find("Body");
    Node* lid = copy->Find("Lid");
    auto* copied = lid->GetComponent<Link>();
    EXPECT_EQ(copied->Target.Get(), &outside);
    EXPECT_EQ(copied->Brush.Get(), body->GetComponent<Paint>());
    // Entries that pointed into the crate now point to the matching nodes of the copy, while the
    // outside node stays the same. The order of the list is kept.
    EXPECT_EQ(Raw(copied->Path), (std::vector<Node*>{copy.Get(), body, lid, &outside}));
    EXPECT_EQ(copy->GetComponent<HookProbe>()->Target.Get(), lid);
    EXPECT_EQ(body->GetComponent<Paint>()->Weight, 9);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_FALSE(copy->GetComponent<BoxCollider>()->Enabled());
    EXPECT_EQ(copy->LocalScale(), glm::vec3(2));
    EXPECT_EQ(copy->Layer(), Layers::Obstacle);
    // Every copy hears OnCloned before any created hook.
    EXPECT_EQ(g_log, (std::vector<std::string>{"crate:cloned", "lid:cloned", "crate:created->Lid", "crate:enabled",
                                               "lid:created->Body", "lid:enabled"}));

    // Copying a node into its own subtree copies the original only.
    Ref<Node> nested = Clone(*crate, crate->Find("Lid"));
    EXPECT_EQ(nested->Parent(), crate->Find("Lid"));
    // The original Lid has just gained the copy as a child. The Lid inside the copy has none,
    // which shows that the copy did not pick itself up.
    EXPECT_EQ(nested->Find("Lid")->ChildCount(), 0u);
}

TEST_F(InstantiateTest, CloneOfAHiddenPrototypeWaitsForActivation) {
    Node& list = scene.CreateNode("List");
    Node& row = scene.CreateNode("Row", &list);
    row.SetActive(false);
    // The row is inactive before the probe is added, so no created hook runs under the default
    // label.
    row.AddComponent<HookProbe>().Label = "row";
    g_log.clear();

    Ref<Node> item = Clone(row, &list);
    EXPECT_EQ(item->Parent(), &list);
    EXPECT_EQ(item->Name(), "Row(Clone)");
    EXPECT_FALSE(item->ActiveSelf());
    // OnCloned runs even on an inactive copy; created and enabled wait for SetActive.
    EXPECT_EQ(g_log, (std::vector<std::string>{"row:cloned"}));
    item->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"row:cloned", "row:created", "row:enabled"}));
}
