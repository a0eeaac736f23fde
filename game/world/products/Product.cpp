/*
 * Makes products from the template of their kind and stage, switches their models as they grow,
 * finish or are packed, and animates their move from one holder to another. Create runs Init
 * before the map receives the product, so the map gets one whose kind and type are set. A move
 * takes two calls in order: SavePointBeforeSwap while the product is still at its old place, then
 * AnimationTween once it is at the new one.
 */
#include "game/world/products/Product.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/common/ObjectPoolManager.h"
#include "game/world/map/Map.h"

REGISTER_COMPONENT(Product)

namespace {
const std::string kPlaceBox = "Prefabs/VFX/PlaceBox";

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}
} // namespace

void Product::Init(const InitData& data) {
    if (auto* kind = Arg<Quillon::ConfigKindOfVineyardData>(data, 0)) _kindOfVineyardData = *kind;
    if (auto* type = Arg<ProductType>(data, 1)) _productType = *type;
    const auto& trees = Quillon::ConfigTree::Instance().Index();
    // Depends on the kind row copied above; with no matching tree _treeData keeps its earlier
    // value.
    if (auto it = trees.find(_kindOfVineyardData.TreeId); it != trees.end()) _treeData = it->second;
}

std::string Product::GetPrefabPath(const Quillon::ConfigKindOfVineyardData& kind, ProductType type) {
    switch (type) {
    case ProductType::Product_0:
        return kind.Product0PrefabPath;
    case ProductType::Product_1:
        return kind.Product1PrefabPath;
    case ProductType::Product_2:
        return kind.Product2PrefabPath;
    case ProductType::Product_3:
        return kind.Product3PrefabPath;
    case ProductType::Product_4:
        return kind.Product4PrefabPath;
    case ProductType::Product_5:
        return kind.Product5PrefabPath;
    case ProductType::Product_Packed:
        return kind.ProductPackedPrefabPath;
    }
    // Reached by a value outside the enum, such as the 7 that GetOutProductType gives for a packed
    // product. Create then returns a null handle.
    return {};
}

Ref<Product> Product::Create(Map* map, const Quillon::ConfigKindOfVineyardData& kind, ProductType type,
                             const glm::vec3& position, Node* parent) {
    std::string path = GetPrefabPath(kind, type);
    if (path.empty()) return {};
    Ref<Node> node = Instantiate(path, parent);
    if (!node) return {};
    auto* product = node->GetComponent<Product>();
    if (!product) {
        // A template without a Product component is of no use here, so its node is destroyed
        // rather than left stray in the scene.
        Destroy(node);
        return {};
    }
    node->SetPosition(position);
    product->Init({kind, type});
    if (map) map->AddMainObject(product);
    return Ref<Product>(product);
}

ProductType Product::GetOutProductType() const { return static_cast<ProductType>(static_cast<int>(_productType) + 1); }

// With three models, index 1 shows the second alone, while index 3 shows none and leaves the
// default and finish models hidden too. Without a ModelFlow it returns first, so such a product
// keeps its current look.
void Product::ReplaceModelAtStep(int index) {
    if (ModelFlow.empty()) return;
    SetActive(DefaultGO, false);
    SetActive(FinishGO, false);
    for (size_t i = 0; i < ModelFlow.size(); ++i)
        SetActive(ModelFlow[i], static_cast<int>(i) == index);
}

void Product::ForceModelToLastStep() {
    // After FinalStep the finish model must stay, and replacing the model would hide it again.
    // With four models the last step is index 3.
    if (ModelFlow.empty() || _finalStep) return;
    ReplaceModelAtStep(static_cast<int>(ModelFlow.size()) - 1);
}

void Product::FinalStep() {
    _finalStep = true;
    SetActive(DefaultGO, false);
    for (auto& model : ModelFlow)
        SetActive(model, false);
    SetActive(FinishGO, true);
}

void Product::Packaged() {
    SetActive(DefaultGO, false);
    for (auto& model : ModelFlow)
        SetActive(model, false);
    // A template without a model for the package falls back to its finish model. Unlike FinalStep,
    // this leaves _finalStep alone, so the saved LastProduct does not change.
    if (GOInPackage) {
        SetActive(FinishGO, false);
        SetActive(GOInPackage, true);
        return;
    }
    SetActive(FinishGO, true);
}

void Product::SavePointBeforeSwap() {
    if (Container) PointBeforeSwap = Container->Position();
}

void Product::AnimationTween(float duration) {
    if (!Container) return;
    // A sequence still running would pull the same Container towards its own target alongside the
    // new one.
    if (sequence) sequence->Kill();
    if (auto* pool = ObjectPoolManager::Instance()) {
        if (Ref<Node> puff = pool->Get(kPlaceBox)) {
            puff->SetPosition(GetNode().Position());
            if (auto* particles = puff->GetComponent<ParticleSystem>()) {
                // The puff is started now but delayed by the whole flight, so it shows as the
                // product lands.
                particles->StartDelay = duration;
                particles->Play();
            }
        }
    }
    sequence = Tweens::MakeSequence();
    sequence->SetTarget(*this);
    // The container is put back at the saved world point, then moved to local zero, which brings
    // it home to its new parent.
    Container->SetPosition(PointBeforeSwap);
    sequence->Append(Tweens::LocalMove(*Container, glm::vec3(0), duration));
    if (!Container2) return;
    Node& inner = *Container2;
    glm::vec3 start = inner.LocalPosition();
    sequence->Join(Tweens::LocalMove(inner, {start.x, 3.5f, start.z}, duration * 0.5f));
    // The hop, for a duration of 1: up to 3.5 from 0 to 0.5, then down from 0.51 to 1.01. The gap
    // of 0.01 keeps the two moves of the same node from overlapping.
    sequence->Insert(duration * 0.5f + 0.01f, Tweens::LocalMove(inner, {start.x, 0, start.z}, duration * 0.5f));
}

Quillon::SaveProductData Product::GetData() const {
    Quillon::SaveProductData data;
    data.ProductType = _productType;
    data.KindOfVineyardID = _kindOfVineyardData.ID;
    data.LastProduct = _finalStep;
    data.CoinValue = _coinValue;
    data.LogValue = _logValue;
    data.IsPackaged = false;
    return data;
}

// A tween may have left the holders shrunk or off centre, as a crate's does before it is hidden.
// Resetting them lets the product reappear at full size and in place.
void Product::OnEnabled() {
    MainObject::OnEnabled();
    for (auto* holder : {Container.Get(), Container2.Get()}) {
        if (!holder) continue;
        holder->SetLocalScale(glm::vec3(1));
        holder->SetLocalPosition(glm::vec3(0));
    }
}

void Product::OnDestroyed() {
    // The sequence targets this product, so it is killed before the base is torn down. Moving it
    // out first means the member no longer holds it while Kill runs.
    if (auto running = std::move(sequence)) running->Kill();
    MainObject::OnDestroyed();
}
