#pragma once
// The customer orders of the current map: the offers, the delivery queue and the orders waiting to be claimed.
#include "engine/base/Signal.h"
#include "game/common/RewardData.h"
#include "game/data/ConfigNPC.h"
#include "game/data/TableEnums.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

enum class OrderBy { NpcManager = 0, BuildSeaport = 1, BuildPortOrder = 2, Random = 3 };
BOOST_DESCRIBE_ENUM(OrderBy, NpcManager, BuildSeaport, BuildPortOrder, Random)

// The delivery queue runs two lanes side by side, each delivering one order at a time in queue order: storage-fill
// orders go to the seaport storage by their own barrow, every other order goes through the delivery store. Both take
// from the juice warehouse, so one lane never waits for the other: an order the full warehouse cannot serve would
// otherwise hold up the order that takes out what fills it, and the chain would back up for good.
inline bool ToSeaportStorage(OrderBy kind) { return kind == OrderBy::BuildPortOrder; }

// The customer behind an order or a port order.
struct OrderBase {
    // A ConfigAvatar id.
    std::string NPCId;
    std::string Chat;
    std::string ChatReject;
};
BOOST_DESCRIBE_STRUCT(OrderBase, (), (NPCId, Chat, ChatReject))

// What an order wants; also one line handed to the delivery store and the order vehicles.
struct ProductOrderData {
    ::ProductType ProductType = ::ProductType::Product_0;
    // Units delivered so far.
    int Quantity = 0;
    // Units wanted.
    int MaxQuantity = 0;
};
BOOST_DESCRIBE_STRUCT(ProductOrderData, (), (ProductType, Quantity, MaxQuantity))

// Orders are matched by identity and may stand in two lists at once.
struct Order : OrderBase {
    // An order of the kind for maxQuantity units of the type, none delivered yet.
    static std::shared_ptr<Order> Make(OrderBy kind, ::ProductType type, int maxQuantity);

    void Deliver(int quantity);
    // Every unit wanted has been delivered. An order without a line is never complete.
    bool IsCompleted() const;
    // Written beside the fields for whoever reads the store; not read back.
    template <class F>
    void ForEachDerived(F&& add) const {
        add("IsCompleted", IsCompleted());
    }

    OrderBy OrderType = OrderBy::NpcManager;
    std::shared_ptr<::Quillon::ProductOrderData> ProductOrderData;
    ::NPCType NPCType = ::NPCType::Common;
    bool IsProcessing = false;
    bool IsRejected = false;
    float CoinCoefficient = 0;
    std::vector<RewardOrderData> Rewards;

    // Fired at every delivered package; not saved.
    std::shared_ptr<Command<>> UpdateProcess = std::make_shared<Command<>>();
};
BOOST_DESCRIBE_STRUCT(Order, (OrderBase),
                      (OrderType, ProductOrderData, NPCType, IsProcessing, IsRejected, CoinCoefficient, Rewards))

struct OrderData {
    // The move to the next map: everything goes but a seaport construction order under way, which becomes the one
    // being delivered. The caller raises.
    void Clear();
    // After a load: orders without a line are dropped and in each lane the first order of the queue is the one
    // being delivered. True when anything changed.
    bool Mend();
    // The order being delivered in the lane of this kind; none when the lane is idle.
    std::shared_ptr<Order> Processing(OrderBy kind) const;
    // When the lane of this kind is idle, its first queued order becomes the one being delivered and is returned.
    std::shared_ptr<Order> SendNext(OrderBy kind);

    // Delivered and not yet claimed.
    std::vector<std::shared_ptr<Order>> OrdersCompleted;
    // The delivery queue; in each lane the order being delivered is the first with IsProcessing.
    std::vector<std::shared_ptr<Order>> OrdersInDelivery;
    // Seaport orders on offer.
    std::vector<std::shared_ptr<Order>> Orders;
    // The current batch of random offers; accepted ones stay listed here too.
    std::vector<std::shared_ptr<Order>> OrdersRandom;
    // Seconds until the next batch; -1 while a batch stands.
    float CooldownTime = -1;
    int AcceptOrderCount = 0;
    int RandomOrderCountToCheckDropChest = 0;
    bool DropChest = false;
};
BOOST_DESCRIBE_STRUCT(OrderData, (),
                      (OrdersCompleted, OrdersInDelivery, Orders, OrdersRandom, CooldownTime, AcceptOrderCount,
                       RandomOrderCountToCheckDropChest, DropChest))

} // namespace Quillon
