#include "game/world/stores/JuiceWarehouse.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>

REGISTER_COMPONENT(JuiceWarehouseSub)
REGISTER_COMPONENT(JuiceWarehouse)

ProductList JuiceWarehouseSub::GetProducts(int amount) {
    size_t count = static_cast<size_t>(std::clamp(amount, 0, TotalProducts()));
    return ProductList(_currentProducts.begin(), _currentProducts.begin() + static_cast<std::ptrdiff_t>(count));
}

void JuiceWarehouseSub::GiveProducts(const ProductList& products, IProductionChain* receiver) {
    SubStore::GiveProducts(products, receiver);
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
    if (auto callback = _callback) callback();
}

void JuiceWarehouse::Init(const InitData& data) {
    ConfiguredStore::Init(data);
    Ref<JuiceWarehouse> self(this);
    for (auto& sub : SubStores) {
        auto* juice = dynamic_cast<JuiceWarehouseSub*>(sub.Get());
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
    if (capacity <= 0) return 0;
    return std::clamp(static_cast<float>(held) / static_cast<float>(capacity), 0.0f, 1.0f);
}

void JuiceWarehouse::UpdateProductCallback() { UpdateProductsCommand.Execute(GetProducts()); }
