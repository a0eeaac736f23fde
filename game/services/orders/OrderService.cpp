/*
 * Carries orders from offer to reward, through the lists of the shared OrderData record.
 * CreateNewOrderRandom fills OrdersRandom with a batch of up to three offers; AcceptOrder puts an
 * order into OrdersInDelivery, UpdateOrderInProcess counts packages towards it, CompleteOrder
 * moves it to OrdersCompleted and ClaimOrder pays it. Claiming or cancelling a random order ends
 * its batch, and EndBatch starts the countdown to the next. The storage manager's recurring orders
 * skip the offer and have a countdown of their own, started again after each claim or cancel while
 * automation is on. Init must run first for the recurring switch to be heard.
 */
#include "game/services/orders/OrderService.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/common/DebugLog.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigOrder.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/TrackingManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/rewards/RewardService.h"
#include "game/services/rewards/SaturatingCast.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using namespace Quillon;

namespace {
using OrderPtr = OrderService::OrderPtr;

// A range cell read by position; a short cell reads 0 there.
template <class T>
T At(const std::vector<T>& values, size_t index) {
    return index < values.size() ? values[index] : T{};
}

template <class T>
T PickOne(const std::vector<T>& items) {
    // The list must not be empty, which the callers see to beforehand. The upper bound of the
    // integer Range is not reached, so three items give index 0, 1 or 2.
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

bool Contains(const std::vector<OrderPtr>& orders, const OrderPtr& order) {
    return std::find(orders.begin(), orders.end(), order) != orders.end();
}

void Remove(std::vector<OrderPtr>& orders, const OrderPtr& order) { std::erase(orders, order); }

OrderData& Data() { return *UserData::OrderData.Value(); }
// Data() hands out the record for editing in place, so a change is announced only by this Raise;
// methods that edit the lists end up calling it.
void Save() { UserData::OrderData.Raise(); }

// Two units of Product_3 and one of Product_4 give the entries 2 and 1. A type without stock has
// no entry at all, so the keys are the types that can be offered.
OrderedMap<ProductType, int> CountByType(const std::vector<StoredProduct>& products) {
    OrderedMap<ProductType, int> counts;
    for (const auto& product : products)
        counts.GetOrAdd(product.Type) += 1;
    return counts;
}

std::optional<ConfigNPCManagerData> StorageManagerRow() {
    for (const auto& row : ConfigNPCManager::Instance().dataArray())
        if (row.MachineType == MachineType::Storage) return row;
    return std::nullopt;
}

float Attribute(const UserNPCManager& card, AttributeType type) {
    const auto& attributes = card.GetCurrentAttributes();
    auto it = attributes.find(type);
    // A card without the attribute counts as 0, which for a recurring order means a quantity of
    // one or a coin reward of 0.
    return it == attributes.end() ? 0.0f : it->second;
}

std::string FirstAvatarOf(AvatarType type) {
    for (const auto& row : ConfigAvatar::Instance().dataArray())
        if (row.AvatarType == type) return row.ID;
    return {};
}

std::vector<std::string> AvatarsOf(AvatarType type) {
    std::vector<std::string> ids;
    for (const auto& row : ConfigAvatar::Instance().dataArray())
        if (row.AvatarType == type) ids.push_back(row.ID);
    return ids;
}

// A customer taken out of the pool, which is filled again from the table once it runs dry.
std::string TakeCustomer(std::vector<std::string>& pool, AvatarType type) {
    if (pool.empty()) pool = AvatarsOf(type);
    if (pool.empty()) return {};
    auto at = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
    std::string id = pool[at];
    // Erasing keeps the customers of one batch apart while the pool lasts: with two avatars, the
    // third order draws from a refilled pool and may repeat one.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    return id;
}

void SetCustomer(Order& order, std::string avatarId) {
    order.NPCId = std::move(avatarId);
    const auto& avatars = ConfigAvatar::Instance().Index();
    auto row = avatars.find(order.NPCId);
    // An ID that is not in the table stays on the order, just without chat lines from here; this
    // also covers the empty ID of an empty pool.
    if (row == avatars.end()) return;
    if (!row->second.Chat.empty()) order.Chat = PickOne(row->second.Chat);
    if (!row->second.ChatReject.empty()) order.ChatReject = PickOne(row->second.ChatReject);
}

struct Draw {
    ConfigOrderData row;
    ProductType type{};
    int count = 0;
    float productivity = 0;
};

bool IsJuice(ProductType type) {
    return type == ProductType::Product_3 || type == ProductType::Product_4 || type == ProductType::Product_5;
}

float ProductivityOf(ProductType type, const float productivity[3]) {
    if (!IsJuice(type)) return 0;
    // Product_3, Product_4 and Product_5 read places 0, 1 and 2, so the array has to be filled in
    // that order and the three enum values have to stay consecutive.
    return productivity[static_cast<int>(type) - static_cast<int>(ProductType::Product_3)];
}

// How many units a band of the table allows at this productivity.
float BandLimit(const ConfigOrderData& row, float p) {
    if (p <= 0) return static_cast<float>(At(row.ProductivityThresholdIsZero, 1));
    if (p > static_cast<float>(row.LowProductivityThreshold))
        return static_cast<float>(At(row.LargeLowProductivityThreshold, 1));
    // Up to the threshold the limit grows with productivity: with p = 4 and a cell of 3 a band
    // reaches 12 units. Above the threshold, and at 0, the cell itself is the limit.
    return p * static_cast<float>(At(row.SmallAndEqualLowProductivityThreshold, 1));
}

// One offer's band: a product on offer at random, then one of the bands the stock can serve, or the first it
// cannot, at random.
std::optional<Draw> DrawOrder(const OrderedMap<ProductType, int>& counts, const float productivity[3]) {
    std::vector<ProductType> types;
    for (const auto& [type, count] : counts)
        types.push_back(type);
    Draw draw;
    draw.type = PickOne(types);
    draw.count = counts.at(draw.type);
    draw.productivity = ProductivityOf(draw.type, productivity);
    std::vector<ConfigOrderData> bands;
    for (const auto& row : ConfigOrder::Instance().dataArray()) {
        bands.push_back(row);
        // The row is added before the test, so the first band beyond the stock is still in the
        // draw. With limits 5, 10 and 20 and a stock of 7, the choice is between the first two.
        // This counts on the table listing its bands from small to large.
        if (BandLimit(row, draw.productivity) > static_cast<float>(draw.count)) break;
    }
    if (bands.empty()) return std::nullopt;
    draw.row = PickOne(bands);
    return draw;
}

int DrawQuantity(const Draw& draw) {
    const auto& row = draw.row;
    float p = draw.productivity;
    if (IsJuice(draw.type) && p > 0 && p <= static_cast<float>(row.LowProductivityThreshold)) {
        float low = p * static_cast<float>(At(row.SmallAndEqualLowProductivityThreshold, 0));
        // The 1 added gives the top value its share once the fraction is dropped: p = 4 with cells
        // 1 and 3 draws between 4 and 13, so 12 comes up as readily as 4.
        float high = p * static_cast<float>(At(row.SmallAndEqualLowProductivityThreshold, 1)) + 1;
        return SaturatingCast<int>(Random::Range(low, high));
    }
    if (IsJuice(draw.type) && p > static_cast<float>(row.LowProductivityThreshold))
        return Random::Range(At(row.LargeLowProductivityThreshold, 0), At(row.LargeLowProductivityThreshold, 1) + 1);
    // Goods other than juice end here too, since their productivity is taken as 0. The 1 added
    // makes the upper cell reachable.
    return Random::Range(At(row.ProductivityThresholdIsZero, 0), At(row.ProductivityThresholdIsZero, 1) + 1);
}

bool CanCarryChest(const Draw& draw) { return draw.row.OrderSize != OrderSizeType::Small; }

RewardOrderData Reward(RewardType type, double value, std::string id = {}) {
    RewardOrderData reward;
    reward.RewardType = type;
    reward.Value = value;
    reward.ID = std::move(id);
    return reward;
}
} // namespace

// ---- The map ------------------------------------------------------------------------------------------------------

void OrderService::Init() {
    if (Data().Mend()) Save();
    _recurringSwitch = TriggerRecurringOrderCommand.Subscribe([this](bool on) { OnRecurringSwitch(on); });
}

// Ends the timers and the subscription but leaves the orders alone: they live in UserData and are
// still there at the next Init.
void OrderService::Clear() {
    _cooldownNewOrder.Release();
    _recurringSwitch.Release();
    TriggerRecurringOrderCommand.Clear();
    _intervalForRecurringOrder.Release();
    RecurringCooldownTime.Set(0);
}

void OrderService::RegisterCooldown() {
    // Released first, so a call that finds offers still open, or no scene, also leaves no old
    // countdown running.
    _cooldownNewOrder.Release();
    // The countdowns run on the scene's timers; with no scene, none runs.
    if (!Data().OrdersRandom.empty() || !Scene::HasCurrent()) return;
    _cooldownNewOrder = Scene::Current().Timers().Every(1, [this] { OnCooldownTick(); });
}

void OrderService::OnCooldownTick() {
    auto& data = Data();
    data.CooldownTime -= 1;
    Save();
    // A try that finds the warehouse empty leaves the timer running, so the countdown goes below 0
    // and each further second tries again. During a sale the remaining time does not matter.
    if (data.CooldownTime <= 0 || FlashSaleActive()) CreateNewOrderRandom();
}

bool OrderService::FlashSaleActive() const {
    // Called through a copy, so the function stays whole even if the member is replaced during the
    // call. An unset function means no sale.
    auto active = FuncFlashSaleActive;
    return active && active();
}

// ---- Creating orders ----------------------------------------------------------------------------------------------

bool OrderService::CreateNewOrderRandom() {
    auto& data = Data();
    // The old offers go even when no new ones can be made; false then tells the caller that the
    // batch is empty and the countdown still has to run.
    data.OrdersRandom.clear();
    auto goods = WorldPort::Get().JuiceWarehouseProducts();
    auto counts = CountByType(goods);
    if (counts.empty()) return false;

    ConfigChestData freeChest;
    for (const auto& row : ConfigChest::Instance().dataArray()) {
        if (row.ChestType != ChestType::Free) continue;
        freeChest = row;
        break;
    }
    int checks = data.RandomOrderCountToCheckDropChest;
    // The count is the number of batches since the last chest. After a chest the next two batches
    // (0 and 1) have none, the following five (2 to 6) have one by chance, and from 7 on it is
    // due. While DropChest is still false, chance applies from the first batch.
    bool chestDue = checks >= 7 || (!(checks <= 1 && data.DropChest) && Random::Value() <= freeChest.OrderDropChance);

    bool seaportBuilt = UserData::SeaportData.Value()->BuildSeaportComplete;
    std::vector<std::string> regulars = AvatarsOf(AvatarType::Order);
    std::vector<std::string> specials = AvatarsOf(AvatarType::OrderSpecial);

    const auto& machines = MachineService::Instance();
    const float productivity[3] = {machines.TotalProductivityPerminMachine(MachineType::Crusher),
                                   machines.TotalProductivityPerminMachine(MachineType::Blender),
                                   machines.TotalProductivityPerminMachine(MachineType::Pasteurizer)};
    std::vector<Draw> draws;
    // Each draw sees the whole stock, so two offers of a batch may ask for the same product.
    for (int i = 0; i < 3; ++i)
        if (auto draw = DrawOrder(counts, productivity)) draws.push_back(*draw);

    auto chestDraw = std::find_if(draws.begin(), draws.end(), CanCarryChest);
    bool giveChest = chestDue && chestDraw != draws.end();
    // The chest goes to the first order, so a draw that may carry it is moved to the front: Small,
    // Small, larger becomes larger, Small, Small. Left in third place, it would get food or water
    // instead once the seaport is built. If all draws are Small, the chest stays due and the count
    // goes on.
    if (giveChest) std::rotate(draws.begin(), chestDraw, chestDraw + 1);
    data.RandomOrderCountToCheckDropChest += 1;

    std::vector<OrderPtr> batch;
    for (size_t k = 0; k < draws.size(); ++k) {
        const Draw& draw = draws[k];
        // The buff comes before the cap, so a raised quantity still fits the stock: 8 drawn with a
        // buff of 0.5 makes 12, and with 10 in store the order asks for 10.
        int quantity = std::min(GetCapBuff(DrawQuantity(draw)), draw.count);
        auto order = Order::Make(OrderBy::Random, draw.type, quantity);
        // giveChest is cleared once the first order has its chest, so a special customer comes
        // with the chest and the rest of the batch gets regular ones.
        SetCustomer(*order, giveChest ? TakeCustomer(specials, AvatarType::OrderSpecial)
                                      : TakeCustomer(regulars, AvatarType::Order));
        order->CoinCoefficient =
            Random::Range(At(draw.row.RewardCoinCoefficientRange, 0), At(draw.row.RewardCoinCoefficientRange, 1));
        // Index 2 is the third order, so food or water replaces its stars and coins. A batch of
        // fewer than three orders has none.
        if (seaportBuilt && k >= 2) {
            // The design reads one range for food and water alike.
            RewardType kind = Random::Range(0, 2) == 0 ? RewardType::Food : RewardType::Water;
            order->Rewards.push_back(
                Reward(kind, Random::Range(At(draw.row.RequireFoodRange, 0), At(draw.row.RequireFoodRange, 1))));
        } else if (giveChest) {
            order->Rewards.push_back(Reward(RewardType::Chest, 1, freeChest.ID));
            data.RandomOrderCountToCheckDropChest = 0;
            data.DropChest = true;
            giveChest = false;
        } else {
            order->Rewards.push_back(Reward(RewardType::Star, GetStarBuff(draw.row.RewardBizPoint)));
            order->Rewards.push_back(
                Reward(RewardType::Coin, GetValueOfProducts(goods, draw.type, quantity) * order->CoinCoefficient));
        }
        batch.push_back(std::move(order));
    }
    if (batch.empty()) return false;
    data.OrdersRandom = std::move(batch);
    // A value below 0 marks that no countdown is running; the skip methods then refuse. Without
    // this, a batch made early in a sale would leave the old time standing.
    data.CooldownTime = -1;
    Save();
    UpdateOrderDataCommand.Execute();
    _cooldownNewOrder.Release();
    return true;
}

void OrderService::CreateRecurringOrder() {
    auto goods = WorldPort::Get().JuiceWarehouseProducts();
    auto counts = CountByType(goods);
    // Leaves the countdown running, so it tries again on the following frames until there are
    // goods.
    if (counts.empty()) return;
    auto [type, count] = GetProductCanGet(counts);
    // The countdown ends here, from inside its own callback; otherwise the next frame would create
    // another order. The claim or cancel of this order starts the next one.
    _intervalForRecurringOrder.Release();

    auto row = StorageManagerRow();
    auto card = row ? NPCManagerService::Instance().GetOwnedInfo(row->ID) : nullptr;
    if (!card) {
        DebugLog::LogWarning("CreateRecurringOrder: the storage manager is not owned");
        return;
    }
    float share = Random::Range(0.9f, 1.0f);
    // The share takes up to a tenth off the manager's figure: 20 * 0.95 makes 19, and with 12
    // units in store the order asks for 12.
    int most = SaturatingCast<int>(Attribute(*card, AttributeType::OrderMaxQuantity) * share);
    // A manager whose figure rounds down to nothing still asks for one.
    int quantity = std::max(1, std::min(std::max(count, 1), most));
    float value = Attribute(*card, AttributeType::OrderValue);

    auto order = Order::Make(OrderBy::NpcManager, type, quantity);
    order->NPCId = FirstAvatarOf(AvatarType::Recurring);
    order->CoinCoefficient = value;
    order->Rewards.push_back(Reward(RewardType::Coin, GetValueOfProducts(goods, type, quantity) * value));
    // Accepted directly, so it goes into the delivery queue without the player being asked.
    AcceptOrder(std::move(order));
}

void OrderService::CreateOrderToBuildSeaport(int product) {
    AddSeaportOrder(OrderBy::BuildSeaport, product, ProductType::Product_3);
}

void OrderService::CreateOrderToForSeaportStorage(int product, ProductType productType) {
    AddSeaportOrder(OrderBy::BuildPortOrder, product, productType);
}

void OrderService::AddSeaportOrder(OrderBy kind, int product, ProductType productType) {
    auto order = Order::Make(kind, productType, product);
    order->NPCId = FirstAvatarOf(AvatarType::Seaport);
    // Waits in Orders until AcceptOrder moves it into the delivery queue.
    Data().Orders.push_back(std::move(order));
    Save();
    UpdateOrderDataCommand.Execute();
}

// ---- Recurring orders ---------------------------------------------------------------------------------------------

void OrderService::OnRecurringSwitch(bool on) {
    auto& queue = Data().OrdersInDelivery;
    auto recurring = std::find_if(queue.begin(), queue.end(),
                                  [](const auto& order) { return order->OrderType == OrderBy::NpcManager; });
    if (on) {
        // One recurring order at a time: with one on its way nothing starts now, because its claim
        // or cancel comes back here through TriggerRecurringFromAutomation.
        if (recurring != queue.end()) return;
        auto row = StorageManagerRow();
        auto card = row ? NPCManagerService::Instance().GetOwnedInfo(row->ID) : nullptr;
        if (!card) return;
        RecurringCooldownTime.Set(Attribute(*card, AttributeType::OrderFrequency));
        UpdateOrderDataCommand.Execute();
        StartRecurringCountdown();
        return;
    }
    RecurringCooldownTime.Set(0);
    _intervalForRecurringOrder.Release();
    if (recurring == queue.end()) return;
    // Copied out of the queue first, since CancelOrder erases the entry the iterator points to.
    // CancelOrder also triggers this switch again; by then the order has left the queue, so the
    // inner call does not cancel it twice.
    OrderPtr order = *recurring;
    CancelOrder(order);
    UpdateOrderDataCommand.Execute();
}

void OrderService::StartRecurringCountdown() {
    if (!Scene::HasCurrent()) return;
    _intervalForRecurringOrder = Scene::Current().Timers().EveryFrame([this] {
        // Unscaled time, so slowing or speeding up the game does not change the wait.
        RecurringCooldownTime.Set(RecurringCooldownTime.Value() - Time::UnscaledDeltaTime());
        if (RecurringCooldownTime.Value() <= 0) CreateRecurringOrder();
    });
}

void OrderService::TriggerRecurringFromAutomation() {
    auto row = StorageManagerRow();
    // A table without a storage manager counts as off, which also stops a running countdown.
    bool on = row && NPCManagerService::Instance().IsAutomationOn(row->ID);
    TriggerRecurringOrderCommand.Execute(on);
}

// ---- The life of an order -----------------------------------------------------------------------------------------

bool OrderService::IsQueued(const OrderPtr& order) const {
    const auto& data = *UserData::OrderData.Value();
    return Contains(data.OrdersInDelivery, order) || Contains(data.OrdersCompleted, order);
}

// By value: the order leaves the lists that own it while it is still in use.
void OrderService::AcceptOrder(OrderPtr order) { // NOLINT(performance-unnecessary-value-param)
    // An order already in delivery or completed is left as it is, so a repeated tap cannot queue
    // it twice.
    if (!order || IsQueued(order)) return;
    auto& tutorial = TutorialManager::Instance();
    auto step = tutorial.CurrentStep();
    if (step == TutorialStep::SeaportAcceptFirstOrder2 || step == TutorialStep::SeaportAcceptSecondOrder2)
        tutorial.CompleteCurrentTutorial();

    auto& data = Data();
    data.OrdersInDelivery.push_back(order);
    // A random order is not in Orders; it stays in OrdersRandom as part of its batch until
    // EndBatch clears that.
    if (order->OrderType != OrderBy::Random) Remove(data.Orders, order);
    // One order of each kind is processed at a time. A second one waits in the queue, and
    // OrderCommand runs for it only when SendNext promotes it after the first is completed or
    // cancelled.
    if (!data.Processing(order->OrderType)) order->IsProcessing = true;
    if (order->OrderType != OrderBy::BuildPortOrder) data.AcceptOrderCount += 1;
    UpdateOrderDataCommand.Execute();
    Save();
    if (order->IsProcessing) OrderCommand.Execute(order);
}

void OrderService::RejectOrder(const OrderPtr& order, const std::function<void()>& updateOrderRejectCallback) {
    if (!order) return;
    order->IsRejected = true;
    const auto& batch = Data().OrdersRandom;
    bool allRejected = std::all_of(batch.begin(), batch.end(), [](const auto& offer) { return offer->IsRejected; });
    // Two rejections out of three keep the batch open; the third ends it. The Contains test is
    // needed because all_of is also true for an empty batch. When the batch ends,
    // UpdateOrderDataCommand takes the place of the callback.
    if (order->OrderType == OrderBy::Random && Contains(batch, order) && allRejected) {
        EndBatch();
        Save();
        UpdateOrderDataCommand.Execute();
        return;
    }
    Save();
    if (updateOrderRejectCallback) updateOrderRejectCallback();
}

// By value, as in AcceptOrder.
void OrderService::CancelOrder(OrderPtr order) { // NOLINT(performance-unnecessary-value-param)
    if (!order) return;
    auto& queue = Data().OrdersInDelivery;
    Remove(queue, order);
    // The cancelled order has to be out of the queue before the next of its kind is chosen, and
    // the promoted one is announced after the lists are settled and saved.
    OrderPtr promoted = Data().SendNext(order->OrderType);
    if (order->OrderType == OrderBy::Random) EndBatch();
    UpdateOrderDataCommand.Execute();
    CancelOrderCommand.Execute(order);
    Save();
    if (promoted) OrderCommand.Execute(promoted);
    if (order->OrderType == OrderBy::NpcManager) TriggerRecurringFromAutomation();
}

void OrderService::WatchAdsToAcceptOrder(OrderPtr order, bool hasX2) {
    // Checked before the doubling, although AcceptOrder checks too: otherwise a second call would
    // double the rewards of an order already on its way.
    if (!order || IsQueued(order)) return;
    if (order->OrderType == OrderBy::Random && hasX2)
        for (auto& reward : order->Rewards)
            reward.Value *= 2;
    AcceptOrder(std::move(order));
}

void OrderService::UpdateOrderInProcess(const std::vector<StoredProduct>& products) {
    // Packages come from the delivery store, so they count for the order of its lane.
    OrderPtr order = Data().Processing(OrderBy::Random);
    if (!order) return;
    for (const auto& package : products) {
        order->Deliver(package.QuantityProductContain);
        auto update = order->UpdateProcess;
        update->Execute();
    }
    Save();
    // Looked at once, after the whole load, so the order is completed a single time even if the
    // first package already fills it.
    if (order->IsCompleted()) CompleteOrder(order);
}

// By value, as in AcceptOrder.
void OrderService::CompleteOrder(OrderPtr order) { // NOLINT(performance-unnecessary-value-param)
    if (!order) return;
    auto& data = Data();
    data.OrdersCompleted.push_back(order);
    Remove(data.OrdersInDelivery, order);
    OrderPtr promoted = data.SendNext(order->OrderType);
    CompleteOrderCommand.Execute(order);
    UpdateOrderDataCommand.Execute();
    Save();
    // Other kinds are paid at once; a random order stays in OrdersCompleted until it is claimed.
    if (order->OrderType != OrderBy::Random) ClaimOrder(order);
    if (promoted) OrderCommand.Execute(promoted);
}

// By value, as in AcceptOrder.
void OrderService::ClaimOrder(OrderPtr order, // NOLINT(performance-unnecessary-value-param)
                              const Ref<Node>& trans_SpawnRewardFX) {
    auto& completed = Data().OrdersCompleted;
    if (!order || !Contains(completed, order)) return;
    // Taken off the list before the rewards are collected, so a second claim finds nothing and the
    // order pays once.
    Remove(completed, order);
    TrackingManager::Instance().Track_CompleteOrder(TrackingPlacement::Main);
    auto rewards = order->Rewards;
    RewardService::Instance().Collect(rewards, trans_SpawnRewardFX);
    // One claim ends the whole batch: offers not yet accepted disappear, while orders already
    // accepted stay in the delivery queue.
    if (order->OrderType == OrderBy::Random) EndBatch();
    UpdateOrderDataCommand.Execute();
    ClaimOrderCommand.Execute(order);
    Save();
    if (order->OrderType == OrderBy::NpcManager) TriggerRecurringFromAutomation();
}

void OrderService::EndBatch() {
    // During a sale the next batch comes at once; with nothing to offer, the countdown keeps trying.
    if (FlashSaleActive() && CreateNewOrderRandom()) return;
    auto& data = Data();
    data.CooldownTime = CooldownTimeToGetNewOrder();
    // Has to come before RegisterCooldown, which starts no timer while offers are listed.
    data.OrdersRandom.clear();
    RegisterCooldown();
}

// ---- Skipping the countdown ---------------------------------------------------------------------------------------

bool OrderService::CanSkipCooldownRandomNewOrders() const {
    // Goods are required as well, so that gems are not taken when no batch could be made.
    return UserData::OrderData.Value()->CooldownTime > 0 && !WorldPort::Get().JuiceWarehouseProducts().empty();
}

void OrderService::SkipCooldownRandomNewOrdersByGem(int gem) {
    // A negative price would add gems below, so it is raised to 0.
    gem = std::max(gem, 0);
    if (UserData::Gem.Value() < gem || !CanSkipCooldownRandomNewOrders()) return;
    UserData::Gem.Set(UserData::Gem.Value() - gem);
    UserData::Gem.Raise();
    TrackingManager::Instance().Track_SpendResource(TrackingPlacement::Main, static_cast<double>(gem), RewardType::Gem);
    SkipCooldownRandomNewOrders();
}

void OrderService::SkipCooldownRandomNewOrders() {
    auto& data = Data();
    if (data.CooldownTime <= 0) return;
    // If the batch is made, the time is set to -1 anyway; if not, the countdown simply goes on one
    // second shorter.
    data.CooldownTime -= 1;
    Save();
    CreateNewOrderRandom();
}

// ---- Values -------------------------------------------------------------------------------------------------------

double OrderService::GetValueOfProducts(const std::vector<StoredProduct>& products, ProductType targetProductType,
                                        int n) {
    double value = 0;
    int counted = 0;
    for (const auto& product : products) {
        if (product.Type != targetProductType) continue;
        value += product.CoinValue * static_cast<double>(product.LogValue);
        // Adds up the first n matching units in the order they are stored: n = 2 with units worth
        // 10, 12 and 9 gives 22. With fewer in store it takes what there is, and an n below 1
        // counts as 1.
        if (++counted >= std::max(n, 1)) break;
    }
    return value;
}

std::pair<ProductType, int> OrderService::GetProductCanGet(const OrderedMap<ProductType, int>& dict) {
    auto cannot = WorldPort::Get().GetProductsTypeCantProduce();
    if (!cannot.empty()) {
        // One type is drawn from the list and looked up once; if it is not in stock, any stocked
        // type is taken, even when another one from the list is there. The dictionary must not be
        // empty.
        ProductType wanted = PickOne(cannot);
        if (auto it = dict.find(wanted); it != dict.end()) return {wanted, it->second};
    }
    auto entry = std::next(dict.begin(), Random::Range(0, static_cast<int>(dict.size())));
    return {entry->first, entry->second};
}

// The buff takes seconds off: a base of 60 with a buff of 20 waits 40. If nothing is left, the
// first tick already makes the new batch.
float OrderService::CooldownTimeToGetNewOrder() { return BaseCooldownTimeToGetNewOrder - GetRemoveTimeOrder(); }

float OrderService::GetRemoveTimeOrder() {
    auto [found, value] = BuffManager::Instance().GetBuff(BuffEffect::ClientMagnet);
    return found ? value : 0.0f;
}

double OrderService::GetStarBuff(double baseStar) {
    auto [found, value] = BuffManager::Instance().GetBuff(BuffEffect::BizMiner);
    // Here the buff is the whole factor, so 2 turns 10 stars into 20, whereas GetCapBuff adds its
    // value to 1 and 0.5 turns 10 units into 15.
    return found ? baseStar * static_cast<double>(value) : baseStar;
}

int OrderService::GetCapBuff(int baseCap) {
    int cap = baseCap;
    auto [found, value] = BuffManager::Instance().GetBuff(BuffEffect::MktExpert);
    if (found) cap = SaturatingCast<int>((1.0f + value) * static_cast<float>(baseCap));
    // Keeps the result at 1 or more, so a table cell that reads 0 still gives an order for one
    // unit.
    return cap < 2 ? 1 : cap;
}
