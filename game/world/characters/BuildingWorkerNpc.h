#pragma once
// A builder on the harbour site while the seaport is going up: idles, hammers, and paces back and forth along its
// walk path. It takes no taps.
//
//     Init data: [Node* root]   (the WalkPath is looked for under the root)
#include "engine/animation/Animator.h"
#include "game/common/Cooldown.h"
#include "game/common/WeightedRandomSelector.h"
#include "game/world/NPC.h"

#include <boost/describe.hpp>

#include <vector>

class BuildingWorkerNpc : public NPC {
public:
    enum class BuildingState { Idle = 0, Move = 1, Make = 2 };

    void Init(const InitData& data) override;

    BuildingState CurrentState() const { return _state; }
    int WalkIndex() const { return _walkIndex; }
    const std::vector<Ref<Node>>& WalkPoints() const { return _walkPoints; }

    // Template: seconds of each action, give or take 2.
    float BaseIdleTime = 2.5f;
    float BaseMoveTime = 5;
    float BaseMakeTime = 10;

protected:
    void UpdateLogic(float deltaTime) override;

private:
    void StartMove();
    void Trigger(const char* name);

    Ref<Animator> _animator;
    BuildingState _state = BuildingState::Idle;
    Cooldown _cooldown;
    int _walkIndex = 0;
    std::vector<Ref<Node>> _walkPoints;
    Ref<Node> _root;
    WeightedRandomSelector<BuildingState> _selector;
    int _walkDir = 1;

public:
    BOOST_DESCRIBE_CLASS(BuildingWorkerNpc, (NPC), (BaseIdleTime, BaseMoveTime, BaseMakeTime), (), ())
};
