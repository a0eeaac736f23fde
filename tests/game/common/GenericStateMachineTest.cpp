/*
 * Checks the order in which the state machine calls its handlers by letting each one append a line
 * to a shared log. Three sources write to it: the handlers of single states, one handler for all
 * states, and a subscriber to the change event. The tests switch or update the machine and compare
 * the whole log, so an extra, missing or misplaced call fails.
 */
#include "game/common/GenericStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The numbers matter: a new machine starts in value 0, None, and the log writes states as numbers,
// Loading as 1 and Moving as 2.
enum class Wagon { None, Loading, Moving, Parked };

const char* Name(StatePhase phase) {
    switch (phase) {
    case StatePhase::Enter:
        return "enter";
    case StatePhase::Update:
        return "update";
    default:
        return "exit";
    }
}

struct GenericStateMachineTest : ::testing::Test {
    GenericStateMachineTest() {
        machine.SetOnUpdate([this](StatePhase phase) { log.push_back(std::string("all:") + Name(phase)); });
        machine.OnStateChanged.Subscribe(owner, [this](GenericStateMachine<Wagon>& m) {
            log.push_back("changed:" + std::to_string(static_cast<int>(m.CurrentState())));
        });
    }
    void Register(Wagon state, std::string name) {
        // The name is captured by value because the handler outlives this call.
        machine.RegisterState(state, [this, name](StatePhase phase) { log.push_back(name + ":" + Name(phase)); });
    }

    // Must stay above the machine, whose initializer takes a reference to it.
    Object owner;
    GenericStateMachine<Wagon> machine{Ref<Object>(owner)};
    std::vector<std::string> log;
};
} // namespace

TEST_F(GenericStateMachineTest, SwitchesSendExitThenEnterAndOnlyStatesWithHandlersAnnounceThemselves) {
    Register(Wagon::None, "none");
    Register(Wagon::Loading, "loading");
    // The first handler of a state wins: no line from this second one ever shows up in the log.
    Register(Wagon::Loading, "second");
    machine.SwitchState(Wagon::None);
    EXPECT_TRUE(log.empty()) << "a new machine is in state 0 already";

    machine.SwitchState(Wagon::Loading);
    machine.Update(0.25f);
    // None has a handler, yet no none:exit appears: the starting state is left without a call to
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"all:exit", "loading:enter", "all:enter", "changed:1", "loading:update",
                                             "all:update"}));
    EXPECT_EQ(machine.PrevState(), Wagon::None);
    EXPECT_EQ(machine.deltaTime(), 0.25f);

    log.clear();
    machine.SwitchState(Wagon::Parked);
    machine.Update(0.1f);
    // Parked has no handler, so neither its entry nor the change is announced, though the state
    // does change and updates still reach the common handler.
    EXPECT_EQ(log, (std::vector<std::string>{"loading:exit", "all:exit", "all:update"}));
    EXPECT_TRUE(machine.IsCurrentState(Wagon::Parked));
    EXPECT_EQ(machine.Owner().Get(), &owner);
}

TEST_F(GenericStateMachineTest, AHandlerMaySwitchFromInsideItsOwnPhase) {
    machine.RegisterState(Wagon::Loading, [this](StatePhase phase) {
        log.push_back(std::string("loading:") + Name(phase));
        if (phase == StatePhase::Enter) machine.SwitchState(Wagon::Moving);
    });
    Register(Wagon::Moving, "moving");
    machine.SetOnUpdate(nullptr);
    machine.SwitchState(Wagon::Loading);
    // The inner switch runs to its end inside the outer one. Both then announce a change, and as
    // the subscriber reads the current state, it sees Moving, 2, both times.
    EXPECT_EQ(log,
              (std::vector<std::string>{"loading:enter", "loading:exit", "moving:enter", "changed:2", "changed:2"}));
    EXPECT_EQ(machine.PrevState(), Wagon::Loading);
}
