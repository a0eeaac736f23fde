#pragma once
// A worker at the packing bench: it works while the bench takes in crates and idles otherwise. It never walks.
#include "engine/animation/Animator.h"
#include "game/world/MoveableObject.h"

#include <boost/describe.hpp>

class NPCPackager : public MoveableObject, public INPC {
public:
    void Init(const InitData& /*data*/) override {}

    void Idle();
    void Work();

protected:
    void OnCreated() override;

private:
    Ref<Animator> _animator;

public:
    BOOST_DESCRIBE_CLASS(NPCPackager, (MoveableObject), (), (), ())
};
