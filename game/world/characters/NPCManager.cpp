/*
 * Runs a manager character in two stages. Init stores the row and stand point, registers the
 * character and subscribes to the cards; when the card is owned, InitVisual makes the model, reads
 * the walk path and builds the state machine. From then on UpdateLogic drives the machine: Idle
 * waits out a cooldown and draws the next state by weight, and Move and the specials return to
 * Idle once the animator is back there. The animator thus decides when an action ends, not a
 * timer.
 */
#include "game/world/characters/NPCManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/ScreenPort.h"
#include "game/services/production/NPCManagerService.h"
#include "game/world/characters/NPCManagerController.h"
#include "game/world/components/WalkPath.h"

REGISTER_COMPONENT(NPCManager)

namespace {
// A map shown with no save read (a template check) has no cards to ask about.
bool CardsLoaded() { return Quillon::UserData::NPCManagerData.Value() != nullptr; }

// The load check comes first, so the service is not asked before there are cards.
bool Owned(const std::string& id) { return CardsLoaded() && NPCManagerService::Instance().IsOwned(id); }

// The path marker among the stand point's own children.
WalkPath* FindWalkPath(Node* standPoint) {
    if (!standPoint) return nullptr;
    for (Node* child : standPoint->Children())
        if (auto* path = child->GetComponent<WalkPath>()) return path;
    return nullptr;
}
} // namespace

// Taps come before any model: the click target is the template's own collider.
NPCManager::NPCManager() { MainObject::SetClickable(true); }

void NPCManager::Init(const InitData& data) {
    // The row, the id and the stand point must be set before the subscription below, since its
    // callback can run at once and InitVisual uses them.
    if (const auto* row = Arg<Quillon::ConfigNPCManagerData>(data, 0)) _row = *row;
    if (const auto* point = Arg<Node*>(data, 1); point && *point) _rootWalkpath = **point;
    _id = _row.ID;
    if (CardsLoaded()) _data = NPCManagerService::Instance().GetInfo(_id);
    NPCManagerController::Instance().InitDriverManager(this);
    // Heard at once, then on every change of the cards: the card bought later shows the model without a reload.
    Quillon::UserData::NPCManagerData.Subscribe(*this, [this](const auto&) {
        // Runs on each card change, also after the model is on; InitVisual's first check ends
        // those repeats.
        if (Owned(_id)) InitVisual(_rootWalkpath.Get());
    });
}

void NPCManager::InitVisual(Node* rootWalkpath) {
    if (_model || !_modelHolder) return;
    _model = Instantiate(_row.PrefabPath, _modelHolder.Get());
    // A failed load leaves _model empty, so the next card change tries again.
    if (!_model) return;
    _model->SetLocalPosition({0, 0, 0});
    _model->SetLocalRotation(glm::quat(1, 0, 0, 0));
    _model->SetLocalScale({1, 1, 1});
    if (auto* animator = _model->GetComponentInChildren<Animator>(true)) _anim = *animator;
    // Asked again because the lookup in Init may have come before the card was bought.
    if (CardsLoaded()) _data = NPCManagerService::Instance().GetInfo(_id);

    _walkIndex = 0;
    _walkPoints.clear();
    if (WalkPath* path = FindWalkPath(rootWalkpath)) _walkPoints = path->Points();
    if (!_walkPoints.empty() && _walkPoints.front()) GetNode().SetPosition(_walkPoints.front()->Position());
    // Must come before the weights are handed to the selector. Without a path Move weighs 0, and
    // the default weights leave Idle 5, Special 25 and Special1 25 out of 55.
    if (_walkPoints.empty()) _actionAfterIdleRate[State::Move] = 0;

    for (State state : {State::Idle, State::Move, State::Special, State::Special1})
        _rndSelector.AddItem(state, _actionAfterIdleRate[state]);
    RegisterStates();
    _sm->SwitchState(State::Idle);
}

void NPCManager::RegisterStates() {
    _sm = std::make_unique<GenericStateMachine<State>>(Ref<Object>(*this));
    _sm->RegisterState(State::Idle, [this](StatePhase phase) { OnIdle(phase); });
    _sm->RegisterState(State::Move, [this](StatePhase phase) { OnMove(phase); });
    _sm->RegisterState(State::Special, [this](StatePhase phase) { OnSpecial(phase, "Special"); });
    _sm->RegisterState(State::Special1, [this](StatePhase phase) { OnSpecial(phase, "Special1"); });
}

// A character without its model has no behaviour yet; it only finishes a walk it was given.
void NPCManager::UpdateLogic(float deltaTime) {
    UpdatePosition(deltaTime);
    // _sm is made only in InitVisual, so a null one means there is no model yet.
    if (!GetNode().ActiveInHierarchy() || !_sm) return;
    // Advanced before the state machine, so OnIdle sees this frame's time.
    _cd.Update(deltaTime);
    _sm->Update(deltaTime);
}

void NPCManager::OnIdle(StatePhase phase) {
    if (phase == StatePhase::Enter) {
        _cd.Restart(IDLE_TIME);
        return;
    }
    if (phase != StatePhase::Update || !_cd.isFinished()) return;
    const State next = _rndSelector.GetRandom();
    if (next == State::Idle) {
        // Drawing Idle stays in the state, so the cooldown is restarted here; left finished, it
        // would cause a new draw on the next update.
        _cd.Restart(IDLE_TIME);
        return;
    }
    _sm->SwitchState(next);
}

void NPCManager::OnMove(StatePhase phase) {
    if (phase == StatePhase::Enter) {
        _startMove = false;
        // The character is placed at point 0, so its first walk goes to point 1. With three points
        // the index runs 1, 2, 0, 1; with one point it stays 0.
        if (!_walkPoints.empty()) _walkIndex = (_walkIndex + 1) % static_cast<int>(_walkPoints.size());
        Trigger("Move");
        return;
    }
    if (phase != StatePhase::Update) return;
    // The walk is ordered on the first update with no animator transition under way, and
    // _startMove keeps it to one order per visit to the state.
    if (!_startMove && !InTransition()) {
        if (!_walkPoints.empty()) Move({_walkPoints[static_cast<size_t>(_walkIndex)]}, [this] { Trigger("Idle"); });
        _startMove = true;
    }
    // Arrival only triggers "Idle"; the state ends when the animator has settled there.
    if (BackInIdle()) _sm->SwitchState(State::Idle);
}

void NPCManager::OnSpecial(StatePhase phase, const char* trigger) {
    if (phase == StatePhase::Enter) {
        Trigger(trigger);
        return;
    }
    // No time limit applies: the special lasts until the model's animator has returned to its Idle
    // state.
    if (phase == StatePhase::Update && BackInIdle()) _sm->SwitchState(State::Idle);
}

void NPCManager::Trigger(const char* name) {
    if (!_anim) return;
    _anim->ResetTrigger(name);
    _anim->SetTrigger(name);
}

bool NPCManager::InTransition() const { return _anim && _anim->IsInTransition(); }

// A model without an animator has nothing to wait for, so it is always back.
bool NPCManager::BackInIdle() const { return !_anim || (!_anim->IsInTransition() && _anim->IsInState("Idle")); }

void NPCManager::OnClick(const MapInputEvent& /*evt*/) {
    if (!CardsLoaded()) return;
    // Looked up at the tap rather than taken from _data. Ownership is not tested, so a character
    // still without a model can open the popup too.
    auto card = NPCManagerService::Instance().GetInfo(_id);
    if (!card) return;
    ScreenPort::Get().ShowNpcManagerInfo({card}, 0);
}
