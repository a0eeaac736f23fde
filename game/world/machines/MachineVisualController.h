#pragma once
// The look of one machine: loads the model of its evolve level under the machine's holder, drives the model's
// animator, and times the four animated phases so that one cycle of animation lasts the machine's process time.
// Each phase's share is its clip length times its ratio (ConfigMachineAnim); the animator plays at the speed that
// fits the whole into the process time. Also swaps the model in place on an evolve without breaking the cycle, glides
// products into and out of the model, and keeps track of the products the model holds.
//
//     visual.LoadMachineModel(ID, _machineHolder.Get(), _data);
//     float take = visual.GetTakeTime();      // 1 s a phase until a model with clips is measured
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/world/MachineState.h"
#include "game/world/products/IProduct.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quillon {
class UserMachineData;
}
class ModelMachine;
class MachineInProductionChain_FX;
class ChildAnimEventListener;

class MachineVisualController {
public:
    // Loading
    // The model of the current evolve level replaces the one shown. Holder and data are kept when not given. Products
    // the old model held are put back under the holder, out of sight, first.
    void LoadMachineModel(const std::string& id, Node* holder = nullptr,
                          std::shared_ptr<Quillon::UserMachineData> dat = nullptr);
    // The machine's stats wrapper, when the service hands out a new one.
    void SetData(std::shared_ptr<Quillon::UserMachineData> dat) { _dat = std::move(dat); }
    // DefaultPath before the first milestone, then MachinePath by milestone; empty past its end.
    std::string GetModelPath() const;
    // Swaps in the new level's model, carrying the running state and its progress over. Returns the factor by which
    // the machine scales the time spent in its phase: the new phase length over the old.
    float Evolve(int evolveLevel);
    // Set by Evolve until the machine next enters Idle or Take: the machine takes and drops at the ends of its phases
    // itself rather than wait for the new model's events.
    bool IsInTransition = false;

    // The model
    Node* Model() const { return _model.Get(); }
    Animator* Anim() const { return _anim.Get(); }
    ModelMachine* GetModelMachine() const { return _modelMachine.Get(); }
    MachineInProductionChain_FX* Fx() const { return _modelGrapeFlow.Get(); }
    ChildAnimEventListener* Listener() const;
    bool IsInit() const { return _isInit; }

    // Animation and timing
    // Sets the trigger named after the state, once per change.
    void SetState(MachineState state);
    MachineState State() const { return _state; }
    float GetTakeTime() const { return GetParamTime(TakeName()); }
    float GetMakeTime() const { return GetParamTime(MakeName()); }
    float GetWaitToFinishTime() const { return GetParamTime(WaitName()); }
    float GetFinishTime() const { return GetParamTime(FinishName()); }
    // Clip length times ratio over the speed; 1 before a model with clips is measured.
    float GetParamTime(const std::string& name) const;
    float CalcSpeed() const;
    float Speed() const { return _speed; }
    const std::array<float, 4>& AnimationRatio() const { return _animationRatio; }
    // Re-speeds the animation when the process time has changed since it was measured.
    void UpdateLogic();
    void UpgradeEvolve(int evolveLevel);
    void ResumeAnim();
    void StopAnim();

    // Products in the model
    // Each product shows the step model and is held.
    void ReplaceModelDataAtStep(const ProductList& products, int step);
    // Both end the incoming glide, attached or not.
    void AttachproductToPoint(const ProductList& products, int index);
    void AttachproductToPointNonReset(const ProductList& products, int index);
    // Forgets the held products but those still in the machine.
    void DropProduct(const ProductList& stillInside = {});
    const ProductList& HoldProducts() const { return _holdProducts; }

    // Glides, one product at a time
    // Toward the model's first attach point, until an attach ends it.
    void MoveProductToFitAtBegin(Node& product);
    // To a world position, then done runs. A product that dies on the way counts as arrived.
    void MoveProductToFitAtEnd(Node& product, const glm::vec3& endPos, std::function<void()> done);
    void EndMoveBegin() { _isMoveBegin = false; }
    bool IsMovingIn() const { return _isMoveBegin; }
    bool IsMovingOut() const { return _isMoveEnd; }
    // Runs the glides; every frame of an owned machine.
    void Update(float deltaTime);

    static const std::string& GetStateName(MachineState state);

private:
    static const std::string& TakeName();
    static const std::string& MakeName();
    static const std::string& WaitName();
    static const std::string& FinishName();
    void ReadRatios();
    void Measure();
    void Hold(const Ref<IProduct>& product);

    std::string _id;
    Ref<Node> _holder;
    Ref<Animator> _anim;
    MachineState _state = MachineState::Idle;
    float _playedTime = 0;
    float _baseProcessTime = 0;
    std::shared_ptr<Quillon::UserMachineData> _dat;
    float _totalAnimTimePerEvolveSet = 0;
    float _totalAnimTimePerEvolveSetWithRatio = 0;
    float _speed = 1;
    Ref<Node> _model;
    bool _isInit = false;
    // Take, Make, WaitToFinish, Finish.
    std::array<float, 4> _animationRatio{1, 15, 1, 1};
    ProductList _holdProducts;
    Ref<ModelMachine> _modelMachine;
    Ref<MachineInProductionChain_FX> _modelGrapeFlow;
    // Clip length and ratio of each phase, in phase order; a length of 0 for a phase without a clip.
    std::array<std::pair<float, float>, 4> _dicClip{};

    bool _isMoveBegin = false;
    bool _isMoveEnd = false;
    Ref<Node> _targetMove;
    glm::vec3 _endPos{0};
    std::function<void()> _moveEndDone;
};
