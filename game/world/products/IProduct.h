#pragma once
// A product on the chain: a basket of grapes, a barrel of juice, a crate, a vine growing in its cell. Stores,
// machines and vehicles keep products as checked handles, since a product dies with whatever holds it.
#include "engine/base/Object.h"
#include "game/data/ConfigVineyard.h"
#include "game/data/TableEnums.h"
#include "game/world/IObject.h"

#include <memory>
#include <vector>

class Node;

class IProduct : public virtual IObject {
public:
    // Stage
    virtual ProductType GetProductType() const = 0;
    // The stage a machine turns it into: one more, so Product_Packed gives 7, which is no stage.
    virtual ProductType GetOutProductType() const = 0;
    // The kind of vineyard it comes from, which also names the template of every stage.
    virtual const Quillon::ConfigKindOfVineyardData& GetKindOfVineyardData() const = 0;

    // Growth: always started and finished but for a growing vine.
    virtual bool HasStart() const = 0;
    virtual bool IsFinished() const = 0;

    // Look
    virtual void FinalStep() = 0;
    virtual void ReplaceModelAtStep(int index) = 0;

    // Value
    virtual double CoinValue() const = 0;
    virtual void SetCoinValue(double value) = 0;
    virtual float LogValue() const = 0;
    virtual void SetLogValue(float value) = 0;

    // The scene side, for handles and layouts.
    virtual Node& GetNode() const = 0;
    virtual const std::shared_ptr<Lifeline>& Life() const = 0;
};

using ProductList = std::vector<Ref<IProduct>>;
