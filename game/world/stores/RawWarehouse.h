#pragma once
// Raw grapes brought in by the wagons; the extra-grape wagon fills it too. The map keeps it as its raw warehouse.
#include "game/world/stores/ConfiguredStore.h"

class RawWarehouseSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(RawWarehouseSub, (SubStore), (), (), ())
};

class RawWarehouse : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(RawWarehouse, (ConfiguredStore), (), (), ())
};
