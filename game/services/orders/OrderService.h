#pragma once
// The customer orders of the current map: batches of random offers on a countdown, the storage manager's recurring
// orders, the seaport's orders, and the life of an order from acceptance to its claimed reward. Every change ends by
// raising OrderData. Orders are matched by identity: pass the objects read from the OrderData lists.
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"
#include "game/data/TableEnums.h"
#include "game/model/OrderData.h"
#include "game/services/WorldPort.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class OrderService : public Quillon::Single<OrderService> {
public:
    using OrderPtr = std::shared_ptr<Quillon::Order>;

    // Seconds between batches of random offers, before buffs.
    static constexpr float BaseCooldownTimeToGetNewOrder = 120;

    // The map
    // When the map starts: the recurring switch listens to TriggerRecurringOrderCommand.
    void Init();
    // When the map is destroyed: both countdowns stop and the recurring switch loses every listener.
    void Clear();
    // (Re)starts the countdown to the next batch; none runs while a batch stands.
    void RegisterCooldown();

    // Creating orders
    // A batch of up to three offers from the goods in the juice warehouse. False, with the lists as they were but the
    // batch emptied, when there are no goods.
    bool CreateNewOrderRandom();
    // One storage-manager order, accepted at once; nothing without goods.
    void CreateRecurringOrder();
    // The seaport's orders, offered on the order board.
    void CreateOrderToBuildSeaport(int product);
    void CreateOrderToForSeaportStorage(int product, ProductType productType);

    // The life of an order
    // Queues an offer; the first of the queue is sent out. Nothing for an order already queued or delivered.
    void AcceptOrder(OrderPtr order);
    // The callback runs unless the rejection ended the batch.
    void RejectOrder(const OrderPtr& order, const std::function<void()>& updateOrderRejectCallback = {});
    // The delivered part is lost.
    void CancelOrder(OrderPtr order);
    // After the ad: with hasX2 a random order's rewards are doubled.
    void WatchAdsToAcceptOrder(OrderPtr order, bool hasX2);
    // Packages that a delivery truck has taken out, for the order being delivered.
    void UpdateOrderInProcess(const std::vector<StoredProduct>& products);
    void CompleteOrder(OrderPtr order);
    // Pays the rewards of a delivered order; nothing for an order that is not waiting to be claimed.
    void ClaimOrder(OrderPtr order, const Ref<Node>& trans_SpawnRewardFX = {});

    // Skipping the countdown
    // Pays the gems and creates the batch now; nothing, and nothing paid, while no countdown runs, when the
    // warehouse is empty or the gems are short. A price below 0 is 0.
    void SkipCooldownRandomNewOrdersByGem(int gem);
    bool CanSkipCooldownRandomNewOrders() const;
    // After the ad; only while the countdown runs.
    void SkipCooldownRandomNewOrders();

    // Values
    // The first n goods of the type, each at coin value x log value.
    static double GetValueOfProducts(const std::vector<StoredProduct>& products, ProductType targetProductType, int n);
    // What a recurring order asks for, from the goods counted by type.
    static std::pair<ProductType, int> GetProductCanGet(const OrderedMap<ProductType, int>& dict);
    static float CooldownTimeToGetNewOrder();
    // The ClientMagnet bonus in seconds, 0 without one.
    static float GetRemoveTimeOrder();
    static double GetStarBuff(double baseStar);
    // With the MktExpert bonus; never below 1.
    static int GetCapBuff(int baseCap);

    // Whether a flash sale runs; the sale installs it. Without it no sale runs.
    std::function<bool()> FuncFlashSaleActive;

    // An order has become the one being delivered.
    Command<OrderPtr> OrderCommand;
    Command<OrderPtr> CompleteOrderCommand;
    Command<OrderPtr> ClaimOrderCommand;
    Command<OrderPtr> CancelOrderCommand;
    // The order lists changed.
    Command<> UpdateOrderDataCommand;
    // Starts (true) or stops (false) the storage manager's recurring orders.
    Command<bool> TriggerRecurringOrderCommand;
    // Seconds until the next recurring order; 0 when stopped.
    Reactive<float> RecurringCooldownTime;

private:
    friend class Quillon::Single<OrderService>;
    OrderService() = default;

    void OnCooldownTick();
    void OnRecurringSwitch(bool on);
    // A batch of random offers is over: a new one at once during a flash sale, else the countdown.
    void EndBatch();
    bool IsQueued(const OrderPtr& order) const;
    bool FlashSaleActive() const;
    void StartRecurringCountdown();
    void TriggerRecurringFromAutomation();
    void AddSeaportOrder(Quillon::OrderBy kind, int product, ProductType productType);

    Subscription _cooldownNewOrder;
    Subscription _intervalForRecurringOrder;
    Subscription _recurringSwitch;
};
