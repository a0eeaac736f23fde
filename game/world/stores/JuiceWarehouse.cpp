/*
 * Keeps the juice stacks and publishes their content. Init gives each juice sub-store a callback
 * into the warehouse; a give or receive runs the plain SubStore step first, then that callback,
 * which sends the full product list through UpdateProductsCommand. The debug fill goes through the
 * same receive path, so it announces its products too.
 */
#include "game/world/stores/JuiceWarehouse.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/services/orders/OrderService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/MainGameDefine.h"
#include "game/world/map/Map.h"
#include "game/world/products/Product.h"
#include "game/world/vehicles/VehicleInProductionChain.h"

#include <algorithm>

REGISTER_COMPONENT(JuiceWarehouseSub)
REGISTER_COMPONENT(JuiceWarehouse)

ProductList JuiceWarehouseSub::GetProducts(int amount) {
    // The clamp keeps the range inside the stack: asking for 10 with 6 held gives 6, and a
    // negative amount gives an empty list.
    size_t count = static_cast<size_t>(std::clamp(amount, 0, TotalProducts()));
    // Stack appends at the end, so the front is the oldest. The base method reads from the end
    // instead, which is why this override exists.
    return ProductList(_currentProducts.begin(), _currentProducts.begin() + static_cast<std::ptrdiff_t>(count));
}

void JuiceWarehouseSub::GiveProducts(const ProductList& products, IProductionChain* receiver) {
    SubStore::GiveProducts(products, receiver);
    // Runs after the base call, so listeners see the stack without the products just given.
    CallBack();
}

void JuiceWarehouseSub::ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) {
    SubStore::ReceiveProducts(products, sender, amount);
    CallBack();
}

void JuiceWarehouseSub::ReceiveProductsDone(IProductionChain*) {
    auto& tutorial = TutorialManager::Instance();
    if (!tutorial.IsTriggeredTutorial(TutorialStep::GetOrder)) tutorial.AddTutorial(TutorialStep::GetOrder);
}

void JuiceWarehouseSub::CallBack() const {
    // The local copy keeps the function alive if the callback is replaced while it runs. The test
    // matters because calling an empty std::function throws.
    if (auto callback = _callback) callback();
}

void JuiceWarehouse::Init(const InitData& data) {
    ConfiguredStore::Init(data);
    Ref<JuiceWarehouse> self(this);
    for (auto& sub : SubStores) {
        auto* juice = dynamic_cast<JuiceWarehouseSub*>(sub.Get());
        // Only sub-stores of the juice class have the callback; another kind is skipped and its
        // changes are not announced.
        if (!juice) continue;
        juice->RegisterUpdateProductCallback([self] {
            if (self) self->UpdateProductCallback();
        });
    }
}

ProductList JuiceWarehouse::GetProducts() const {
    ProductList products;
    for (auto& sub : SubStores) {
        if (!sub) continue;
        for (auto& product : sub->CurrentProducts())
            if (product) products.push_back(product);
    }
    return products;
}

float JuiceWarehouse::CapacityPercent() const {
    int held = 0;
    int capacity = 0;
    for (auto& sub : _subStores) {
        if (!sub) continue;
        held += sub->TotalProducts();
        capacity += sub->MaxProducts();
    }
    // Avoids dividing by zero when there are no sub-stores or none has capacity.
    if (capacity <= 0) return 0;
    // A restored stack can exceed its capacity, so 12 held over 10 is cut from 1.2 to 1.
    return std::clamp(static_cast<float>(held) / static_cast<float>(capacity), 0.0f, 1.0f);
}

void JuiceWarehouse::UpdateProductCallback() { UpdateProductsCommand.Execute(GetProducts()); }

void JuiceWarehouse::AddProductByCheat(int product3, int product4, int product5) {
    if (_map)
        for (const Ref<VehicleInProductionChain>& barrow : _map->Vehicles())
            if (barrow && barrow->ID() == MainGameDefine::VEHICLE_TRANSPORT_PRODUCT_TO_STORAGE) barrow->ForceBack();
    if (auto orders = Quillon::UserData::OrderData.Value()) {
        const auto& queue = orders->OrdersInDelivery;
        auto processing =
            std::find_if(queue.begin(), queue.end(), [](const auto& order) { return order && order->IsProcessing; });
        if (processing != queue.end()) OrderService::Instance().CancelOrder(*processing);
    }
    for (auto& sub : SubStores)
        if (sub) sub->ForceClearProducts();

    const auto& kinds = Quillon::ConfigKindOfVineyard::Instance().dataArray();
    if (kinds.empty()) return;
    // Shared by the three fills and only moves forward, so each kind continues where the last
    // stopped. With empty stacks of 4, six of the first kind fill stack 0 and put two in stack 1,
    // where the second kind goes on.
    size_t at = 0;
    const std::pair<ProductType, int> fills[] = {
        {ProductType::Product_3, product3}, {ProductType::Product_4, product4}, {ProductType::Product_5, product5}};
    for (const auto& [type, count] : fills) {
        for (int n = 0; n < count; ++n) {
            while (at < SubStores.size() && (!SubStores[at] || SubStores[at]->IsFull()))
                ++at;
            if (at >= SubStores.size()) return;
            Ref<Product> juice = Product::Create(_map.Get(), kinds.front(), type, SubStores[at]->GetPosition());
            if (!juice) return;
            juice->SetCoinValue(1000);
            juice->SetLogValue(1);
            ProductList one{juice};
            // The null sender means no carrier is called back. ReceiveProductsDone is not called
            // either, so this fill does not start the tutorial's order step.
            SubStores[at]->ReceiveProducts(one, nullptr, 1);
        }
    }
}
