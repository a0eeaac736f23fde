#pragma once
// The order board over the first valley: the real tables, screen assets and services, the valley made from its
// template with its juice warehouse, which the test stocks by hand, and the local ad network.
#include "../economy/EconomyScreenFixture.h"

#include "game/data/ConfigVineyard.h"
#include "game/model/OrderData.h"
#include "game/platform/InstallPlatform.h"
#include "game/platform/ads/AdsManager.h"
#include "game/services/orders/OrderService.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/orders/Popup_OrderInfoView.h"
#include "game/world/map/Map.h"
#include "game/world/map/MapWorldPort.h"
#include "game/world/products/Product.h"
#include "game/world/stores/JuiceWarehouse.h"

#include <memory>
#include <string>
#include <vector>

struct OrderBoardFixture : EconomyScreenFixture {
    using OrderPtr = std::shared_ptr<Quillon::Order>;

    OrderBoardFixture() {
        InstallPlatform(scene);
        MapWorldPort::Install();
        GameScreenPort::Install();
        valley = Instantiate("Prefabs/Maps/Map_1");
        RunFor(0.2f);
        map = Map::Instance();
    }
    ~OrderBoardFixture() override { Map::SetInstance(nullptr); }

    JuiceWarehouse& Warehouse() { return *map->JuiceWarehouse(); }
    // Juice into the warehouse, as the barrows bring it, each worth the coins.
    void Stock(int count, ProductType type = ProductType::Product_3, double coins = 10) {
        const auto& kind = Quillon::ConfigKindOfVineyard::Instance().dataArray().front();
        ProductList products;
        for (int i = 0; i < count; ++i) {
            Ref<Product> product = Product::Create(map, kind, type, glm::vec3(0));
            product->SetCoinValue(coins);
            product->SetLogValue(1);
            products.emplace_back(product.Get());
        }
        for (const auto& sub : Warehouse().GetSubStores())
            if (!products.empty()) sub->ReceiveProducts(products, nullptr, count);
    }
    static Quillon::OrderData& Orders() { return *Quillon::UserData::OrderData.Value(); }
    // A random offer of the batch, for so many barrels, with these rewards.
    static OrderPtr Offer(int quantity, std::vector<RewardOrderData> rewards, float coefficient = 1.2f,
                          const std::string& customer = "Cust_Mabel") {
        auto order = Quillon::Order::Make(Quillon::OrderBy::Random, ProductType::Product_3, quantity);
        order->NPCId = customer;
        order->Chat = "Juice for the morning buns, please!";
        order->ChatReject = "Maybe next batch, dear.";
        order->CoinCoefficient = coefficient;
        order->Rewards = std::move(rewards);
        return order;
    }
    static RewardOrderData Reward(RewardType type, double value, std::string id = {}) {
        RewardOrderData reward;
        reward.RewardType = type;
        reward.Value = value;
        reward.ID = std::move(id);
        return reward;
    }
    // The batch stands on the board as the service would have made it.
    static void Batch(std::vector<OrderPtr> offers) {
        Orders().OrdersRandom = std::move(offers);
        Orders().CooldownTime = -1;
        Quillon::UserData::OrderData.Raise();
        // No countdown runs while a batch stands.
        OrderService::Instance().RegisterCooldown();
        OrderService::Instance().UpdateOrderDataCommand.Execute();
    }
    // As the main screen's order button and the missions' go-to buttons open it.
    Popup_OrderInfoView& Open() {
        ScreenPort::Get().ShowOrderInfo();
        RunFor(0.4f);
        Popup_OrderInfoView* view = Popup_OrderInfoView::Find(Quillon::UI::ViewLayerType::Main);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void ReadyAds() {
        AdsManager::Instance().Init("player-1", true, false, false);
        for (int i = 0; i < 10 && !AdsManager::Instance().IsRewardedAdsAvailable(); ++i)
            Frame();
    }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component && component->GetNode().ActiveInHierarchy();
    }
    template <class T>
    void TapOn(const Ref<T>& component) {
        TapNode(component->GetNode());
    }

    Ref<Node> valley;
    Map* map = nullptr;
};
