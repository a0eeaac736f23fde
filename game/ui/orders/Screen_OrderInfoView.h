#pragma once
// A simpler screen for the same customer orders as the order board: what the juice warehouse holds and how full it
// is, the orders on their way with their progress, and the random customers' offers, one shown at a time and picked
// from a strip of faces, with the countdown to the next batch. It opens with the order board's two parameters. The
// world stays drawn under it, and it shows no ad: the skip and the doubled rewards are granted at once.
//
//     Screen_OrderInfoView::Show(ShowType::Change, ViewLayerType::Main,
//                                {&warehouse.UpdateProductsCommand, warehouse.GetProducts()});
//
// Events: "CloseScreen_OrderInfo", "WatchAdsToSkipNewOrder", "UseToSkipNewOrder".
#include "engine/ui/Text.h"
#include "game/model/OrderData.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/orders/OrderRandomItem.h"
#include "game/ui/orders/Screen_OrderInfoItem.h"
#include "game/ui/orders/Screen_OrderProductItem.h"
#include "game/world/products/IProduct.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Screen_OrderInfoController : public Quillon::UI::Controller {};

class Screen_OrderInfoView : public GameScreen<Screen_OrderInfoView, Screen_OrderInfoController> {
public:
    static constexpr int SkipGemPrice = 9;

    // The warehouse
    Ref<Text> TotalProductTxt;
    Ref<Text> CapacityTxt;
    Ref<FlexibleUIText> CapacityTxtSkinData;
    Ref<Node> ProductContainer;
    // The orders
    Ref<Node> OrderDeliveryContainer;
    Ref<Node> OrderRandomInfo;
    Ref<Node> AvatarStrip;
    Ref<Node> OrderInfoContainer;
    // Laid out again a frame after every rebuild.
    Ref<Node> ContentInfo;
    Ref<Node> OrderRandomWaitToCompletedInfo;
    Ref<Node> OrderRandomWaitToCooldownInfo;
    Ref<Text> OrderRandomWaitToCooldownTxt;
    Ref<Node> OrderRandomWaitProductInfo;
    // Templates, kept inactive outside the shown tree.
    Ref<Screen_OrderProductItem> ProductItemTemplate;
    Ref<OrderRandomItem> AvatarTemplate;
    Ref<Screen_OrderInfoItem> OrderInfoItemTemplate;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    void UpdateProductStatus(const ProductList& products);
    void UpdateOrderData();
    void CheckCooldown();

    // Ascending by juice.
    const std::map<ProductType, Ref<Screen_OrderProductItem>>& ProductItems() const { return _productItems; }
    const std::vector<Ref<Screen_OrderInfoItem>>& OrderItems() const { return _ordersItem; }
    const std::vector<Ref<OrderRandomItem>>& OrderIconItems() const { return _ordersIconItem; }
    Screen_OrderInfoItem* SelectedOrderInfo() const { return _orderInfoSelected.Get(); }

private:
    Screen_OrderProductItem* ProductCell(ProductType type);
    void AddDeliveryCards(const Quillon::OrderData& data);
    void AddRandomOrders(const Quillon::OrderData& data);
    void ShowRandomOrder(size_t index);

    std::map<ProductType, Ref<Screen_OrderProductItem>> _productItems;
    std::vector<Ref<OrderRandomItem>> _ordersIconItem;
    std::vector<Ref<Screen_OrderInfoItem>> _ordersItem;
    Ref<Screen_OrderInfoItem> _orderInfoSelected;
    // The offers behind the faces, side by side with them, and the best of them by coin coefficient.
    std::vector<std::shared_ptr<Quillon::Order>> _randomOrders;
    size_t _bestIndex = 0;
    Subscription _products;
    Subscription _layout;
};
BOOST_DESCRIBE_STRUCT(Screen_OrderInfoView, (BaseView),
                      (TotalProductTxt, CapacityTxt, CapacityTxtSkinData, ProductContainer, OrderDeliveryContainer,
                       OrderRandomInfo, AvatarStrip, OrderInfoContainer, ContentInfo, OrderRandomWaitToCompletedInfo,
                       OrderRandomWaitToCooldownInfo, OrderRandomWaitToCooldownTxt, OrderRandomWaitProductInfo,
                       ProductItemTemplate, AvatarTemplate, OrderInfoItemTemplate))
