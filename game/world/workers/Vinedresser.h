#pragma once
// The planter: walks to an empty vine cell, works three timed phases with a tool in hand and leaves a growing vine
// there, paid once per planting. Planting goes by blocks: the cells of a plot form four groups, a group is begun only
// when all of it is free, and is filled cell by cell before the planter moves on. A cell that keeps the root of a cut
// vine gets a regrowth (prune, fertilize, water) instead of a new tree (dig, nail, grow).
//
// Cells are numbered row by row, six a row; the groups are rows 0-2 and 3-6 by columns 0-2 and 3-5:
//     group 0: 0 1 2 / 6 7 8 / 12 13 14        group 1: 3 4 5 / 9 10 11 / 15 16 17
//     group 2: 18 19 20 / ... / 36 37 38       group 3: 21 22 23 / ... / 39 40 41
#include "game/world/workers/NPCInProductionChain.h"
#include "game/world/workers/VineyardModel.h"

#include <boost/describe.hpp>

#include <array>
#include <functional>
#include <memory>

class Animator;
class ChildAnimEventListener;
class OriginProductInProcess;
class VineyardSub;
namespace Quillon {
class UserNPCOfVineYard;
}

class Vinedresser : public NPCInProductionChain {
public:
    enum class NPCVinedresserState { Idle = 0, Move = 1, Glow = 2 };
    enum class GrowProgress { Dig = 0, Nail = 1, Grow = 2, Prune = 3, Fertilize = 4, Watering = 5, Max = 6 };
    enum class Layer { GrowNew = 0, ReGrow = 1 };

    // Times the phases of one planting and drives the model's animator through them.
    class PlanterVisualController {
    public:
        PlanterVisualController(float growTime, Animator* anim, VineyardModel* model, std::function<void()> finishGrow,
                                std::function<void(GrowProgress)> growProgressHandler);

        void SetState(NPCVinedresserState state, Layer layer);
        void Update(float deltaTime);
        // A new grow time counts from the next phase comparison.
        void SetGrowTime(float growTime);

        NPCVinedresserState State() const { return _state; }
        GrowProgress Progress() const { return static_cast<GrowProgress>(_growingProgress); }
        const std::array<float, 3>& ProgressTimes() const { return progressTimes; }

    private:
        void ComputeProgressTimes();
        bool AnimIdle() const;

        Ref<Animator> _anim;
        NPCVinedresserState _state = NPCVinedresserState::Idle;
        // Shares of the grow time: a new tree spends it mostly digging and nailing, a regrowth evenly.
        std::array<float, 3> _newGrowingProgressTime{9.5f, 9.5f, 1.0f};
        std::array<float, 3> _reGrowingProgressTime{6.6f, 6.6f, 6.6f};
        std::array<float, 3> progressTimes{};
        float _growingCounter = 0;
        int _growingProgress = 0;
        Ref<VineyardModel> _model;
        std::function<void()> _finishGrow;
        std::function<void(GrowProgress)> _growProgressHandler;
        Layer _layer = Layer::GrowNew;
        float _growTime = 0;
        Ref<Animator> _toolAnim;
        bool _finish = false;
    };

    void Init(const InitData& data) override;

    NPCVinedresserState State() const { return _state; }
    const PlanterVisualController* Controller() const { return _controller.get(); }

    // Links: the order vineyards are first linked in fixes their places for the grow-group flags.
    void AddBeginStore(const Ref<IStorage>& storage) override;

    // Reserves the next cell to plant, by groups; reorders the vineyards round the chosen one.
    bool CanGetProduct() override;
    bool WillChangeProduct() override { return true; }
    void DropProductsDone() override;
    // Forgets the reservation, and ends every group of the planted plot that is now full.
    void Complete() override;
    void TriggerCollect() override;

    // The clip events of the model: 0 lifts the seedling into the hand, 1 sets it in the soil.
    void OnAnimEventAttachToPointHandler(int index);

protected:
    void UpdateLogic(float deltaTime) override;

private:
    VineyardSub* ReservedCell() const;
    // The cell group g offers in this plot, or null. A begun group offers its first free cell; one not begun
    // offers its first cell only when all of it exists and is free.
    static VineyardSub* OfferedCell(const IStorage& vineyard, int group, bool started);
    static bool IsGroupStarted(int vineyardPosition, int group);
    void CloseFullGroups(int vineyardPosition);

    void SetState(NPCVinedresserState state);
    void OnArrived();
    void OnGrowProgress(GrowProgress progress);
    void OnFinishGrow();
    void PlantInReservedCell();
    void OnNpcUpdate();

    int _cacheVinyardGroupId = -1;
    int _cacheGroupStartedGrow = -1;
    Ref<VineyardModel> _model;
    Ref<Animator> _anim;
    std::shared_ptr<Quillon::UserNPCOfVineYard> UserNPCOfVineYear;
    NPCVinedresserState _state = NPCVinedresserState::Idle;
    std::vector<Ref<IStorage>> beginStoresDefault;
    Ref<ChildAnimEventListener> _animListener;
    std::unique_ptr<PlanterVisualController> _controller;
    Ref<OriginProductInProcess> _cacheProduct;
    // The seedling of the cached vine is in the hand.
    bool _cacheInHand = false;

public:
    // Template
    Ref<Node> _modelHolder;

    BOOST_DESCRIBE_CLASS(Vinedresser, (NPCInProductionChain), (_modelHolder), (), ())
};
