#pragma once
// The harvester: reserves a cell whose vine is ripe, walks to it, cuts for its process time, earns its pay for the
// cut and drops the grapes into the collect area. While the area is full it waits beside the cell with the grapes,
// the cell's output blocked, and drops as soon as there is room. It also reports the harvesters' income per minute.
#include "game/world/workers/NPCInProductionChain.h"
#include "game/world/workers/VineyardModel.h"

#include <boost/describe.hpp>

#include <memory>

class Animator;
class AudioSource;
class VineyardSub;
namespace Quillon {
class UserNPCOfVineYard;
}

class Vintager : public NPCInProductionChain {
public:
    enum class NPCVintagerState { Idle = 0, Move = 1, Take = 2, Wait = 3 };

    // Drives the model's animator and keeps the shears in step with the cut.
    class HarvesterVisualController {
    public:
        HarvesterVisualController(VineyardModel* model, Animator* anim);

        // Wait shows as Idle.
        void SetState(NPCVintagerState state);
        void Update();
        NPCVintagerState Shown() const { return _state; }

    private:
        Ref<VineyardModel> _model;
        Ref<Animator> _anim;
        NPCVintagerState _state = NPCVintagerState::Idle;
        Ref<Animator> _toolAnim;
    };

    void Init(const InitData& data) override;

    NPCVintagerState State() const { return _state; }

    void AddBeginStore(const Ref<IStorage>& storage) override;
    // Reserves the first ripe cell whose vineyard leads to a sub-store with room; the destination is not flagged.
    bool CanGetProduct() override;
    // The cut: the cell hands over the grapes and the cut is paid.
    void TakeProducts(const ProductList& products) override;
    void TakeProductsDone() override;
    // What does not fit stays carried.
    void DropProducts(ProductList& products, int amount) override;
    void DropProductsDone() override;
    // The grapes the area took hop over to it from the vine.
    void GiveProducts(const ProductList& accepted) override;
    bool WillChangeProduct() override { return true; }
    void TriggerCollect() override;
    // The income per minute of every hired harvester of this kind.
    void ContributeCoin() override;

    // Template
    Ref<AudioSource> Cutting_SFX;
    Ref<Node> _modelHolder;

protected:
    void UpdateLogic(float deltaTime) override;

private:
    VineyardSub* ReservedCell() const;
    void SetState(NPCVintagerState state);
    void OnArrived();
    void Cut(float deltaTime);
    void DropCarried();
    void OnNpcUpdate();

    std::shared_ptr<Quillon::UserNPCOfVineYard> UserNPCOfVineYear;
    std::unique_ptr<HarvesterVisualController> _controller;
    Ref<VineyardModel> _model;
    NPCVintagerState _state = NPCVintagerState::Idle;
    std::vector<Ref<IStorage>> beginStoresDefault;

public:
    BOOST_DESCRIBE_CLASS(Vintager, (NPCInProductionChain), (Cutting_SFX, _modelHolder), (), ())
};
