// The machine, packer and product models as the production world loads them: every model the tables name reads
// cleanly, holds the parts the world code looks for, and plays its clips for a while without a warning. A machine's
// cycle is driven by its triggers, as the machine drives it, and the events it raises are checked against the parts
// of the model and the steps of the products.
#include "RealAssetsFixture.h"
#include "engine/animation/AnimationSystems.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigVineyard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quillon;

namespace {
// These names are looked up as clips. Idle is missing because it is checked only as a state with a
// trigger.
const char* const Phases[] = {"Take", "Make", "WaitToFinish", "Finish"};
// Each name is used twice: as a node under the model's root, and as the tail of the event names
// that start and stop it, such as "Play_Taking_FX".
const char* const Effects[] = {"Taking_FX", "Making_FX", "Finishing_FX"};
// Every product a machine makes has two steps before its finished look, so step models 0 to 2.
constexpr int ProductSteps = 3;

struct MachineModel {
    std::string path;
    // The packing bench has no event relay: it takes and drops at the ends of its fixed phases.
    bool packing = false;
};

// Gathers the paths in table order, each one once, so a look shared by several rows is tested a
// single time. A path that occurs again keeps the packing flag of the first row that named it.
std::vector<MachineModel> MachineModels() {
    std::vector<MachineModel> models;
    auto add = [&](const std::string& path, bool packing) {
        auto same = [&](const MachineModel& m) { return m.path == path; };
        // An empty table cell means no model and is skipped rather than loaded.
        if (!path.empty() && std::none_of(models.begin(), models.end(), same)) models.push_back({path, packing});
    };
    for (const auto& row : ConfigEvolveMachines::Instance().dataArray()) {
        const bool packing = row.ID_NPC == "PackingMachine";
        add(row.DefaultPath, packing);
        for (const std::string& path : row.MachinePath)
            add(path, packing);
    }
    return models;
}

// The world's template of a stage lives at the table's path and includes the model beside it, under "Models".
std::string ModelOf(const std::string& productPath, const std::string& suffix = "") {
    // The path must contain a slash, since the second substr throws when rfind finds none. That
    // substr starts at the slash and so keeps it: "A/B/Crate" with suffix "1" becomes
    // "A/B/Models/Crate1".
    const size_t slash = productPath.rfind('/');
    return productPath.substr(0, slash) + "/Models" + productPath.substr(slash) + suffix;
}

// Walks the tree parent first and children in order, so models of the same build give lists that
// can be compared entry by entry. Alpha is left out, so two models that differ only in
// transparency count as the same colour.
void CollectColours(const Node& node, std::vector<std::string>& out) {
    if (auto* renderer = node.GetComponent<MeshRenderer>()) {
        const glm::vec4& c = renderer->Color;
        out.push_back(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
    }
    for (const Node* child : node.Children())
        CollectColours(*child, out);
}

struct MachineModelsTest : RealAssetsFixture {
    Ref<Node> Make(const std::string& path) {
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns one. A template that did not load yields an empty Ref, so
        // callers assert on the result before using it.
        auto source = Template::Load(path);
        EXPECT_TRUE(source && source->Ok())
            << path << ": " << (source && !source->Errors().empty() ? source->Errors().front() : "");
        return source ? Instantiate(*source) : Ref<Node>();
    }
    // Every sound of the model reads.
    static void ExpectSounds(const Node& model, const std::string& path) {
        for (auto* source : model.GetComponentsInChildren<AudioSource>(true)) {
            auto clip = AudioClip::Load(source->Clip);
            EXPECT_TRUE(clip && !clip->Empty()) << path << ": " << source->Clip;
        }
    }
};
} // namespace

TEST_F(MachineModelsTest, EveryMachineModelRunsTheCycleItsMachineDrives) {
    const auto models = MachineModels();
    // The count holds only because repeated paths were dropped: 4 kinds times 4 looks is 16, plus
    // 2 benches. A new look in the tables has to be matched here.
    ASSERT_EQ(models.size(), 18u) << "four kinds in four looks, and the packing bench in two";
    for (const MachineModel& model : models) {
        SCOPED_TRACE(model.path);
        Ref<Node> root = Make(model.path);
        ASSERT_TRUE(root);
        auto* animator = root->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        const AnimatorController* controller = animator->Asset();
        ASSERT_NE(controller, nullptr);

        for (const char* state : {"Idle", "Take", "Make", "WaitToFinish", "Finish"}) {
            EXPECT_GE(controller->FindState(state), 0) << state;
            // A trigger carries the same name as the state it leads to. This one is an ASSERT
            // because the index is used on the parameter list right after.
            const int trigger = controller->FindParameter(state);
            ASSERT_GE(trigger, 0) << state;
            EXPECT_EQ(controller->parameters[trigger].type, ParameterType::Trigger);
            const bool fromAny =
                std::any_of(controller->transitions.begin(), controller->transitions.end(), [&](auto& t) {
                    // A negative source index marks a transition from any state. Exactly one
                    // condition is required, so that nothing besides the trigger can hold the
                    // change back.
                    return t.from < 0 && controller->states[t.to].name == state && t.conditions.size() == 1 &&
                           t.conditions[0].parameter == trigger;
                });
            EXPECT_TRUE(fromAny) << state << " is not reached from every state by its trigger";
        }
        // The clip lookups further down index the clip list without checking again, so a missing
        // clip has to end the test here.
        for (const char* phase : Phases)
            ASSERT_GE(controller->FindClip(phase), 0) << phase;
        // Take and Finish play once, their hand-overs early; Make goes round as often as its share of the time asks.
        for (const char* phase : {"Take", "Finish"})
            EXPECT_FALSE(controller->clips[controller->FindClip(phase)].loop) << phase;
        EXPECT_TRUE(controller->clips[controller->FindClip("Make")].loop);
        for (const char* effect : Effects) {
            Node* node = root->Find(effect);
            ASSERT_NE(node, nullptr) << effect;
            auto* particles = node->GetComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr) << effect;
            // Effects must stay silent until a clip raises their Play_ event; the recorded events
            // are checked for that below.
            EXPECT_FALSE(particles->PlayOnAwake) << effect;
        }
        for (const char* fill : {"InputGrape", "OutputGrape"}) {
            Node* node = root->Find(fill);
            ASSERT_NE(node, nullptr) << fill;
            EXPECT_NE(node->GetComponent<MeshRenderer>(), nullptr) << fill;
        }
        // Kept for later: its number of children is the upper bound for the point numbers that the
        // attach events carry.
        Node* points = root->Find("Points");
        ASSERT_NE(points, nullptr);
        ASSERT_NE(points->Find("Point_0"), nullptr);
        if (model.packing) {
            Node* packagers = root->Find("PointsPackager");
            ASSERT_NE(packagers, nullptr);
            EXPECT_GE(packagers->ChildCount(), 1u);
        }
        ExpectSounds(*root, model.path);

        std::vector<AnimationEvent> events;
        // Events are recorded in the order they are raised, which the check of take before attach
        // relies on.
        Subscription listening = animator->Events.Subscribe([&](const AnimationEvent& e) { events.push_back(e); });
        for (const char* state : {"Take", "Make", "WaitToFinish", "Finish", "Idle"}) {
            animator->SetTrigger(state);
            // Only events that fall inside these windows are recorded, so a clip has to raise its
            // events within about 30 frames, or about 120 for Make.
            RunFor(std::string(state) == "Make" ? 2.0f : 0.5f);
            EXPECT_EQ(animator->CurrentStateName(), state);
        }
        // Recording stops before iterators into the list are taken, because a further push_back
        // could reallocate it and leave them dangling.
        listening.Release();

        // Finds the earliest event of that name, or the end of the list when there is none. An
        // empty text matches whatever text the event has.
        auto first = [&](const std::string& name, const std::string& text = "") {
            return std::find_if(events.begin(), events.end(), [&](const AnimationEvent& e) {
                return e.name == name && (text.empty() || e.text == text);
            });
        };
        for (const AnimationEvent& e : events) {
            if (e.name.starts_with("Play_") || e.name.starts_with("Stop_")) {
                // Both prefixes are five characters long, so "Stop_Making_FX" leaves "Making_FX",
                // which must be a node of this model.
                EXPECT_NE(root->Find(e.name.substr(5)), nullptr) << e.clip << ": " << e.name;
            } else if (e.name == "CallChangeModel") {
                EXPECT_TRUE(e.integer >= 0 && e.integer < ProductSteps) << e.clip << ": step " << e.integer;
            } else if (e.name == "CallAttachToPoint" || e.name == "CallAttachToPointNonReset") {
                // The integer is an index into the children of Points: with four children, 0 to 3
                // pass. The sign is tested first because a negative value would turn huge in the
                // cast.
                EXPECT_TRUE(e.integer >= 0 && static_cast<size_t>(e.integer) < points->ChildCount()) << e.clip;
            } else if (e.name == "CallTrigger") {
                EXPECT_FALSE(model.packing) << "the packing bench has nobody listening for " << e.text;
            } else {
                ADD_FAILURE() << e.clip << ": nothing listens for " << e.name;
            }
        }
        for (const char* effect : Effects) {
            EXPECT_NE(first(std::string("Play_") + effect), events.end()) << effect << " never plays";
            EXPECT_NE(first(std::string("Stop_") + effect), events.end()) << effect << " never stops";
        }
        // What follows demands CallTrigger events, which the loop above forbids for the packing
        // bench.
        if (model.packing) continue;
        auto take = first("CallTrigger", "TakeProductBegin");
        auto attach = first("CallAttachToPoint");
        // Either of two texts counts as the drop, which the helper above cannot express as it
        // compares with one text only.
        auto drop = std::find_if(events.begin(), events.end(), [](const AnimationEvent& e) {
            return e.name == "CallTrigger" && (e.text == "DropProduct" || e.text == "DropProductBegin");
        });
        // The iterators are dereferenced next, so a missing event must end the test rather than
        // just be noted.
        ASSERT_NE(take, events.end());
        EXPECT_EQ(take->clip, "Take");
        ASSERT_NE(attach, events.end()) << "a product glides in until it is attached";
        EXPECT_EQ(attach->clip, "Take");
        EXPECT_LT(take - events.begin(), attach - events.begin());
        ASSERT_NE(drop, events.end());
        EXPECT_EQ(drop->clip, "Finish");
        // The phases run on the machine's clock: the hand-overs come early, well before their clips end.
        for (auto event : {take, drop})
            EXPECT_LT(event->time, 0.5f * controller->clips[controller->FindClip(event->clip)].length) << event->text;
        // Counts CallTrigger events whatever their text. As a take and a drop are already found, a
        // total of two rules out a repeated hand-over and a trigger of another name.
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const AnimationEvent& e) { return e.name == "CallTrigger"; }),
                  2)
            << "one take and one drop a cycle";
    }
    // The message is only evaluated on failure, so front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MachineModelsTest, ThePackagerIdlesAndWorks) {
    Ref<Node> packager = Make("Prefabs/MainGame/NPCs/Packager");
    ASSERT_TRUE(packager);
    auto* animator = packager->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Work comes twice to show that the trigger works again after a return to Idle.
    for (const char* state : {"Work", "Idle", "Work"}) {
        animator->SetTrigger(state);
        RunFor(1);
        EXPECT_EQ(animator->CurrentStateName(), state);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MachineModelsTest, EveryStageOfEveryKindHasTheModelsItsProductShows) {
    using Column = std::string ConfigKindOfVineyardData::*;
    // The column is a pointer to member, so one table row can name a field of the config and the
    // loop reads it from each kind in turn.
    struct Stage {
        Column column;
        const char* suffix;
        std::vector<std::string> parts;
    };
    const std::string c = "Container/Container2/";
    // The Product0 column appears three times because its path leads to three models, told apart
    // by suffix alone.
    const std::vector<Stage> stages = {
        {&ConfigKindOfVineyardData::Product0PrefabPath,
         "",
         {c + "Step0", c + "Step0/Seedling", c + "Step1", c + "Step2", c + "Step3"}},
        {&ConfigKindOfVineyardData::Product0PrefabPath, "1", {c + "Base", c + "Step0", c + "Step1", c + "Step2"}},
        {&ConfigKindOfVineyardData::Product0PrefabPath, "_Root", {"Base", "Stump"}},
        {&ConfigKindOfVineyardData::Product1PrefabPath, "", {c + "Model"}},
        {&ConfigKindOfVineyardData::Product2PrefabPath, "", {c + "Model", c + "Flow0", c + "Flow1"}},
        {&ConfigKindOfVineyardData::Product3PrefabPath, "", {c + "Model", c + "Flow0", c + "Flow1"}},
        {&ConfigKindOfVineyardData::Product4PrefabPath, "", {c + "Model", c + "Flow0", c + "Flow1"}},
        {&ConfigKindOfVineyardData::Product5PrefabPath, "", {c + "Model", c + "Flow0", c + "Flow1", c + "InPackage"}},
        {&ConfigKindOfVineyardData::ProductPackedPrefabPath, "", {c + "Model", c + "Closed", c + "Points", "Effects"}},
    };
    const auto& kinds = ConfigKindOfVineyard::Instance().dataArray();
    ASSERT_EQ(kinds.size(), 3u);
    for (const Stage& stage : stages) {
        std::vector<std::vector<std::string>> colours;
        for (const auto& kind : kinds) {
            const std::string path = ModelOf(kind.*stage.column, stage.suffix);
            SCOPED_TRACE(path);
            Ref<Node> model = Make(path);
            ASSERT_TRUE(model);
            for (const std::string& part : stage.parts)
                EXPECT_NE(model->Find(part), nullptr) << part;
            ExpectSounds(*model, path);
            // One list is added per kind, in the order of the table, so index i means the same
            // kind in both. A failed load ends the test before the two can drift apart.
            colours.emplace_back();
            CollectColours(*model, colours.back());
        }
        // The kinds are told apart by colour; a bare stump looks the same whatever grew on it.
        if (std::string(stage.suffix) == "_Root") continue;
        // Compares each pair once: with three kinds, 0-1, 0-2 and 1-2. A single differing entry in
        // the lists is enough to pass.
        for (size_t i = 0; i < colours.size(); ++i)
            for (size_t j = i + 1; j < colours.size(); ++j)
                EXPECT_TRUE(colours[i] != colours[j]) << ModelOf(kinds[i].*stage.column, stage.suffix) << " and "
                                                      << ModelOf(kinds[j].*stage.column, stage.suffix);
    }
    // No frame has run until now, so warnings that are logged only while frames run can first show
    // up here.
    RunFor(1);
    EXPECT_TRUE(problems.empty()) << problems.front();
}
