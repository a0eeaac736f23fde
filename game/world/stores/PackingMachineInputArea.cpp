/*
 * Turns loose products into crates as the machine takes them. GiveProducts splits the request into
 * groups, has MakeCrate build an empty crate for each, moves the group from the stack into it and
 * hands all the crates to the receiver together. ReceiveProducts raises block output and
 * ReceiveProductsDone lowers it, so a drop must end with the Done call before output opens again.
 */
#include "game/world/stores/PackingMachineInputArea.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/world/map/Map.h"
#include "game/world/products/Package.h"
#include "game/world/stores/IProductionChain.h"

#include <algorithm>

REGISTER_COMPONENT(PackingMachineInputAreaSub)
REGISTER_COMPONENT(PackingMachineInputArea)

Ref<Package> PackingMachineInputAreaSub::MakeCrate(const ProductList& content, const glm::vec3& at) const {
    // Reads the first product, so content must not be empty.
    std::string path = Product::GetPrefabPath(content.front()->GetKindOfVineyardData(), ProductType::Product_Packed);
    Ref<Node> node = Instantiate(path);
    auto* crate = node ? node->GetComponent<Package>() : nullptr;
    if (!crate) {
        // A template without a Package component has already made a node, which must be destroyed
        // or it would stay in the scene.
        if (node) Destroy(node);
        return {};
    }
    node->SetPosition(at);
    return Ref<Package>(crate);
}

void PackingMachineInputAreaSub::GiveProducts(const ProductList& products, IProductionChain* receiver) {
    ProductList remaining;
    for (const auto& product : products)
        if (product) remaining.push_back(product);
    // At least 1: a zero would make each group empty, so the loop below would never shrink the
    // list.
    int perCrate = std::max(maxProductInPackage, 1);
    ProductList crates;
    glm::vec3 at = receiver ? receiver->GetPosition() : GetPosition();
    while (!remaining.empty()) {
        // The last crate may be short: 10 products at 4 to a crate make crates of 4, 4 and 2.
        int count = std::min(perCrate, static_cast<int>(remaining.size()));
        ProductList content(remaining.begin(), remaining.begin() + count);
        // Taken off before the crate is tried, so the loop ends even when no crate can be made.
        remaining.erase(remaining.begin(), remaining.begin() + count);
        Ref<Package> crate = MakeCrate(content, at);
        // Without a crate template the products stay where they are rather than vanish.
        if (!crate) continue;
        for (const auto& product : content)
            Unstack(product);
        crate->Init({content.front()->GetKindOfVineyardData(), ProductType::Product_Packed,
                     content.front()->GetProductType(), count, content});
        if (_map) _map->AddMainObject(crate.Get());
        crates.emplace_back(crate.Get());
    }
    SortCurrentProducts();
    if (receiver) receiver->ReceiveProducts(crates);
}

void PackingMachineInputAreaSub::ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) {
    SubStore::ReceiveProducts(products, sender, amount);
    SetBlockOutput(true);
}

void PackingMachineInputAreaSub::ReceiveProductsDone(IProductionChain*) { SetBlockOutput(false); }

void PackingMachineInputArea::ReceiveProducts(const ProductList& products) {
    for (const auto& product : products)
        if (auto* held = dynamic_cast<Product*>(product.Get())) held->Packaged();
}
