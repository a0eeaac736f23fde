/*
 * Loads the model that fits a machine's evolve level, drives its animator and tells the machine
 * how long each phase lasts. Loading measures the model's clips, and from them comes one animator
 * speed that makes the four weighted phases fill the process time; later changes of that time only
 * rescale the speed. Products attached to the model are tracked so that they outlive a model swap.
 * Two per-frame glides carry a product to the model's first point or out to an end position.
 */
#include "game/world/machines/MachineVisualController.h"

#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/data/ConfigMachine.h"
#include "game/model/UserMachineData.h"
#include "game/world/AnimParam.h"
#include "game/world/components/ChildAnimEventListener.h"
#include "game/world/machines/MachineInProductionChain_FX.h"
#include "game/world/machines/ModelMachine.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <glm/glm.hpp>

using namespace Quillon;

namespace {
// Where a product the old model held waits, out of sight under the holder, when the model is swapped.
const glm::vec3 kOutOfSight{-5, -5, -5};

// The index is shared by _animationRatio and _dicClip, so this order must match the ratio columns
// of the animation config. Idle and unknown clips give -1 and add nothing to the timing.
int PhaseIndex(const std::string& name) {
    if (name == AnimParam::Take) return 0;
    if (name == AnimParam::Make) return 1;
    if (name == AnimParam::WaitToFinish) return 2;
    if (name == AnimParam::Finish) return 3;
    return -1;
}
} // namespace

const std::string& MachineVisualController::TakeName() { return AnimParam::Take; }
const std::string& MachineVisualController::MakeName() { return AnimParam::Make; }
const std::string& MachineVisualController::WaitName() { return AnimParam::WaitToFinish; }
const std::string& MachineVisualController::FinishName() { return AnimParam::Finish; }

const std::string& MachineVisualController::GetStateName(MachineState state) {
    switch (state) {
    case MachineState::Take:
        return AnimParam::Take;
    case MachineState::Make:
        return AnimParam::Make;
    case MachineState::WaitToFinish:
        return AnimParam::WaitToFinish;
    case MachineState::Finish:
        return AnimParam::Finish;
    case MachineState::Idle:
        break;
    }
    return AnimParam::Idle;
}

ChildAnimEventListener* MachineVisualController::Listener() const {
    return _model ? _model->GetComponent<ChildAnimEventListener>() : nullptr;
}

// Loading

std::string MachineVisualController::GetModelPath() const {
    if (!_dat) return {};
    const auto& rows = ConfigEvolveMachines::Instance().Index();
    auto row = rows.find(_id);
    if (row == rows.end()) return {};
    const int index = _dat->EvolveLevelIndex();
    // Index -1 selects the default model, 0 and up the evolve models. An index past the list gives
    // an empty path, which loads no model.
    if (index == -1) return row->second.DefaultPath;
    if (index >= 0 && index < static_cast<int>(row->second.MachinePath.size()))
        return row->second.MachinePath[static_cast<size_t>(index)];
    return {};
}

void MachineVisualController::LoadMachineModel(const std::string& id, Node* holder,
                                               std::shared_ptr<UserMachineData> dat) {
    _id = id;
    if (holder) _holder = holder;
    if (dat) _dat = std::move(dat);

    // Held products are moved to the holder before the old model is destroyed, since a node's
    // children are destroyed with it.
    if (_model) {
        for (const Ref<IProduct>& product : _holdProducts) {
            if (!product || !_holder) continue;
            product->GetNode().SetParent(_holder.Get(), false);
            product->GetNode().SetLocalPosition(kOutOfSight);
        }
        _holdProducts.clear();
        if (ChildAnimEventListener* listener = Listener()) listener->Clear();
        Destroy(_model);
    }
    _model.Reset();
    _anim.Reset();
    _modelMachine.Reset();
    _modelGrapeFlow.Reset();
    _isMoveBegin = false;
    _isInit = false;

    const std::string path = GetModelPath();
    // From here on a failed load leaves no model and _isInit false, so state changes are ignored
    // and each phase reports 1 s.
    if (path.empty() || !_holder) return;
    Ref<Node> model = Instantiate(path, _holder.Get());
    if (!model) return;
    model->SetActive(true);
    model->SetLocalPosition(glm::vec3(0));
    _model = model;
    _anim = model->GetComponent<Animator>();
    _modelMachine = model->GetComponent<ModelMachine>();
    _modelGrapeFlow = model->GetComponent<MachineInProductionChain_FX>();
    Measure();
}

