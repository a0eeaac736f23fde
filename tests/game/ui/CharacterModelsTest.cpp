// The models of the valley's people and vehicles read cleanly from the real assets, carry the states, clip events
// and named points that the world drives them by, and play each of their states for a while without an error.
#include "RealAssetsFixture.h"
#include "engine/animation/AnimationSystems.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundScript.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/CvsQuery.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
// The cases append a model's name directly, so both paths have to end in a slash.
const std::string People = "Prefabs/MainGame/NPCs/Models/";
const std::string Vehicles = "Prefabs/MainGame/Vehicles/Models/";

// The order of the states matters. The first has to be the controller's default state, and for a
// controller driven by an integer the position in the list is the number that is sent.
struct ModelCase {
    std::string path;
    // Each is a state of the model's controller; for a trigger-driven controller also a trigger that reaches the
    // state from any other.
    std::vector<std::string> states;
    // Nodes the world attaches to or plays.
    std::vector<std::string> points;
};

// Both Special states begin with the same word, which is what the play test goes by when it
// expects a return to Idle.
const std::vector<std::string> ManagerStates = {"Idle", "Move", "Special", "Special1"};
const std::vector<std::string> DecorStates = {"Idle", "Move", "Special"};
const std::vector<std::string> SleeperStates = {"Idle", "Move", "Sleep"};
const std::vector<std::string> DriveStates = {"Idle", "Move"};
// The positions are the values of the State parameter: None is 0, Idle 1, Open 2, Move 3 and Close
// 4. A new state has to go where the controller numbers it.
const std::vector<std::string> BoatStates = {"None", "Idle", "Open", "Move", "Close"};

// Takes the ids from the first column of the manager table, so a manager added there is tested
// without a change here. A table that can't be read counts as empty text and gives no ids, which
// the first test catches by the number of cases.
std::vector<std::string> ManagerIds() {
    std::vector<std::string> ids;
    Quillon::CvsQuery sheet("Configs/ConfigNPCManager",
                            Assets::ReadText("Configs/ConfigNPCManager", {".tsv"}).value_or(""));
    sheet.Load();
    // Rows with an empty first cell name no manager and are passed over.
    for (const auto& cells : sheet.Rows)
        if (!cells.front().empty()) ids.push_back(cells.front());
    return ids;
}

// Puts together fifteen listed models, six wheelbarrows and one model for each manager in the
// table.
std::vector<ModelCase> Cases() {
    const std::vector<std::string> wheels = {"WheelFL/Rim", "WheelFR/Rim", "WheelRL/Rim", "WheelRR/Rim"};
    // The first list is taken by value and extended, so the shared wheel list stays as it is for
    // the next vehicle.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<ModelCase> cases = {
        {People + "Vinedresser",
         {"Idle", "Move", "Dig", "Nail", "Grow", "Prune", "Fertilize", "Watering", "Take"},
         {"Body/ArmL/Hand", "Body/ArmR/Spade", "Body/ArmR/Hammer", "Body/ArmR/Shears", "Body/ArmR/WateringCan"}},
        {People + "Vintager", {"Idle", "Move", "Take"}, {"Body/ArmR/Shears", "Cutting_SFX"}},
        {People + "VipInvestor", DriveStates, {"Body/Head/Hat"}},
        {People + "SeaportWorker", {"Idle", "Move", "Make"}, {}},
        {People + "Fisher", DecorStates, {}},
        {People + "Gardener", DecorStates, {}},
        {People + "Painter", DecorStates, {}},
        {People + "KiteKids", DecorStates, {"Kid1/Body/ArmR/KiteString/KiteRig/Kite"}},
        {Vehicles + "RawGrapeWapon", SleeperStates,
         with({"Chassis/PointForProduct", "Chassis/Body", "Chassis/Front", "SleepVFX", "SleepSFX", "MovingSFX"},
              wheels)},
        {Vehicles + "ExtraRawGrapeWapon", DriveStates,
         with({"Chassis/PointForProduct", "Chassis/Front", "MovingSFX"}, wheels)},
        {Vehicles + "DeliveryTruck", DriveStates,
         with({"Chassis/PointForProduct", "Chassis/Front", "MovingSFX"}, wheels)},
        {Vehicles + "SpecialDeliveryTruck", DriveStates, with({"Chassis/Front", "MovingSFX"}, wheels)},
        {Vehicles + "VipWagon", DriveStates, with({"Chassis/Front", "MovingSFX"}, wheels)},
        {Vehicles + "WagonLoadGoodSeaport", DriveStates, with({"Chassis/Package", "Chassis/PointForProduct"}, wheels)},
        {Vehicles + "Sailboat",
         BoatStates,
         {"Hull/Sailor", "WaveForward", "WaveBackward", "VFX_music", "SFX_sail", "SFX_idle", "SFX_open", "SFX_close",
          "SFX_sailor_in", "SFX_sailor_out"}},
    };
    // These four kinds are checked for a wheel rim, the two kinds below for the sleeping effect
    // and sound instead. All six share the sleeper states.
    for (const char* kind : {"Raw", "Rinsed", "Clean", "Juice"})
        cases.push_back({Vehicles + "WheelBarrow_" + kind,
                         SleeperStates,
                         {"Barrow/PointForProduct", "Barrow/Tub", "Barrow/Wheel/Rim", "Front", "MovingSFX"}});
    for (const char* kind : {"Order", "Seaport"})
        cases.push_back({Vehicles + "WheelBarrow_" + kind,
                         SleeperStates,
                         {"Barrow/PointForProduct", "Barrow/Tub", "Front", "SleepVFX", "SleepSFX", "MovingSFX"}});
    for (const std::string& id : ManagerIds())
        cases.push_back({People + id, ManagerStates, {"CheerFX"}});
    return cases;
}

