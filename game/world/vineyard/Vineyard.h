#pragma once
// A vineyard: the first store of the chain, a plot of vine cells that each hold at most one growing vine. Planters
// set vines out in empty cells, harvesters cut the ripe ones and leave a root, so that the next planting there is a
// regrowth. A plot the player has not bought shows its lock and hides its cells; the plot is also the tap target of
// the vineyard screen.
//
//     map.SpawnVineyard(row, kind, owned);   // Init: [Map*, ConfigVineyardData, ConfigKindOfVineyardData, owned]
#include "game/data/ConfigVineyard.h"
#include "game/model/InGameData.h"
#include "game/world/MoveableObject.h"
#include "game/world/products/ProductInProcess.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/stores/SubStore.h"

#include <string>
#include <vector>

// One vine cell: capacity 1, its stand points, and the root a cut vine leaves behind.
class VineyardSub : public SubStore {
public:
    // data: [Map*, vineyard row, kind row, cell index (int)]. A vineyard never saved starts with a ripe vine.
    void Init(const InitData& data) override;

    // The harvester takes a ripe vine: the cell hands over the grapes and keeps a root when the vine was of its kind.
    void GiveProducts(const ProductList& products, IProductionChain* receiver) override;
    // The planter drops a vine; the root, if any, goes.
    void ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) override;
    void CheckLoadSaveData() override;

    // Making what grows here
    // A vine of the cell's kind in the cell, not yet in the stack: the regrowth model when a root is there.
    Ref<ProductInProcess> SpawnProductInput(bool forceFinished);
    void SpawnRoot();
    // The next stage of a cut vine, laid at the grapes' point.
    Ref<Product> SpawnProductOutput(const IProduct& currentProduct);
    // A ripe vine of another kind gives way to a ripe one of the cell's kind.
    void RegrowRipeVine();
    // What grows next; a vine already here keeps its own kind.
    void ChangeKindOfVineyardData(const Quillon::ConfigKindOfVineyardData& kind);

    bool HasRoot() const { return static_cast<bool>(_collectedGO); }
    const Quillon::ConfigKindOfVineyardData& KindOfVineyardData() const { return _kindOfVineyardData; }
    const Quillon::ConfigTreeData& TreeData() const { return _treeData; }
    // The vine in the cell, or null.
    ProductInProcess* Vine() const;

    // The way a worker walks to one of the stand points: straight along the aisle when it comes from a cell of the
    // same row, else out along the way it came in and in along this cell's approach.
    Waypoints RouteTo(const Ref<Node>& stand, const VineyardSub* from) const;

    // Template: [0] where the harvester stands, [1] where the planter stands, [2] where cut grapes appear.
    std::vector<Ref<Node>> TargetPoints;
    ProductType _originalProductType = ProductType::Product_0;
    // The way into the cell's aisle from outside the plot, outermost first; empty walks straight in.
    std::vector<Ref<Node>> Approach;

private:
    Ref<Node> Point(size_t index) const;
    // The vine at a template path, parented here; null, with a warning, when the path makes no vine.
    Ref<ProductInProcess> MakeVine(const std::string& path, const InitData& data, const std::string& nameSuffix);
    void ReadTree();

    Quillon::ConfigVineyardData _vineyardData;
    Quillon::ConfigKindOfVineyardData _kindOfVineyardData;
    Quillon::ConfigTreeData _treeData;
    Ref<Node> _collectedGO;

public:
    BOOST_DESCRIBE_CLASS(VineyardSub, (SubStore), (TargetPoints, _originalProductType, Approach), (), ())
};

class Vineyard : public StoreBase {
public:
    void Init(const InitData& data) override;

    // Bought: shows the plot, hides the lock, wakes the cells, and takes the kind the save gives it. The ripe vines
    // that waited for the buyer are regrown in that kind.
    void SetOwned() override;
    // Replaces the kind of the plot and of every cell.
    void ChangeKindOfVineyardData(const Quillon::ConfigKindOfVineyardData& kind);

    const Quillon::ConfigVineyardData& VineyardData() const { return _vineyardData; }
    const Quillon::ConfigKindOfVineyardData& KindOfVineyardData() const { return _kindOfVineyardData; }
    VineyardSub* Cell(int index) const;
    int CellCount() const { return static_cast<int>(_subStores.size()); }

    // Snapshot: one record per cell, in cell order.
    std::vector<Quillon::SaveOriginalProductData> GetOriginalDataToSave() const;
    void CheckLoadSaveData() override;

    // Taps
    bool Clickable() const override { return _clickable; }
    void SetClickable(bool clickable) override { _clickable = clickable; }
    // While the tutorial holds the world still, only the first plot answers, and only at the two hiring steps.
    bool CanClick() const override;
    // Opens the vineyard screen on its worker tab.
    void OnClick(const MapInputEvent& evt) override;

    // Template
    Ref<Node> Model;
    std::vector<Ref<Node>> Locks;

private:
    void ShowOwned(bool owned);
    bool IsFirstVineyard() const;

    bool _clickable = true;
    Quillon::ConfigVineyardData _vineyardData;
    Quillon::ConfigKindOfVineyardData _kindOfVineyardData;

public:
    BOOST_DESCRIBE_CLASS(Vineyard, (StoreBase), (Model, Locks), (), ())
};
