#pragma once
// A manager character beside a machine or a store: one per card id the object's row names. It stands without a model
// and does nothing until the player owns the card; then it puts on the card's model at once and idles, strolls its
// stand point's walk path and plays its two specials at random. A tap opens the card's popup.
//
//     Init data: [ConfigNPCManagerData row, Node* stand point]   (NPCManagerController makes and places it)
#include "engine/animation/Animator.h"
#include "game/common/Cooldown.h"
#include "game/common/GenericStateMachine.h"
#include "game/common/WeightedRandomSelector.h"
#include "game/data/ConfigNPCManager.h"
#include "game/world/MoveableObject.h"
#include "game/world/characters/INPCManager.h"

#include <boost/describe.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {
class UserNPCManager;
}

class NPCManager : public MoveableObject, public INPCManager {
public:
    enum class State { None = 0, Idle = 1, Move = 2, Special = 3, Special1 = 4 };
    static constexpr int IDLE_TIME = 2;

    NPCManager();

    void Init(const InitData& data) override;
    // Puts on the card's model and starts the behaviour; once only.
    void InitVisual(Node* rootWalkpath);

    bool IsMax() const override { return false; }
    const std::string& Id() const { return _id; }
    const std::shared_ptr<Quillon::UserNPCManager>& Data() const { return _data; }

    // What the character is doing; None until it has its model.
    State CurrentState() const { return _sm ? _sm->CurrentState() : State::None; }
    int WalkIndex() const { return _walkIndex; }
    const std::vector<Ref<Node>>& WalkPoints() const { return _walkPoints; }
    Node* Model() const { return _model.Get(); }
    const WeightedRandomSelector<State>& Selector() const { return _rndSelector; }

    void OnClick(const MapInputEvent& evt) override;

    // Template
    Ref<Node> _modelHolder;
    // The weights of what follows an idle spell.
    std::map<State, int> _actionAfterIdleRate{
        {State::Idle, 5}, {State::Move, 45}, {State::Special, 25}, {State::Special1, 25}};

protected:
    void UpdateLogic(float deltaTime) override;

private:
    void RegisterStates();
    void OnIdle(StatePhase phase);
    void OnMove(StatePhase phase);
    void OnSpecial(StatePhase phase, const char* trigger);
    void Trigger(const char* name);
    bool InTransition() const;
    // Back in the model's Idle state, with no transition under way.
    bool BackInIdle() const;

    std::string _id;
    Quillon::ConfigNPCManagerData _row;
    Ref<Node> _model;
    Cooldown _cd;
    std::unique_ptr<GenericStateMachine<State>> _sm;
    int _walkIndex = 0;
    std::vector<Ref<Node>> _walkPoints;
    Ref<Animator> _anim;
    WeightedRandomSelector<State> _rndSelector;
    std::shared_ptr<Quillon::UserNPCManager> _data;
    Ref<Node> _rootWalkpath;
    bool _startMove = false;

public:
    BOOST_DESCRIBE_CLASS(NPCManager, (MoveableObject), (_modelHolder), (), ())
};