// The sailboat and its sailor follow an integer; everyone else is driven by triggers named like the states.
bool DrivenByState(const AnimatorController& controller) { return controller.FindParameter("State") >= 0; }

// Asks for the state at the given index, which has to lie within the list. For the sailboat, index
// 3 sets State to 3, which is Move; for the Vintager, index 2 sets the trigger Take. It only makes
// the request: time has to run before the state is reached.
void Enter(Animator& animator, const std::vector<std::string>& states, size_t index) {
    if (DrivenByState(*animator.Asset())) {
        animator.SetInteger("State", static_cast<int>(index));
    } else {
        animator.SetTrigger(states[index]);
    }
}

// Looks for a transition that starts from any state, ends in the given one and has the trigger of
// the same name among its conditions. Further conditions on that transition are not looked at.
bool ReachedFromAnyState(const AnimatorController& controller, const std::string& state) {
    const int to = controller.FindState(state);
    const int trigger = controller.FindParameter(state);
    for (const AnimatorTransition& t : controller.transitions) {
        // A source of -1 stands for any state. A transition from one particular state doesn't
        // count, because the tests jump between states in list order.
        if (t.from != -1 || t.to != to) continue;
        for (const TransitionCondition& condition : t.conditions)
            if (condition.parameter == trigger && condition.test == ConditionTest::Trigger) return true;
    }
    return false;
}

using CharacterModelsTest = RealAssetsFixture;
} // namespace

TEST_F(CharacterModelsTest, EveryModelReadsCleanlyWithTheStatesPointsAndSoundsTheWorldNeeds) {
    const std::vector<ModelCase> cases = Cases();
    // The fixed cases make 21, so passing 30 takes at least ten managers. Without this check an
    // unread table would quietly leave the managers untested.
    ASSERT_GT(cases.size(), 30u) << "the manager table was not read";
    for (const ModelCase& model : cases) {
        SCOPED_TRACE(model.path);
        auto source = Template::Load(model.path);
        ASSERT_TRUE(source) << "no template";
        EXPECT_TRUE(source->Ok()) << (source->Errors().empty() ? "" : source->Errors().front());
        // The log's count is a running total, so it is noted before the model is made and compared
        // afterwards.
        const int errors = Log::ErrorCount();
        Ref<Node> made = Instantiate(*source);
        ASSERT_TRUE(made);
        EXPECT_EQ(Log::ErrorCount(), errors);

        auto* animator = made->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr) << "no animator on the model's root";
        const AnimatorController* controller = animator->Asset();
        ASSERT_NE(controller, nullptr) << animator->Controller;
        // The default state is an index into the controller's states. The play test also goes back
        // to the first listed state at its end.
        EXPECT_EQ(controller->states[controller->defaultState].name, model.states.front());
        for (const std::string& state : model.states) {
            EXPECT_GE(controller->FindState(state), 0) << "no state " << state;
            // A controller with a State parameter is moved by its integer and has no need of
            // triggers named like its states.
            if (!DrivenByState(*controller)) {
                EXPECT_TRUE(ReachedFromAnyState(*controller, state)) << "no trigger takes any state to " << state;
            }
        }
        for (const std::string& point : model.points)
            EXPECT_NE(made->Find(point), nullptr) << "no node " << point;

        // A sound can be missing or broken without the model failing to load, so each source's
        // script is read and parsed here.
        for (AudioSource* sound : made->GetComponentsInChildren<AudioSource>(true)) {
            EXPECT_FALSE(sound->PlayOnAwake) << sound->Clip << " would start by itself";
            auto text = Assets::ReadText(sound->Clip, {".sfx"});
            ASSERT_TRUE(text) << "no sound " << sound->Clip;
            SoundScript script = SoundScript::Parse(*text, sound->Clip);
            EXPECT_EQ(script.Error(), "");
            // A script may parse without an error and still hold nothing to play, so both are
            // checked.
            EXPECT_FALSE(script.Empty()) << sound->Clip;
        }
        // Removed before the next turn, so the models don't pile up in the scene.
        scene.DestroyImmediate(made.Get());
    }
}

