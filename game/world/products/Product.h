#pragma once
// A product in flight: its stage, the kind of vineyard it comes from, the coins and log value it carries, and which
// of its models shows. A product changes stage only by being replaced with a new object of the next stage.
#include "engine/animation/Tween.h"
#include "game/model/InGameData.h"
#include "game/world/MainObject.h"
#include "game/world/products/IProduct.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

class Map;

class Product : public MainObject, public IProduct {
public:
    // Set up
    // data: [kind row (ConfigKindOfVineyardData), ProductType]; further entries are for growing products.
    void Init(const InitData& data) override;
    // The template of a stage of the kind; empty for a value that is no stage.
    static std::string GetPrefabPath(const Quillon::ConfigKindOfVineyardData& kind, ProductType type);
    // Makes the product of a stage from its template at a world position, initialises it and hands it to the map
    // (when there is one). Null when the template is missing or carries no product.
    static Ref<Product> Create(Map* map, const Quillon::ConfigKindOfVineyardData& kind, ProductType type,
                               const glm::vec3& position, Node* parent = nullptr);

    // IProduct
    ProductType GetProductType() const override { return _productType; }
    ProductType GetOutProductType() const override;
    const Quillon::ConfigKindOfVineyardData& GetKindOfVineyardData() const override { return _kindOfVineyardData; }
    bool HasStart() const override { return true; }
    bool IsFinished() const override { return true; }
    void FinalStep() override;
    void ReplaceModelAtStep(int index) override;
    double CoinValue() const override { return _coinValue; }
    void SetCoinValue(double value) override { _coinValue = value; }
    float LogValue() const override { return _logValue; }
    void SetLogValue(float value) override { _logValue = value; }
    Node& GetNode() const override { return Component::GetNode(); }
    const std::shared_ptr<Lifeline>& Life() const override { return Object::Life(); }

    // Look
    // The last step model, unless the finished model already shows.
    void ForceModelToLastStep();
    // The model it shows while it lies in a crate.
    void Packaged();
    bool IsFinalStep() const { return _finalStep; }

    // Flight between holders
    // Notes where the model stands; call it just before re-parenting the product.
    void SavePointBeforeSwap();
    // Glides the model from the noted point to its new holder, hopping, with the landing puff as it lands.
    virtual void AnimationTween(float duration);

    // What the snapshot keeps of it.
    virtual Quillon::SaveProductData GetData() const;
    const Quillon::ConfigTreeData& TreeData() const { return _treeData; }

    // Template
    Ref<Node> DefaultGO;
    Ref<Node> FinishGO;
    Ref<Node> GOInPackage;
    // Shown one at a time while a machine works on the product.
    std::vector<Ref<Node>> ModelFlow;
    // What flies when the product changes place, and the inner holder that hops.
    Ref<Node> Container;
    Ref<Node> Container2;
    glm::vec3 PointBeforeSwap{0};

protected:
    void UpdateLogic(float) override {}
    bool HasLogic() const override { return false; }
    void OnEnabled() override;
    void OnDestroyed() override;

    ProductType _productType = ProductType::Product_0;
    Quillon::ConfigKindOfVineyardData _kindOfVineyardData;
    Quillon::ConfigTreeData _treeData;
    bool _finalStep = false;
    double _coinValue = 0;
    float _logValue = 0;
    std::shared_ptr<Sequence> sequence;

public:
    BOOST_DESCRIBE_CLASS(Product, (MainObject), (DefaultGO, FinishGO, GOInPackage, ModelFlow, Container, Container2),
                         (), ())
};
