/*
 * Consumes dropped goods: each product is removed and adds one to the seaport service's stock,
 * then the sender and listeners get the list of what was taken.
 */
#include "game/world/stores/SeaportStorage.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/stores/IProductionChain.h"

REGISTER_COMPONENT(SeaportStorageSub)
REGISTER_COMPONENT(SeaportStorage)

void SeaportStorageSub::ReceiveProducts(ProductList& products, IProductionChain* sender, int amount) {
    ProductList taken;
    while (!products.empty() && amount > 0) {
        Ref<IProduct> product = products.back();
        products.pop_back();
        // A null entry leaves the list without using up any of the amount.
        if (!product) continue;
        product->Remove();
        taken.push_back(product);
        --amount;
        SeaportService::Instance().UpdateProductInSeaportStorage(1);
    }
    if (sender) sender->GiveProducts(taken);
    CallbackReceiveProductsCommand.Execute(taken);
}
