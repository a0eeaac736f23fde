/*
 * Implements one stack of products, kept in _currentProducts with the newest at the end. Carriers
 * look with GetProducts, then take with GiveProducts or drop with ReceiveProducts; both change the
 * list, lay the stack out again and only then call the carrier back. CheckLoadSaveData rebuilds
 * the stack from the saved game and needs the parent id and index that Init sets.
 */
#include "game/world/stores/SubStore.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"
#include "game/world/map/Map.h"
#include "game/world/products/Product.h"
#include "game/world/stores/IProductionChain.h"

#include <algorithm>

REGISTER_COMPONENT(SubStore)

void SubStore::Init(const InitData& data) {
    // Arguments go by position: map, capacity, index, parent id, drop order. One that is missing
    // or of another type leaves its field as it was.
    if (auto* map = Arg<Map*>(data, 0)) _map = Ref<Map>(*map);
    if (auto* capacity = Arg<int>(data, 1)) _maxAmount = *capacity;
    if (auto* index = Arg<int>(data, 2)) _index = *index;
    if (auto* parent = Arg<std::string>(data, 3)) _parentID = *parent;
    if (auto* inOrder = Arg<int>(data, 4)) _inOrder = *inOrder;
}

ProductList SubStore::GetProducts(int amount) {
    ProductList products;
    // Walks from the end, so the newest product comes first; with A, B, C stacked, an amount of 2
    // gives C, B.
    for (auto it = _currentProducts.rbegin(); it != _currentProducts.rend() && amount > 0; ++it, --amount)
        products.push_back(*it);
    return products;
}

void SubStore::GiveProducts(const ProductList& products, IProductionChain* receiver) {
    ProductList handed;
    for (const auto& product : products) {
        // Unstack comes first, so a product that is not in this stack is never handed over.
        if (!Unstack(product) || !receiver) continue;
        if (auto given = HandOver(product, *receiver)) handed.push_back(given);
    }
    SortCurrentProducts();
    if (receiver) receiver->ReceiveProducts(handed);
}

Ref<IProduct> SubStore::HandOver(const Ref<IProduct>& product, IProductionChain& receiver) {
    if (!product || !receiver.WillChangeProduct()) return product;
    auto kind = product->GetKindOfVineyardData();
    Ref<Product> next =
        Product::Create(_map.Get(), kind, product->GetOutProductType(), receiver.GetPosition(), nullptr);
    if (next) {
        // The next stage is a new object, so the values must be copied before the old product is
        // removed.
        next->SetCoinValue(product->CoinValue());
        next->SetLogValue(product->LogValue());
    }
    product->Remove();
    return next;
}

void SubStore::ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) {
    ProductList accepted;
    // Stops at whichever runs out first: list, amount or room. With 8 held of 10, a list of 5 and
    // an amount of 5, two are taken and three stay with the carrier.
    while (!products.empty() && amount > 0 && TotalProducts() < _maxAmount) {
        Ref<IProduct> product = products.back();
        products.pop_back();
        if (!product) continue;
        Stack(product);
        accepted.push_back(product);
        --amount;
    }
    SortCurrentProducts();
    if (sender) sender->GiveProducts(accepted);
    CallbackReceiveProductsCommand.Execute(accepted);
}

void SubStore::Stack(const Ref<IProduct>& product) {
    Node& node = product->GetNode();
    node.SetParent(&GetNode(), false);
    // Clears the offset, scale and turn the product had on its carrier, so the layout starts from
    // this node's origin.
    node.SetLocalPosition(glm::vec3(0));
    node.SetLocalScale(glm::vec3(1));
    node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    _currentProducts.push_back(product);
}

bool SubStore::Unstack(const Ref<IProduct>& product) {
    auto it = std::ranges::find(_currentProducts, product);
    if (it == _currentProducts.end()) return false;
    _currentProducts.erase(it);
    return true;
}

void SubStore::ForceClearProducts() {
    // The list is moved out first, so anything that looks at this stack during Remove finds it
    // empty.
    auto products = std::move(_currentProducts);
    _currentProducts.clear();
    for (auto& product : products)
        if (product) product->Remove();
}

void SubStore::SortProducts(const ProductList& products) const {
    ProductList alive;
    for (const auto& product : products)
        if (product) alive.push_back(product);
    GameUtilities::SortProducts(alive, I, J, CellSize, SortType);
}

glm::vec3 SubStore::GetPrepairSortPos() const {
    // Asks for the layout of one product more than is held, 7 when 6 are stacked, and turns the
    // local result into a world position.
    return GetNode().TransformPoint(GameUtilities::SortProducts(TotalProducts() + 1, I, J, CellSize, SortType));
}

void SubStore::CheckLoadSaveData() {
    auto snapshot = Quillon::UserData::InGameData.Value();
    if (!snapshot) return;
    const auto& saved = snapshot->Storages;
    auto entry = saved.find(_parentID);
    if (entry == saved.end()) return;
    const auto& lists = entry->second;
    // The save may have fewer lists than the store has sub-stores; with two lists, index 2
    // restores nothing.
    if (_index < 0 || _index >= static_cast<int>(lists.size())) return;
    const auto& kinds = Quillon::ConfigKindOfVineyard::Instance().Index();
    for (const auto& record : lists[static_cast<size_t>(_index)]) {
        auto kind = kinds.find(record.KindOfVineyardID);
        // A record whose kind is no longer in the config is skipped, and the rest still load.
        if (kind == kinds.end()) continue;
        Ref<Product> product = Product::Create(nullptr, kind->second, record.ProductType, GetPosition(), &GetNode());
        if (!product) continue;
        if (record.LastProduct) product->FinalStep();
        product->SetCoinValue(record.CoinValue);
        product->SetLogValue(record.LogValue);
        if (_map) _map->AddMainObject(product.Get());
        // Added directly rather than through ReceiveProducts, so the capacity is not applied and
        // no listener is told.
        _currentProducts.push_back(Ref<IProduct>(product));
    }
    SortCurrentProducts();
}