void MachineVisualController::ReadRatios() {
    if (!_dat) return;
    const int milestone = _dat->CurrentEvolveMilestone();
    // The first row for this machine and milestone wins. Ratios that the row does not supply keep
    // their former values.
    for (const ConfigMachineAnimData& row : ConfigMachineAnim::Instance().dataArray()) {
        if (row.ID_Machine != _id || row.Milestone != milestone) continue;
        for (size_t i = 0; i < _animationRatio.size() && i < row.AnimRatio.size(); ++i)
            _animationRatio[i] = row.AnimRatio[i];
        return;
    }
}

// A model without an animator or clips leaves every phase at 1 s.
void MachineVisualController::Measure() {
    if (!_anim || _anim->Clips().empty() || !_dat) return;
    _baseProcessTime = _dat->ProcessTime();
    ReadRatios();
    _dicClip = {};
    for (const AnimationClip& clip : _anim->Clips()) {
        const int phase = PhaseIndex(clip.name);
        if (phase >= 0)
            _dicClip[static_cast<size_t>(phase)] = {clip.length, _animationRatio[static_cast<size_t>(phase)]};
    }
    _totalAnimTimePerEvolveSet = 0;
    _totalAnimTimePerEvolveSetWithRatio = 0;
    // Speed is the weighted sum over the process time. Lengths 1, 2, 1, 1 with ratios 1, 1.5, 1, 1
    // sum to 6; for a process time of 3 s the speed is 2, and the phases last 0.5, 1.5, 0.5 and
    // 0.5 s, 3 s together.
    for (const auto& [length, ratio] : _dicClip) {
        _totalAnimTimePerEvolveSet += length;
        _totalAnimTimePerEvolveSetWithRatio += length * ratio;
    }
    if (_totalAnimTimePerEvolveSetWithRatio <= 0 || _baseProcessTime <= 0) return;
    _isInit = true;
    _speed = CalcSpeed();
    _anim->Speed = _speed;
}

// Swaps the model in mid-cycle and returns new phase length over old, so 2 s becoming 1 s gives
// 0.5; it returns 1 when no phase was playing. Name, length and played time are read first,
// because loading replaces the animator and the clip table.
float MachineVisualController::Evolve(int evolveLevel) {
    std::string name;
    float cachePlayingTime = 0;
    if (_anim) {
        for (const std::string* phase : {&MakeName(), &TakeName(), &WaitName(), &FinishName()}) {
            if (!_anim->IsInState(*phase)) continue;
            name = *phase;
            cachePlayingTime = GetParamTime(name);
            break;
        }
        _playedTime = _anim->NormalizedTime();
    }
    Log::Debug("Evolve of {}: {} s of {} at {}", _id, cachePlayingTime, name.empty() ? "no phase" : name, _playedTime);

    LoadMachineModel(_id);

    float newTimeRatio = 1;
    if (!name.empty() && cachePlayingTime > 0) {
        newTimeRatio = GetParamTime(name) / cachePlayingTime;
        _playedTime *= newTimeRatio;
    }
    // _state survives the load, so the new animator enters the state the old one was in.
    if (_anim) _anim->Play(GetStateName(_state), _playedTime);
    UpgradeEvolve(evolveLevel);
    IsInTransition = true;
    return newTimeRatio;
}

// Animation and timing

void MachineVisualController::SetState(MachineState state) {
    // A repeated state is dropped here, so the trigger is not set twice. The old state's trigger
    // is reset because one not yet consumed would stay set and could fire later.
    if (!_isInit || !_anim || state == _state) return;
    _anim->ResetTrigger(GetStateName(_state));
    _state = state;
    _anim->SetTrigger(GetStateName(state));
    if (state == MachineState::Idle || state == MachineState::Take) IsInTransition = false;
}

// Length in seconds at the current speed, with 1 s as the fallback for an unmeasured model or an
// unknown name.
float MachineVisualController::GetParamTime(const std::string& name) const {
    const int phase = PhaseIndex(name);
    if (!_isInit || phase < 0 || _speed <= 0) return 1;
    const auto& [length, ratio] = _dicClip[static_cast<size_t>(phase)];
    return length * ratio / _speed;
}

float MachineVisualController::CalcSpeed() const {
    return _baseProcessTime > 0 ? _totalAnimTimePerEvolveSetWithRatio / _baseProcessTime : 1.0f;
}

