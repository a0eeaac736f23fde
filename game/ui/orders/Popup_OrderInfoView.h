#pragma once
// The order board: what the juice warehouse holds and what it is worth, and every customer order of the map, from
// the storage manager's recurring order and the seaport's orders to the random customers with their countdown to the
// next batch, which an ad or gems can cut short. A full screen despite its name: it replaces the main game screen on
// the Main layer and the world is not drawn while it is open. All the rules are the order service's; the board shows
// the order record and passes the player's choices on.
//
//     Popup_OrderInfoView::Open();      // over the current map's juice warehouse
//     Popup_OrderInfoView::Show(ShowType::Change, ViewLayerType::Main,
//                               {&warehouse.UpdateProductsCommand, warehouse.GetProducts()});
//
// Events: "CloseOrder", "Left", "Right", "WatchAdsToSkipNewOrder", "UseToSkipNewOrder".
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/model/OrderData.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/orders/OrderInQueueItem.h"
#include "game/ui/orders/OrderInfoItem.h"
#include "game/ui/orders/OrderNPCAndSeaportItem.h"
#include "game/ui/orders/OrderRandomItem.h"
#include "game/ui/orders/OrderSeaportItem.h"
#include "game/ui/orders/Screen_OrderProductItem.h"
#include "game/world/products/IProduct.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Popup_OrderInfoController : public Quillon::UI::Controller {};

class Popup_OrderInfoView : public GameScreen<Popup_OrderInfoView, Popup_OrderInfoController> {
public:
    // Texts; the asset may give others.
    std::string DescriptionNewOrdersAvaiableIn = "New orders available in {0}s";
    std::string DescriptionSeaportIdle = "Status: <color=#FF0000>Reached lumber capacity</color>";
    std::string DescriptionSeaportBuilding = "Status: <color=#FF0000>Waiting for Seaport Stage {0} to complete</color>";
    std::string DescriptionSeaportWaitToUpgradeMap = "<color=#FF0000>You have to build {0} first</color>";
    std::string DescriptionRecurringIdle = "Status: <color=#FF0000>OFF</color>";
    std::string DescriptionRequireLevel = "<color=#FF0000>Require Lv.{0}</color>";
    std::string DescriptionOrderCooldown = "Status: <color=#FF0000>Avaiable in {0}s</color>";
    std::string DescriptionInProgress = "DELIVERY: <color=#95B441> {0}</color>/{1} {2}";

    // The warehouse
    Ref<Text> TotalProductTxt;
    Ref<Text> CapacityTxt;
    Ref<FlexibleUIText> CapacityTxtSkinData;
    Ref<Text> EstimatedValueTxt;
    Ref<Node> ProductContainer;
    // The lists, each shown only with something in it; cards go in after what the list holds already (its heading).
    Ref<Node> CompletedList;
    Ref<Node> DeliveryList;
    Ref<Node> QueueList;
    Ref<Node> AvailableList;
    Ref<Node> SeaportList;
    Ref<Node> RecurringList;
    // The random customers
    Ref<Node> OrderRandomInfo;
    Ref<Node> AvatarStrip;
    Ref<Node> SelectedOrderContainer;
    Ref<Button> LeftBtn;
    Ref<Button> RightBtn;
    Ref<Node> BestOrder;
    Ref<Node> ScriptContainer;
    Ref<Text> ScriptTxt;
    Ref<Node> OrderRandomWaitToCompletedInfo;
    Ref<Node> OrderRandomWaitToCooldownInfo;
    Ref<Text> OrderRandomWaitToCooldownTxt;
    Ref<Text> GemTxt;
    Ref<Node> OrderRandomWaitProductInfo;
    Ref<Button> WatchAdsBtn;
    Ref<Button> SkipByGemBtn;
    Ref<Node> FlashSaleGO;
    Ref<UIImage> FlashSaleProcess;
    // Laid out again a frame after every rebuild.
    Ref<Node> ScrollContent;
    // Templates, kept inactive outside the visible tree.
    Ref<Screen_OrderProductItem> ProductItemTemplate;
    Ref<OrderInfoItem> OrderInfoItemTemplate;
    Ref<OrderInQueueItem> OrderInQueueItemTemplate;
    Ref<OrderNPCAndSeaportItem> OrderNPCAndSeaportItemTemplate;
    Ref<OrderRandomItem> OrderRandomItemTemplate;
    Ref<OrderSeaportItem> OrderSeaportInDeliveryTemplate;
    Ref<OrderSeaportItem> OrderSeaportAvailableTemplate;

