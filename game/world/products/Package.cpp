/*
 * Fills a crate from its init data, lays the contained products out under one holder, and extends
 * the base product's flight with a shrink that ends with the node hidden.
 */
#include "game/world/products/Package.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/common/GameUtilities.h"

REGISTER_COMPONENT(Package)

namespace {
// Four bottles to a layer, two by two, on the crate's floor.
constexpr int kRows = 2;
constexpr int kColumns = 2;
const glm::vec3 kCell{1.6f, 0.8f, 1.6f};
} // namespace

void Package::Init(const InitData& data) {
    // The base reads entries 0 and 1 of data, so the crate's own start at 2. The quantity is taken
    // as given and not checked against the length of the list.
    Product::Init(data);
    if (auto* type = Arg<ProductType>(data, 2)) _productContainType = *type;
    if (auto* quantity = Arg<int>(data, 3)) _quantityProductContain = *quantity;
    if (auto* products = Arg<ProductList>(data, 4)) _products = *products;
    Node* holder = Points ? Points.Get() : &GetNode();
    for (auto& product : _products) {
        if (!product) continue;
        product->GetNode().SetParent(holder, false);
        product->GetNode().SetLocalScale(glm::vec3(1));
    }
    GameUtilities::SortProducts(_products, kRows, kColumns, kCell, SortType::Normal);
}

void Package::ClearProducts() {
    for (auto& product : _products)
        if (product) product->Remove();
}

void Package::PlayEffect() {
    if (!Effects) return;
    Effects->GetNode().SetActive(true);
    Effects->Play(true);
    if (auto* sound = Effects->GetNode().GetComponent<AudioSource>()) sound->Play();
}

void Package::AnimationTween(float duration) {
    Product::AnimationTween(duration);
    // The base makes no sequence for a crate without a Container, so there is nothing to extend.
    if (!sequence) return;
    // With a duration of 2 the shrink runs from 0.5 to 1.5, inside the flight.
    if (Container2) sequence->Insert(duration * 0.25f, Tweens::Scale(*Container2, 0.0f, duration * 0.5f));
    // The node may be destroyed before the sequence completes, so the callback holds a checked
    // handle instead of this.
    Ref<Node> self(&GetNode());
    sequence->OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// The contents are saved as a type and a count; the contained products themselves are not written.
Quillon::SaveProductData Package::GetData() const {
    Quillon::SaveProductData data;
    data.ProductType = _productType;
    data.KindOfVineyardID = _kindOfVineyardData.ID;
    data.IsPackaged = true;
    data.ProductContainType = _productContainType;
    data.QuantityProductContain = _quantityProductContain;
    return data;
}