void MachineVisualController::UpdateLogic() {
    if (!_isInit || !_dat) return;
    const float processTime = _dat->ProcessTime();
    // The exact comparison is enough, as _baseProcessTime is a stored copy of the same value; the
    // speed is recomputed only when the process time has changed.
    if (processTime == _baseProcessTime || processTime <= 0) return;
    _baseProcessTime = processTime;
    _speed = CalcSpeed();
    if (_anim) _anim->Speed = _speed;
}

void MachineVisualController::UpgradeEvolve(int /*evolveLevel*/) {
    if (!_isInit) return;
    _speed = CalcSpeed();
    if (_anim) _anim->Speed = _speed;
}

void MachineVisualController::ResumeAnim() {
    if (_isInit && _anim) _anim->Speed = _speed;
}

void MachineVisualController::StopAnim() {
    // _speed itself is untouched, which is what lets ResumeAnim restore the pace.
    if (_isInit && _anim) _anim->Speed = 0;
}

// Products in the model

void MachineVisualController::Hold(const Ref<IProduct>& product) {
    // A product passes through here at several steps of one cycle, so it is added only once.
    if (std::find(_holdProducts.begin(), _holdProducts.end(), product) == _holdProducts.end())
        _holdProducts.push_back(product);
}

void MachineVisualController::ReplaceModelDataAtStep(const ProductList& products, int step) {
    if (!_modelMachine) return;
    for (const Ref<IProduct>& product : products) {
        if (!product) continue;
        product->ReplaceModelAtStep(step);
        Hold(product);
    }
}

void MachineVisualController::AttachproductToPoint(const ProductList& products, int index) {
    if (_modelMachine) {
        for (const Ref<IProduct>& product : products) {
            if (!product) continue;
            _modelMachine->AttachToPoint(product->GetNode(), index);
            Hold(product);
        }
    }
    // Ends the begin glide; otherwise Update would go on pulling the node towards point 0 after it
    // was attached.
    _isMoveBegin = false;
}

void MachineVisualController::AttachproductToPointNonReset(const ProductList& products, int index) {
    if (_modelMachine) {
        for (const Ref<IProduct>& product : products) {
            if (!product) continue;
            _modelMachine->AttachToPointNonReset(product->GetNode(), index);
            Hold(product);
        }
    }
    _isMoveBegin = false;
}

// Forgets the products that have left and keeps those still inside: holding A, B and C with B
// still inside leaves B. This way a partial drop does not lose track of the rest.
void MachineVisualController::DropProduct(const ProductList& stillInside) {
    ProductList kept;
    for (const Ref<IProduct>& product : _holdProducts)
        if (product && std::find(stillInside.begin(), stillInside.end(), product) != stillInside.end())
            kept.push_back(product);
    _holdProducts = std::move(kept);
}

// Glides

void MachineVisualController::MoveProductToFitAtBegin(Node& product) {
    // Both glides share _targetMove, so the latest call decides which node moves.
    _targetMove = &product;
    _isMoveBegin = true;
}

void MachineVisualController::MoveProductToFitAtEnd(Node& product, const glm::vec3& endPos,
                                                    std::function<void()> done) {
    _targetMove = &product;
    _endPos = endPos;
    _moveEndDone = std::move(done);
    _isMoveEnd = true;
}

void MachineVisualController::Update(float deltaTime) {
    // The share of the remaining way covered this frame: 0.4 at 0.05 s. The clamp makes frames of
    // 0.125 s or longer land on the goal instead of overshooting it.
    const float f = std::clamp(deltaTime * 8, 0.0f, 1.0f);
    if (_isMoveBegin) {
        Node* point = _modelMachine ? _modelMachine->Point(0) : nullptr;
        if (!_targetMove || !point) {
            _isMoveBegin = false;
        } else {
            Node& target = *_targetMove;
            target.SetPosition(glm::mix(target.Position(), point->Position(), f));
        }
    }
    if (!_isMoveEnd) return;
    // A missing target counts as arrived, so the glide still ends and its callback still runs.
    bool arrived = !_targetMove;
    if (!arrived) {
        Node& target = *_targetMove;
        target.SetPosition(glm::mix(target.Position(), _endPos, f));
        target.SetLocalScale(glm::mix(target.LocalScale(), glm::vec3(1), f));
        target.SetLocalEuler(glm::mix(target.LocalEuler(), glm::vec3(0), f));
        arrived = glm::distance(target.Position(), _endPos) < 0.01f;
    }
    if (!arrived) return;
    _isMoveEnd = false;
    // The flag and the callback are cleared before the call, so that the callback may start
    // another end glide without having it wiped afterwards.
    auto done = std::move(_moveEndDone);
    _moveEndDone = nullptr;
    if (done) done();
}
