#pragma once
// A villager who livens the map up: stands about, strolls from one point of its walk path to the next, and now and
// then plays its special (fishing, painting, flying a kite). It takes no taps and carries nothing.
//
// Its walk path is the WalkPath under the map point it was made at.
//
//     Init data: [Map*, std::string ConfigNPC id, Node* map point]   (only the point is read)
#include "engine/animation/Animator.h"
#include "game/common/Cooldown.h"
#include "game/world/NPC.h"

#include <boost/describe.hpp>

#include <vector>

class DecorNpc : public NPC {
public:
    enum class DecorState { Idle = 0, Move = 1, Spcial = 2 };

    void Init(const InitData& data) override;

    DecorState CurrentState() const { return _state; }
    int WalkIndex() const { return _walkIndex; }
    const std::vector<Ref<Node>>& WalkPoints() const { return _walkPoints; }
    const Cooldown& IdleCooldown() const { return _cooldown; }

    // Template
    // Seconds between two actions, give or take 2.
    float BaseIdleTime = 5;
    // The special plays when this is below a draw of 0 or 1, so 0.5 gives it half the turns.
    float DoSpecialRate = 0.5f;

protected:
    void UpdateLogic(float deltaTime) override;

private:
    void Walk();
    void Trigger(const char* name);

    Ref<Animator> _animator;
    DecorState _state = DecorState::Idle;
    Cooldown _cooldown;
    int _walkIndex = 0;
    std::vector<Ref<Node>> _walkPoints;
    Ref<Node> _root;

public:
    BOOST_DESCRIBE_CLASS(DecorNpc, (NPC), (BaseIdleTime, DoSpecialRate), (), ())
};
