#pragma once
// A crate of packed products, made by the packing area. It holds its products under Points and flies, shrinks and
// disappears when the truck takes it.
#include "game/world/products/Product.h"

class ParticleSystem;

class Package : public Product {
public:
    // data: [kind row, ProductType (Product_Packed), contained ProductType, quantity (int), ProductList].
    void Init(const InitData& data) override;

    ProductType ProductContainType() const { return _productContainType; }
    int QuantityProductContain() const { return _quantityProductContain; }
    // The products inside, in the order given at Init. The list is never emptied: they die with the crate.
    const ProductList& Products() const { return _products; }

    // Takes every contained product off the map.
    void ClearProducts();
    // The sparkle and its sound when the crate reaches the truck bay.
    void PlayEffect();

    void AnimationTween(float duration) override;
    Quillon::SaveProductData GetData() const override;

    // Template
    Ref<Node> Points;
    Ref<ParticleSystem> Effects;

private:
    ProductType _productContainType = ProductType::Product_0;
    int _quantityProductContain = 0;
    ProductList _products;

public:
    BOOST_DESCRIBE_CLASS(Package, (Product), (Points, Effects), (), ())
};
