#pragma once
// A store without a table row. The map makes none today; its stand points and links are kept for the templates that
// carry them.
#include "game/world/stores/StoreBase.h"

#include <vector>

class SimpleStore : public StoreBase {
public:
    void Init(const InitData&) override {}
    void CreateLogTruck(int) {}

    std::vector<Ref<Node>> PointForNPCS;
    std::vector<Ref<Node>> PointForNPCSManager;
    Ref<StoreBase> _srcStore;
    Ref<StoreBase> _store;

    BOOST_DESCRIBE_CLASS(SimpleStore, (StoreBase), (PointForNPCS, PointForNPCSManager, _srcStore, _store), (), ())
};
