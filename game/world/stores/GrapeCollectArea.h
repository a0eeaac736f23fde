#pragma once
// Where the harvesters set down their grapes. The third basket in a stack first calls the tutorial's wagon step.
#include "game/world/stores/ConfiguredStore.h"

class GrapeCollectAreaSub : public SubStore {
public:
    void ReceiveProductsDone(IProductionChain* sender) override;

    BOOST_DESCRIBE_CLASS(GrapeCollectAreaSub, (SubStore), (), (), ())
};

class GrapeCollectArea : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(GrapeCollectArea, (ConfiguredStore), (), (), ())
};