TEST_F(CharacterModelsTest, EveryStatePlaysWithoutAnErrorAndEverySpecialComesBackToIdle) {
    for (const ModelCase& model : Cases()) {
        SCOPED_TRACE(model.path);
        Ref<Node> made = Instantiate(model.path);
        ASSERT_TRUE(made);
        auto* animator = made->GetComponent<Animator>();
        ASSERT_TRUE(animator && animator->Asset());
        // Noted after the model is made, so that only errors raised while playing count here.
        const int errors = Log::ErrorCount();
        // The animator is not reset between states, so each is entered from wherever the one
        // before it left the model.
        for (size_t i = 0; i < model.states.size(); ++i) {
            const std::string& state = model.states[i];
            Enter(*animator, model.states, i);
            bool reached = false;
            // One second is run frame by frame, because a short state could begin and end between
            // two wider looks. The next state counts as well, so a blend that is still under way
            // is enough.
            for (int frame = 0; frame < 60; ++frame) {
                RunFor(1.0f / 60);
                reached = reached || animator->IsInState(state) || animator->NextStateName() == state;
            }
            EXPECT_TRUE(reached) << state << " was never played";
            // This matches names that begin with Special, so Special1 too. With the second already
            // played, the clip has about five seconds to end and hand back to Idle.
            if (state.rfind("Special", 0) == 0) {
                RunFor(4);
                EXPECT_TRUE(animator->IsInState("Idle")) << state << " ended in " << animator->CurrentStateName();
            }
        }
        // The last state may be one that holds, such as Sleep or Close, so the way back to the
        // first state is tried as well.
        Enter(*animator, model.states, 0);
        RunFor(1);
        EXPECT_EQ(animator->CurrentStateName(), model.states.front());
        EXPECT_EQ(Log::ErrorCount(), errors);
        scene.DestroyImmediate(made.Get());
    }
}

// Planting hangs on two clip events: the seedling goes into the hand at the first and into the soil at the second.
// They come once each, in that order, from Nail on; the regrowth clips and the digging raise none.
TEST_F(CharacterModelsTest, ThePlanterLiftsTheSeedlingThenSetsItOnlyWhilePlanting) {
    Ref<Node> planter = Instantiate(People + "Vinedresser");
    ASSERT_TRUE(planter);
    auto* animator = planter->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Declared before the subscription, so it is destroyed after it, and the callback never has a
    // dead list to write to.
    std::vector<std::pair<std::string, int>> heard;
    Subscription listening =
        animator->Events.Subscribe([&](const AnimationEvent& e) { heard.emplace_back(e.name, e.integer); });

    for (const char* phase : {"Dig", "Prune", "Fertilize", "Watering"}) {
        animator->SetTrigger(phase);
        RunFor(3);
    }
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(heard.empty()) << heard.front().first;

    // Nail is given six seconds and Grow two more before the list is read, so an event that came
    // again in that time would show up as a third entry.
    animator->SetTrigger("Nail");
    RunFor(6);
    animator->SetTrigger("Grow");
    RunFor(2);
    // Both events have the same name, and the integer tells them apart: 0 comes first, then 1.
    // Comparing the whole lists checks the count and the order together.
    const std::vector<std::pair<std::string, int>> planting = {{"CallAttachToPoint", 0}, {"CallAttachToPoint", 1}};
    EXPECT_EQ(heard, planting);
}