    // Over the current map's juice warehouse; nothing opens without one.
    static void Open();
    // The two parameters the order screens open with: shows the products now and on every change, for as long as
    // the token is kept.
    static Subscription FollowWarehouse(const ViewParams& parameters, std::function<void(const ProductList&)> show);

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    void UpdateProduct(const ProductList& products);
    void UpdateOrderData();
    void CheckCooldownRandomOrder();
    void TagBestOrder(bool show);

    // The gems a skip costs now; never below 0.
    int GemPrice() const { return _gem; }
    // The skip's price for the seconds left: whole powers of 1.62, and nothing under a second.
    static int SkipPrice(float cooldownTime);
    // The warehouse's fill as a whole percent, halves to even.
    static float CapacityPercentShown(float capacityRatio);

    const std::vector<Ref<Screen_OrderProductItem>>& ProductItems() const { return _productsItem; }
    const std::vector<Ref<Component>>& OrderItems() const { return _ordersItem; }
    const std::vector<Ref<OrderRandomItem>>& OrderIconItems() const { return _ordersIconItem; }
    OrderInfoItem* SelectedOrderInfo() const { return _orderInfoSelected.Get(); }
    int SelectedIndex() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class T>
    T* AddCard(const Ref<T>& cardTemplate, const Ref<Node>& list);
    void AddSeaportCard();
    void AddRecurringCard();
    void AddDelivery(const Quillon::OrderData& data);
    void AddRandomOrders(const Quillon::OrderData& data);
    void SelectOrderRandom(OrderRandomItem* item);
    void Page(int step);
    void LoadChat();
    void ShowFlashSaleLeft();

    std::vector<Ref<Screen_OrderProductItem>> _productsItem;
    std::vector<Ref<Component>> _ordersItem;
    std::vector<Ref<OrderRandomItem>> _ordersIconItem;
    // The order of each avatar, side by side with them.
    std::vector<std::shared_ptr<Quillon::Order>> _randomOrders;
    Ref<OrderRandomItem> _selected;
    std::shared_ptr<Quillon::Order> bestOrder;
    Ref<OrderInfoItem> _orderInfoSelected;
    int _gem = 9;
    bool _hasProducts = false;
    Subscription _products;
    Subscription _layout;
};
BOOST_DESCRIBE_STRUCT(Popup_OrderInfoView, (BaseView),
                      (DescriptionNewOrdersAvaiableIn, DescriptionSeaportIdle, DescriptionSeaportBuilding,
                       DescriptionSeaportWaitToUpgradeMap, DescriptionRecurringIdle, DescriptionRequireLevel,
                       DescriptionOrderCooldown, DescriptionInProgress, TotalProductTxt, CapacityTxt,
                       CapacityTxtSkinData, EstimatedValueTxt, ProductContainer, CompletedList, DeliveryList, QueueList,
                       AvailableList, SeaportList, RecurringList, OrderRandomInfo, AvatarStrip, SelectedOrderContainer,
                       LeftBtn, RightBtn, BestOrder, ScriptContainer, ScriptTxt, OrderRandomWaitToCompletedInfo,
                       OrderRandomWaitToCooldownInfo, OrderRandomWaitToCooldownTxt, GemTxt, OrderRandomWaitProductInfo,
                       WatchAdsBtn, SkipByGemBtn, FlashSaleGO, FlashSaleProcess, ScrollContent, ProductItemTemplate,
                       OrderInfoItemTemplate, OrderInQueueItemTemplate, OrderNPCAndSeaportItemTemplate,
                       OrderRandomItemTemplate, OrderSeaportInDeliveryTemplate, OrderSeaportAvailableTemplate))
