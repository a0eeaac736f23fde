#include "tools/playtest/PlayBot.h"

#include "engine/base/Json.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/host/DriverHooks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/data/ConfigTutorial.h"
#include "game/data/ConfigVehicle.h"
#include "game/data/ConfigVineyard.h"
#include "game/data/GameTables.h"
#include "game/model/OrderData.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/model/UserVehicle.h"
#include "game/services/WorldPort.h"
#include "game/services/offers/SpecialDeliveryController.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/production/VehicleService.h"
#include "game/services/production/VineyardService.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/battlepass/Screen_BPRewardItem.h"
#include "game/ui/battlepass/Screen_BattlePassView.h"
#include "game/ui/economy/Tab_VehicleItem.h"
#include "game/ui/managers/NpcManagerCardItem.h"
#include "game/ui/offers/SlotOpenItem.h"
#include "game/ui/orders/OrderInfoItem.h"
#include "game/ui/orders/OrderSeaportItem.h"
#include "game/ui/orders/Popup_OrderInfoView.h"
#include "game/ui/seaport/PortOrderInfoItem.h"
#include "game/ui/shop/ShopChestItem.h"
#include "game/world/map/Map.h"
#include "game/world/stores/JuiceWarehouse.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"
#include "tools/playtest/Playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <set>

using namespace Quillon;

namespace {

// How long the bot leaves the game to itself after each kind of move.
// Customers the bot pages through on one visit to the order board.
constexpr int MostOrderPages = 6;
// Seconds an order on its way may find the full juice warehouse without its juice before the bot cancels it.
constexpr double OrderPatienceWithFullWarehouse = 600;
// Seconds an accepted port order may wait for products from the chain before the bot drops it.
constexpr double PortOrderPatience = 1800;
// Food and water come only with rewards, so an order waiting on them is given less time.
constexpr double PortOrderPatienceForStock = 600;
// Turns of the wheel over the shop's shelves on one visit, to bring the lower ones into reach.
constexpr int MostShopScrolls = 5;
// Gems kept back when the bot buys chests, experience or gem boxes with what it has beyond them.
constexpr int64_t GemReserve = 50;
constexpr double AfterTap = 0.4;
constexpr double Idle = 1.0;
// Widgets the tutorial lifts above its dimming sort from here up, below the next layer.
constexpr int LiftedFrom = 550;
constexpr int LiftedTo = 600;
// Taps on one screen before the bot gives up on it and leaves.
constexpr int MostTapsOnAScreen = 30;
// The worker rows do not say which of their buttons costs what, so a visit makes only a few taps there.
constexpr int MostTapsOnVineyards = 4;
// Taps a visit makes on the manager screen and its popup, and the looks at each tab's rows, the first without a scroll.
constexpr int MostTapsOnManagers = 8;
constexpr int ManagerLooksPerTab = 3;
// Seconds before an errand that found nothing to do is tried again.
constexpr double ErrandRest = 20;
// Seconds before a machine whose tap opened nothing is tapped again.
constexpr double UnansweredRest = 120;
// While saving, a buy may cost at most this share of what is saved for.
constexpr double SmallShare = 0.1;
constexpr double BalanceShare = 0.25;
// The share of the income put by for the goal.
constexpr double KeptShare = 0.5;

// Screens over everything else that are never the one acted on.
constexpr std::string_view Overlays[] = {"Topbar", "FX_View", "Screen_Tutorial", "BlockUI", "UIContainer"};

std::string EventOf(const UISystem::ButtonInfo& button) {
    if (DriverHooks::EventOf && button.node) return DriverHooks::EventOf(*button.node).name;
    return button.events.empty() ? std::string() : button.events.front();
}

// The first parameter of that event; empty when it has none.
std::string ParamOf(const UISystem::ButtonInfo& button) {
    if (!DriverHooks::EventOf || !button.node) return {};
    const ButtonEvent event = DriverHooks::EventOf(*button.node);
    return event.params.empty() ? std::string() : event.params.front();
}

std::string_view Bare(std::string_view screen) {
    constexpr std::string_view clone = "(Clone)";
    if (screen.ends_with(clone)) screen.remove_suffix(clone.size());
    return screen;
}

bool Named(const UISystem::ButtonInfo& button, std::string_view name) {
    return button.name == name || EventOf(button) == name;
}

bool Closes(const UISystem::ButtonInfo& button) {
    const std::string event = EventOf(button);
    return event.starts_with("Close") || button.name.starts_with("Close") || button.name == "Back";
}

// None until the save is read.
TutorialStep CurrentStep() {
    const auto& tutorial = UserData::TutorialData.Value();
    return tutorial ? tutorial->CurrentStep : TutorialStep::None;
}

// The steps the player plays through as usual, with only a hint on the screen.
bool FreeStep(TutorialStep step) {
    return step == TutorialStep::None || step == TutorialStep::ClaimMissionRewards ||
           step == TutorialStep::UpgradeFactoryFinal;
}

// The steps that wait for a tap on something in the world rather than on a button.
bool WorldStep(TutorialStep step) {
    return step == TutorialStep::HireWorker1 || step == TutorialStep::HirePlanter1 ||
           step == TutorialStep::UpgradeMachine2 || step == TutorialStep::WakeDriverFirst2;
}

// The nearest canvas that is switched on decides where a widget sorts: a lift switched off leaves a canvas behind.
bool Lifted(const UISystem::ButtonInfo& button) {
    for (const Node* node = button.node; node; node = node->Parent())
        if (const Canvas* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas->SortOrder >= LiftedFrom && canvas->SortOrder < LiftedTo;
    return false;
}

// What the bot saves for: the cheapest machine of this map that is on offer and not built, or plot on sale; else the
// next map. Zero when there is nothing left to save for.
double Goal() {
    auto& machines = MachineService::Instance();
    const int map = MapService::Instance().CurMapIndex();
    double goal = 0;
    for (const auto& row : ConfigMachine::Instance().dataArray())
        if (row.UnlockAtMap == map && !machines.IsOwned(row.ID) && machines.CanUnlockToDisplay(row.ID) &&
            (goal == 0 || row.Coin < goal))
            goal = row.Coin;
    // A plot open to buy adds a field of vines, which feeds everything after it.
    for (const auto& row : ConfigVineyard::Instance().dataArray())
        if (VineyardService::Instance().IsUnlocked(row.ID).first && (goal == 0 || row.CostUnlock < goal))
            goal = row.CostUnlock;
    return goal > 0 ? goal : MapService::Instance().CanUnlockNextMap().CoinNeed;
}

// Half of what comes in while the bot saves for a goal is kept for it; small buys go on with the rest.
struct Savings {
    double goal = 0;
    double kept = 0;
    double lastBalance = 0;
    int map = -1;

    // Called before each move: a rise of the balance is income, and half of it is put by.
    void Note() {
        const double balance = CoinManager::Instance().TotalCoin();
        const int current = MapService::Instance().CurMapIndex();
        const double wanted = Goal();
        if (current != map || wanted != goal)
            kept = 0;
        else if (balance > lastBalance)
            kept += (balance - lastBalance) * KeptShare;
        map = current;
        goal = wanted;
        lastBalance = balance;
        kept = std::min(kept, std::min(goal, balance));
    }
};

Savings& TheSavings() {
    static Savings savings;
    return savings;
}

// Small buys go on while the bot saves; a big one waits until the goal is covered as well.
bool Affordable(double cost) {
    const double balance = CoinManager::Instance().TotalCoin();
    if (cost > balance) return false;
    const double goal = Goal();
    if (goal <= 0 || balance - cost >= goal) return true;
    // A small buy takes at most a quarter of the coins, and none of those kept for the goal.
    return cost <= goal * SmallShare && cost <= balance * BalanceShare && balance - cost >= TheSavings().kept;
}

// Machines of this map whose turn has come and that the coins pay for.
bool AnyMachineToBuild() {
    auto& machines = MachineService::Instance();
    for (const auto& row : ConfigMachine::Instance().dataArray())
        if (machines.CanUnlockToDisplay(row.ID) && machines.CanBuild(row.ID)) return true;
    return false;
}

// The cheapest vehicle on sale that the budget allows; empty when there is none.
std::string VehicleToBuy() {
    std::string cheapest;
    double price = 0;
    for (const auto& row : ConfigVehicle::Instance().dataArray()) {
        auto [can, vehicle] = VehicleService::Instance().CanBuy(row.ID);
        if (!can || !vehicle || !Affordable(vehicle->CostBuy())) continue;
        if (cheapest.empty() || vehicle->CostBuy() < price) {
            cheapest = row.ID;
            price = vehicle->CostBuy();
        }
    }
    return cheapest;
}

bool AnyVehicleToBuy() { return !VehicleToBuy().empty(); }

// The worker row and button worth pressing next, or none. Vines feed everything after them, so planters are hired
// ahead of harvesters, two to one; training waits until the next hire of the row in turn is out of reach.
struct WorkerMove {
    std::string_view row;  // "Planters" or "Harvesters"
    std::string_view item; // "Hire" or "Train"
};

std::optional<WorkerMove> NextWorkerMove() {
    auto& workers = NPCOfVineyardService::Instance();
    std::string planter, harvester;
    for (const auto& row : ConfigNPC::Instance().dataArray()) {
        if (row.NPCType != NPCType::Common) continue;
        auto worker = workers.GetInfo(row.ID);
        if (!worker) continue;
        (worker->NpcType() == VinyardNpc::Planter ? planter : harvester) = row.ID;
    }
    // More workers mean more vines through every machine, so a hire is worth the coins saved for anything else.
    auto canHire = [&](const std::string& id) {
        if (id.empty()) return false;
        auto [can, cost] = workers.CanHire(id);
        return can && cost <= CoinManager::Instance().TotalCoin();
    };
    auto canTrain = [&](const std::string& id) {
        if (id.empty()) return false;
        auto worker = workers.GetOwnedInfo(id);
        return worker && workers.CanUpgrade(id) && Affordable(worker->CostUpgrade());
    };
    const bool plantersDue =
        planter.empty() || harvester.empty() || workers.Number(planter) < 2 * workers.Number(harvester);
    const std::string& first = plantersDue ? planter : harvester;
    const std::string& second = plantersDue ? harvester : planter;
    auto rowOf = [&](const std::string& id) { return std::string_view(id == planter ? "Planters" : "Harvesters"); };
    if (canHire(first)) return WorkerMove{rowOf(first), "Hire"};
    if (canTrain(first)) return WorkerMove{rowOf(first), "Train"};
    if (canHire(second)) return WorkerMove{rowOf(second), "Hire"};
    if (canTrain(second)) return WorkerMove{rowOf(second), "Train"};
    return std::nullopt;
}

bool AnyWorkerToHire() { return NextWorkerMove().has_value(); }

// Whether the button lies under a node of that name.
bool Under(const UISystem::ButtonInfo& button, std::string_view name) {
    for (const Node* node = button.node; node; node = node->Parent())
        if (node->Name() == name) return true;
    return false;
}

bool AnyPlotToBuy() {
    for (const auto& row : ConfigVineyard::Instance().dataArray())
        if (VineyardService::Instance().CanBuyVinyard(row.ID)) return true;
    return false;
}

// The owned machine whose next step is cheapest, when the budget allows it, leaving out those given: an upgrade
// raises its income, an evolve step shortens its cycle, which is what a line starved by one slow machine needs.
struct MachineMove {
    std::string id;
    bool evolve = false;
};

MachineMove NextMachineMove(const std::set<std::string>& without = {}) {
    auto& machines = MachineService::Instance();
    MachineMove best;
    double cheapest = 0;
    auto consider = [&](const std::string& id, double cost, bool evolve) {
        if (Affordable(cost) && (best.id.empty() || cost < cheapest)) {
            best = {id, evolve};
            cheapest = cost;
        }
    };
    for (const auto& row : ConfigMachine::Instance().dataArray()) {
        if (without.contains(row.ID) || !machines.IsOwned(row.ID)) continue;
        auto machine = machines.UserMachineData(row.ID);
        if (!machine) continue;
        if (machines.CanUpgrade(row.ID)) consider(row.ID, machine->CostUpgrade(), false);
        if (!machine->MaxEvolve() && machines.CanUpgradeEvolveOrEvolve(row.ID))
            consider(row.ID, machine->CostEvolve(), true);
    }
    return best;
}

int Sleepers() {
    Map* map = Map::Instance();
    if (!map) return 0;
    int sleeping = 0;
    for (const Ref<SleepVehicleInProductionChain>& vehicle : map->SleepVehiclesInProductionChain())
        if (vehicle && vehicle->IsSleeping()) ++sleeping;
    return sleeping;
}

// A manager whose cards are enough to unlock him, or to raise him a level.
bool ManagerToRaise(const std::string& id) {
    NPCManagerService& managers = NPCManagerService::Instance();
    return managers.IsOwned(id) ? managers.CanUprade(id) : managers.CanUnlock(id);
}

bool AnyManagerToRaise() {
    const auto& rows = ConfigNPCManager::Instance().dataArray();
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return ManagerToRaise(row.ID); });
}

// A current mission that chests move on: opening them, or raising managers, whose cards come in them. While one is,
// gems go to chests before anything else.
bool ChestsWanted() {
    const auto missions = UserData::MissionData.Value();
    if (!missions) return false;
    const auto& rows = ConfigMission::Instance().Index();
    for (const auto& [id, mission] : missions->CurrentMissions) {
        auto row = rows.find(id);
        if (row == rows.end() || mission.CurrentAmount >= mission.RequireAmount) continue;
        if (row->second.Type == MissionType::OpenChest || row->second.Type == MissionType::OwnManager) return true;
    }
    return false;
}

// The gems of the cheapest chest on sale; the free one comes only through an ad.
int64_t CheapestChest() {
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    for (const ConfigChestData& row : ConfigChest::Instance().dataArray())
        if (row.ChestType != ChestType::Free) cheapest = std::min<int64_t>(cheapest, row.Cost);
    return cheapest;
}

// Gems enough for a chest: all of them while a mission wants chests, else what lies beyond the reserve.
bool ChestToBuy() {
    const int64_t gems = UserData::Gem.Value();
    return ChestsWanted() ? gems >= CheapestChest() : gems >= GemReserve + CheapestChest();
}

// What the shop has that the bot takes: free gems, held chests and tokens, and with ads the free chest.
bool AnythingInTheShop(bool watchAds) {
    const int64_t now = Time::NowLocalTicks();
    if (UserData::GemPackFreeTime.Value() <= now) return true;
    const auto chests = UserData::ChestData.Value();
    if (!chests) return false;
    for (const auto& [id, count] : chests->Owner)
        if (count > 0) return true;
    if (const auto tokens = UserData::TimeTravelToken.Value())
        for (const auto& [id, count] : *tokens)
            if (count > 0) return true;
    return watchAds && chests->FreeChestAdsInShopAvailable != 0 && chests->FreeChestAdsInShopTimer <= now;
}

// Gold is what moves the player to the next map: a card's next level, which costs gold too, is bought when it is the
// card's first, which pays back within a few shipments, or when the gold for the next map is left after it. The card
// whose next level is worth the gold and can be paid now; empty when there is none.
std::string CardLevelWorthTheGold() {
    const auto cards = UserData::PortOrderData.Value();
    if (!cards) return {};
    const int64_t gold = UserData::Gold.Value();
    const NextMapNeed next = MapService::Instance().CanUnlockNextMap();
    const auto& rows = ConfigPortOrder::Instance().Index();
    for (const auto& [id, level] : cards->Owner) {
        auto card = rows.find(id);
        if (card == rows.end() || !PortOrderService::Instance().CanUpgrade(card->second)) continue;
        for (const auto& row : ConfigPortOrderUpgrade::Instance().dataArray())
            if (row.PortOrderID == id && row.Level == level + 1 && row.RequireGold <= gold &&
                (row.Level <= 2 || next.CoinNeed <= 0 || gold - row.RequireGold >= next.GoldNeed))
                return id;
    }
    return {};
}

// The card to collect, else the one to raise; empty when there is none.
std::string CardToRaise() {
    const auto cards = UserData::PortOrderData.Value();
    const auto seaport = UserData::SeaportData.Value();
    if (!cards || !seaport || !seaport->BuildSeaportComplete) return {};
    const auto& rows = ConfigPortOrder::Instance().Index();
    // As the seaport's badge looks: the cards whose parts are counted. The ids first: a look may count more.
    std::vector<std::string> looked;
    for (const auto& [id, parts] : cards->OwnerPart)
        if (!cards->Owner.contains(id)) looked.push_back(id);
    for (const std::string& id : looked)
        if (auto row = rows.find(id); row != rows.end() && PortOrderService::Instance().CanCollect(row->second))
            return id;
    return CardLevelWorthTheGold();
}

// The seaport's dot: a phase to build or confirm, an order to choose, load or claim, a card to unlock or evolve.
bool SomethingAtTheSeaport() {
    const SeaportService& seaport = SeaportService::Instance();
    return seaport.IsUnlock.Value() &&
           (seaport.CanBuildSeaport() || seaport.IsBuildSeaportComplete() || seaport.HasPortOrderToChoose() ||
            seaport.CanBuildPortOrder() || seaport.IsBuildPortOrderComplete() || !CardToRaise().empty());
}

// Why a player drops the chosen port order, once a batch of it is in (there is no cancel before that): it is express
// and what is left of its loading no longer fits in the time it has, or its next batch has waited too long for stock.
// Products come from the chain and are waited for longer than food and water, which only rewards bring.
bool PortOrderBeyondHope(bool stockWaitOver, bool productWaitOver) {
    const SeaportService& seaport = SeaportService::Instance();
    const auto order = seaport.ChosenPortOrder();
    if (!order || order->Completed || order->TriggerBuildTime > 0 || order->CurrentStage <= 0) return false;
    const bool express = order->TriggerCreateTime > 0;
    if (express) {
        const int64_t deadline = order->TriggerChooseTime + order->LimitTimeToComplete * ticks::PerSecond;
        const int64_t timeLeft = (deadline - Time::NowLocalTicks()) / ticks::PerSecond;
        // The batches of an order together load for its whole build time.
        if (order->BuildTime - order->BuiltTime > timeLeft) return true;
    }
    if (seaport.CanBuildPortOrder()) return false;
    const Quillon::SeaportData& stock = *UserData::SeaportData.Value();
    const PortOrderBatch batch = seaport.GetRequireResouceBuildStage(order);
    const bool shortOfFoodOrWater = batch.Food > stock.CurrentFood || batch.Water > stock.CurrentWater;
    return shortOfFoodOrWater ? stockWaitOver : productWaitOver;
}

// The harbor is built and its food or water is below half its room, which a few port orders take.
bool SeaportNeedsSupplies() {
    const auto data = UserData::SeaportData.Value();
    return data && data->BuildSeaportComplete &&
           (data->CurrentFood * 2 < data->MaxFood() || data->CurrentWater * 2 < data->MaxWater());
}

// The customer shown on the order board pays in food or water.
bool SelectedOrderBringsSupplies() {
    const Popup_OrderInfoView* view = Popup_OrderInfoView::Find(ViewLayerType::Main);
    if (!view) return false;
    // The board's customers stand in the order of the batch.
    const int index = view->SelectedIndex();
    const auto orders = UserData::OrderData.Value();
    if (!orders || index < 0 || index >= static_cast<int>(orders->OrdersRandom.size())) return false;
    const auto& order = orders->OrdersRandom[index];
    return order && std::any_of(order->Rewards.begin(), order->Rewards.end(), [](const RewardOrderData& reward) {
               return reward.RewardType == RewardType::Food || reward.RewardType == RewardType::Water;
           });
}

// The boost offers' popups, each accepted through its ad.
constexpr std::string_view OfferPopups[] = {"Popup_DoubleSpeed", "Popup_ExtraLog", "Popup_FlashSale",
                                            "Popup_VipInvestor", "Screen_DoubleMoney"};
// The main screen's icons that open them.
constexpr const char* OfferIcons[] = {"DoubleSpeed", "ExtraLog", "FlashSale", "VipInvestor", "DoubleMoney"};

} // namespace

PlayBot::PlayBot(Playtest& driver) : _driver(driver) { TheSavings() = {}; }

bool PlayBot::Tracing() {
    static const bool tracing = std::getenv("SUNPRESS_PLAYBOT_TRACE") != nullptr;
    return tracing;
}

bool PlayBot::Play(double seconds, bool watchAds, std::string& error) {
    _watchAds = watchAds;
    const double end = Elapsed() + seconds;
    while (Elapsed() < end) {
        if (_driver.Finished()) {
            error = "the game quit";
            return false;
        }
        if (!Act()) Wait(Idle);
    }
    return true;
}

bool PlayBot::Act() {
    // The services read the save only once the map is there; the loading screen wants nothing.
    Map* map = Map::Instance();
    if (!map || !map->HasStarted()) return false;
    TheSavings().Note();
    const Buttons buttons = ReadyButtons();
    const std::string screen = TopScreen();
    _screen = screen;
    // A visit lasts until the main screen is back: popups over a screen count towards it.
    if (screen.empty() || screen == "MainGame") _tapsOnScreen = _managerLooks = 0;
    if (!FreeStep(CurrentStep())) return FollowTutorial(buttons);
    // A hint of the tutorial is followed as it shows.
    if (TapLifted(buttons)) return true;
    if (!screen.empty() && screen != "MainGame") return OnScreen(screen, buttons);
    return PlayFreely(buttons);
}

// The tutorial's own "next" button first; then the steps that wait for a tap on the world, once any screen the player
// opened over it is closed (the guide holds the world still, not the main screen's buttons); then whatever it lifted
// above its dimming.
bool PlayBot::FollowTutorial(const Buttons& buttons) {
    if (PressIfReady(buttons, "CompleteTutorial")) return true;
    if (WorldStep(CurrentStep()) && !_screen.empty() && _screen != "MainGame") return Leave(buttons);
    if (TapWorldStep()) return true;
    return TapLifted(buttons);
}

bool PlayBot::TapWorldStep() {
    Map* map = Map::Instance();
    if (!map) return false;
    switch (CurrentStep()) {
    case TutorialStep::HireWorker1:
    case TutorialStep::HirePlanter1:
        for (const Ref<StoreBase>& vineyard : map->Vineyards())
            if (vineyard && Touch(vineyard->ID())) return true;
        return false;
    case TutorialStep::UpgradeMachine2: {
        const auto& rows = ConfigMachine::Instance().dataArray();
        return !rows.empty() && Touch(rows.front().ID);
    }
    case TutorialStep::WakeDriverFirst2:
        for (const Ref<SleepVehicleInProductionChain>& vehicle : map->SleepVehiclesInProductionChain())
            if (vehicle && vehicle->IsSleeping() && Touch(vehicle->ID())) return true;
        return false;
    default:
        return false;
    }
}

// Screens

bool PlayBot::OnScreen(const std::string& screen, const Buttons& buttons) {
    if (_tapsOnScreen >= MostTapsOnAScreen) return Leave(buttons);
    // What pays out or just wants to be seen through comes first.
    if (screen == "Screen_OpenChest")
        return PressOn(buttons, screen, "SkipPreview") || PressOn(buttons, screen, "NextPreview") ||
               PressOn(buttons, screen, "CloseScreen_OpenChest") || Leave(buttons);
    if (screen == "Screen_OfflineReward")
        return (_watchAds && PressOn(buttons, screen, "WatchAds")) || PressOn(buttons, screen, "Continue") ||
               Leave(buttons);
    if (screen == "Screen_Structure") return OnStructure(buttons) || Leave(buttons);
    if (screen == "Popup_MachineInfo") return OnMachine(buttons) || Leave(buttons);
    if (screen == "Screen_VineYardInfo") return OnVineyard(buttons) || Leave(buttons);
    if (screen == "Screen_ManagerInfo" || screen == "NpcManagerInfoPopup") return OnManagers(buttons) || Leave(buttons);
    if (screen == "Screen_FactoryInfo") return OnFactories(buttons) || Leave(buttons);
    if (screen == "Popup_OrderInfo") return OnOrders(buttons) || Leave(buttons);
    if (screen == "Popup_BuildSeaport") return OnBuildSeaport(buttons) || Leave(buttons);
    if (screen == "Screen_BuildPortOrder") return OnPortOrders(buttons) || Leave(buttons);
    if (screen == "Popup_PortOrderUpgrade") return PressOn(buttons, screen, "Evolve") || Leave(buttons);
    if (screen == "Popup_ConfirmCancelPortOrder") return PressOn(buttons, screen, "Yes") || Leave(buttons);
    if (screen == "Screen_Shop") return OnShop(buttons) || Leave(buttons);
    if (screen == "Screen_BattlePass") return OnBattlePass(buttons) || Leave(buttons);
    // A new season is asked for only once the last rank is reached, and experience bought only with gems to spare.
    if ((screen == "Popup_Question" || screen == "PopUp_Question_Icon") &&
        Screen_BattlePassView::Find(ViewLayerType::Main))
        return PressOn(buttons, screen, "Yes") || Leave(buttons);
    if (screen == "Screen_SpecialDelivery") return OnSpecialDelivery(buttons) || Leave(buttons);
    if (std::find(std::begin(OfferPopups), std::end(OfferPopups), screen) != std::end(OfferPopups))
        return OnOffer(screen, buttons) || Leave(buttons);
    return Leave(buttons);
}

// Builds what can be built, then buys vehicles; the machine tab comes first.
bool PlayBot::OnStructure(const Buttons& buttons) {
    const std::string screen = "Screen_Structure";
    if (AnyMachineToBuild()) {
        if (PressOn(buttons, screen, "Build")) return true;
        // The machine's card lies further down the list.
        if (_tapsOnScreen < MostTapsOnAScreen / 2 && ScrollTo(screen, "Build")) return true;
    }
    if (AnyVehicleToBuy()) {
        if (Due("vehicle tab")) {
            Rest("vehicle tab", ErrandRest);
            if (PressOn(buttons, screen, "Screen_Structure_Vehicle")) return true;
        }
        // The buy row of the vehicle meant; the list is dragged to it when it lies out of sight.
        const std::string vehicle = VehicleToBuy();
        if (_tapsOnScreen < MostTapsOnAScreen / 2 &&
            PressOrDragTo(
                screen, false,
                [&vehicle](const UISystem::ButtonInfo& button) {
                    const auto* row = button.node->GetComponentInParent<Tab_VehicleItem>();
                    return row && row->Type() == Tab_VehicleItem::ItemType::BUY && row->Id() == vehicle && row->_btn &&
                           button.node == &row->_btn->GetNode();
                },
                [](const UISystem::ButtonInfo& button) {
                    return button.node->GetComponentInParent<Tab_VehicleItem>() != nullptr;
                }))
            return true;
    }
    return false;
}

// The popup opens on the machine that was tapped, which is the one picked to go up a level.
bool PlayBot::OnMachine(const Buttons& buttons) {
    const MachineMove move = NextMachineMove(Unanswered());
    return !move.id.empty() && move.id == _upgrading &&
           PressOn(buttons, "Popup_MachineInfo", move.evolve ? "Evolve" : "Upgrade");
}

// Plots first, on their own tab; then the workers, whose rows each have a hire and a train button.
bool PlayBot::OnVineyard(const Buttons& buttons) {
    const std::string screen = "Screen_VineYardInfo";
    if (AnyPlotToBuy()) {
        if (Due("plot tab")) {
            Rest("plot tab", ErrandRest);
            if (PressOn(buttons, screen, "Screen_VineYardInfo_Forest")) return true;
        }
        for (const UISystem::ButtonInfo& button : buttons)
            if (Bare(button.screen) == screen && button.name == "Button" && button.node->Parent() &&
                button.node->Parent()->Name() == "Buy") {
                TapButton(button);
                return true;
            }
        // The plot on sale may lie further down the list.
        if (_tapsOnScreen < MostTapsOnVineyards) return ScrollTo(screen, "Buy");
    }
    if (_tapsOnScreen >= MostTapsOnVineyards) return false;
    const std::optional<WorkerMove> move = NextWorkerMove();
    if (!move) return false;
    for (const UISystem::ButtonInfo& button : buttons)
        if (Bare(button.screen) == screen && button.name == "Button" && button.interactable && button.reachable &&
            Under(button, move->row) && Under(button, move->item)) {
            TapButton(button);
            return true;
        }
    // The plots tab may be the one shown.
    return PressOn(buttons, screen, "Screen_VineYardInfo_NPC");
}

bool PlayBot::OnManagers(const Buttons& buttons) {
    const std::string screen = "Screen_ManagerInfo";
    if (!AnyManagerToRaise()) return false;
    // The popup's button unlocks or raises the manager shown, a few times a visit.
    if (_tapsOnScreen < MostTapsOnManagers && PressOn(buttons, "NpcManagerInfoPopup", "BtnEventNameUnlock"))
        return true;
    if (_tapsOnScreen >= MostTapsOnManagers) return false;
    // The tile of a manager to unlock or raise opens his popup.
    for (const UISystem::ButtonInfo& button : buttons) {
        if (Bare(button.screen) != screen || !button.node) continue;
        const auto* card = button.node->GetComponent<NpcManagerCardItem>();
        if (card && ManagerToRaise(card->ID())) {
            TapButton(button);
            return true;
        }
    }
    // None in sight: the rows further down, then the next tab's.
    static constexpr std::array<const char*, 3> Tabs = {"Production", "Sales", "TreeList"};
    const int look = _managerLooks++;
    if (look >= static_cast<int>(Tabs.size()) * ManagerLooksPerTab) return false;
    if (look % ManagerLooksPerTab != 0) return ScrollTo(screen, "Button");
    for (const UISystem::ButtonInfo& button : buttons)
        if (Bare(button.screen) == screen && EventOf(button) == "Select_ManagersTab" &&
            ParamOf(button) == Tabs[look / ManagerLooksPerTab]) {
            TapButton(button);
            return true;
        }
    return ScrollTo(screen, "Button");
}

bool PlayBot::OnFactories(const Buttons& buttons) {
    if (!MapService::Instance().CanUnlockNextMap().Can) return false;
    return PressOn(buttons, "Screen_FactoryInfo", "Unlock");
}

bool PlayBot::OnOrders(const Buttons& buttons) {
    const std::string screen = "Popup_OrderInfo";
    if (PressOn(buttons, screen, "Claim")) return true;
    if (auto stuck = OrderBeyondHope(); stuck && CancelOrder(buttons, stuck)) return true;
    // The harbor's food and water come only from customers who pay in them: while it runs short, such a customer is
    // looked for first, and the one shown is taken when none is found in a few pages.
    if (SeaportNeedsSupplies() && !SelectedOrderBringsSupplies() && _tapsOnScreen < MostOrderPages &&
        PressOn(buttons, screen, "Right"))
        return true;
    if (PressOn(buttons, screen, "Accept")) return true;
    if (_watchAds && PressOn(buttons, screen, "AcceptByAd")) return true;
    // This customer wants an ad, or nothing is ready: look at the next one, a few pages a visit.
    return _tapsOnScreen < MostOrderPages && PressOn(buttons, screen, "Right");
}

std::shared_ptr<Order> PlayBot::OrderBeyondHope() {
    const Map* map = Map::Instance();
    const JuiceWarehouse* warehouse = map ? map->JuiceWarehouse() : nullptr;
    const auto orders = UserData::OrderData.Value();
    if (!warehouse || !orders) return nullptr;
    const std::vector<StoredProduct> stock = WorldPort::Get().JuiceWarehouseProducts();
    const bool full = warehouse->CapacityPercent() >= 1;
    bool waitingOnFull = false;
    std::shared_ptr<Order> stuck;
    for (OrderBy lane : {OrderBy::Random, OrderBy::BuildPortOrder}) {
        const auto order = orders->Processing(lane);
        if (!order || !order->ProductOrderData || order->OrderType == OrderBy::BuildSeaport) continue;
        const ProductType type = order->ProductOrderData->ProductType;
        const auto held = std::count_if(stock.begin(), stock.end(), [type](const auto& p) { return p.Type == type; });
        const int wanted = order->ProductOrderData->MaxQuantity - order->ProductOrderData->Quantity;
        if (!map->CanProduceTheProduct(type) && held < wanted) stuck = order;
        if (full && held == 0) waitingOnFull = true;
        if (stuck) break;
    }
    if (stuck) return stuck;
    // The fill lane may still make room, so the full warehouse is given time.
    if (!waitingOnFull) {
        _notBefore.erase("order stuck");
        return nullptr;
    }
    if (!_notBefore.contains("order stuck")) Rest("order stuck", OrderPatienceWithFullWarehouse);
    if (!Due("order stuck")) return nullptr;
    _notBefore.erase("order stuck");
    for (OrderBy lane : {OrderBy::Random, OrderBy::BuildPortOrder})
        if (auto order = orders->Processing(lane); order && order->OrderType != OrderBy::BuildSeaport) {
            const ProductType type = order->ProductOrderData->ProductType;
            if (std::none_of(stock.begin(), stock.end(), [type](const auto& p) { return p.Type == type; }))
                return order;
        }
    return nullptr;
}

// The cancel button on the card of that order.
bool PlayBot::CancelOrder(const Buttons& buttons, const std::shared_ptr<Order>& order) {
    for (const UISystem::ButtonInfo& button : buttons) {
        if (Bare(button.screen) != "Popup_OrderInfo" || !Named(button, "Cancel") || !button.node) continue;
        const auto* info = button.node->GetComponentInParent<OrderInfoItem>();
        const auto* seaport = button.node->GetComponentInParent<OrderSeaportItem>();
        if ((info && info->Order() == order) || (seaport && seaport->Order() == order)) {
            TapButton(button);
            return true;
        }
    }
    return false;
}

// A finished phase is confirmed, a paid one built, and a running build shortened by an ad.
bool PlayBot::OnBuildSeaport(const Buttons& buttons) {
    const std::string screen = "Popup_BuildSeaport";
    if (PressOn(buttons, screen, "Finish") || PressOn(buttons, screen, "BuildBtn")) return true;
    return _watchAds && PressOn(buttons, screen, "Skip");
}

// Orders first: claim, let an expired one go, drop one beyond hope, load, skip by ad, accept the offer shown. Then the
// cards: unlock and evolve what can be.
bool PlayBot::OnPortOrders(const Buttons& buttons) {
    const std::string screen = "Screen_BuildPortOrder";
    for (const char* name : {"Claim", "Expire"})
        if (PressOn(buttons, screen, name)) return true;
    // Stock put into an order that cannot be finished is lost, so the cancel goes before the next batch.
    if (PortOrderToDrop() && PressOn(buttons, screen, "Cancel")) return true;
    if (PressOn(buttons, screen, "Build")) {
        WaitForPortOrder();
        return true;
    }
    if (_watchAds && PressOn(buttons, screen, "SkipByAds")) return true;
    if (PressOn(buttons, screen, "Accept")) {
        WaitForPortOrder();
        return true;
    }
    const std::string card = CardToRaise();
    if (card.empty()) return false;
    if (PressOn(buttons, screen, "SeaportPortOrderTab")) return true;
    // The button of that card itself: the row is dragged to it when it lies out of sight.
    return _tapsOnScreen < MostTapsOnAScreen / 2 &&
           PressOrDragTo(
               screen, true,
               [&card](const UISystem::ButtonInfo& button) {
                   const auto* item = button.node->GetComponentInParent<PortOrderInfoItem>();
                   auto is = [&button](const Ref<Button>& own) { return own && button.node == &own->GetNode(); };
                   return item && item->Card() && item->Card()->ID() == card &&
                          (is(item->UnlockBtn) || is(item->EvolveBtn));
               },
               [](const UISystem::ButtonInfo& button) {
                   return button.node->GetComponentInParent<PortOrderInfoItem>() != nullptr;
               });
}

bool PlayBot::PortOrderToDrop() {
    if (!SeaportService::Instance().ChosenPortOrder()) return false;
    if (!_notBefore.contains("port order cancel")) WaitForPortOrder();
    return PortOrderBeyondHope(Due("port order stock"), Due("port order cancel"));
}

void PlayBot::WaitForPortOrder() {
    Rest("port order cancel", PortOrderPatience);
    Rest("port order stock", PortOrderPatienceForStock);
}

// The freebies first, then what is held: chests are opened and tokens used.
bool PlayBot::OnShop(const Buttons& buttons) {
    const std::string screen = "Screen_Shop";
    if (PressOn(buttons, screen, "Take")) return true;
    if (_watchAds && Due("free chest") && PressOn(buttons, screen, "Watch")) {
        Rest("free chest", ErrandRest);
        return true;
    }
    if (PressOn(buttons, screen, "Open") || PressOn(buttons, screen, "Use")) return true;
    // The cheapest chest the gems pay for, once a while.
    if (ChestToBuy() && Due("shop buy")) {
        const UISystem::ButtonInfo* cheapest = nullptr;
        int64_t price = UserData::Gem.Value() + 1;
        for (const UISystem::ButtonInfo& button : buttons) {
            if (Bare(button.screen) != screen || button.name != "Buy" || !button.node) continue;
            const auto* chest = button.node->GetComponentInParent<ShopChestItem>();
            const auto& rows = ConfigChest::Instance().Index();
            auto row = chest ? rows.find(chest->_chestID) : rows.end();
            if (row == rows.end() || row->second.Cost >= price) continue;
            cheapest = &button;
            price = row->second.Cost;
        }
        if (cheapest) {
            Rest("shop buy", ErrandRest);
            TapButton(*cheapest);
            return true;
        }
    }
    // Held chests and tokens may sit on the shelves further down: the list is pushed up a few times a visit.
    if ((!AnythingInTheShop(false) && !(ChestToBuy() && Due("shop buy"))) || _tapsOnScreen >= MostShopScrolls)
        return false;
    ++_tapsOnScreen;
    Send("wheel -5");
    Wait(AfterTap);
    return true;
}

// Every reward the rank allows, on both tracks; a new season once the last rank is reached. Now and then a look at
// the day's missions, and a rank of experience bought with gems to spare.
bool PlayBot::OnBattlePass(const Buttons& buttons) {
    const std::string screen = "Screen_BattlePass";
    const Screen_BattlePassView* pass = Screen_BattlePassView::Find(ViewLayerType::Main);
    if (pass && pass->currentTab == BattlePass_ViewTabs::Tab_Missions) return PressOn(buttons, screen, "Rewards");
    if (Due("pass missions") && PressOn(buttons, screen, "Missions")) {
        Rest("pass missions", 10 * ErrandRest);
        return true;
    }
    for (const UISystem::ButtonInfo& button : buttons) {
        if (Bare(button.screen) != screen || button.name != "Claim" || !button.node) continue;
        const auto* item = button.node->GetComponentInParent<Screen_BPRewardItem>();
        if (!item || !item->IsClaimable()) continue;
        TapButton(button);
        return true;
    }
    if (PressOn(buttons, screen, "StartNew")) return true;
    if (ChestsWanted() || UserData::Gem.Value() < GemReserve + BattlePassManager::Instance().GemToBuyEXP() ||
        !Due("buy exp"))
        return false;
    Rest("buy exp", 10 * ErrandRest);
    return PressOn(buttons, screen, "BuyExp");
}

// The milestone first, then the boxes: the free one, the ad ones with ads, the gem ones with gems to spare.
bool PlayBot::OnSpecialDelivery(const Buttons& buttons) {
    const std::string screen = "Screen_SpecialDelivery";
    SpecialDeliveryController& delivery = SpecialDeliveryController::Instance();
    if (delivery.CanCollectMileStone() && PressOn(buttons, screen, "Item")) return true;
    using OpenType = SpecialDeliveryController::OpenType;
    for (const UISystem::ButtonInfo& button : buttons) {
        if (Bare(button.screen) != screen || button.name != "Button" || !button.node ||
            _tapsOnScreen >= MostShopScrolls)
            continue;
        const auto* box = button.node->GetComponentInParent<SlotOpenItem>();
        if (!box) continue;
        const SpecialDeliveryController::SlotPrice price = SpecialDeliveryController::PriceOf(box->SlotId());
        const bool wanted =
            price.Type == OpenType::Free || (price.Type == OpenType::Ads && _watchAds) ||
            (price.Type == OpenType::Gem && !ChestsWanted() && UserData::Gem.Value() >= GemReserve + price.Price);
        if (!wanted || !delivery.CanOpenSlot(box->SlotId())) continue;
        ++_tapsOnScreen;
        TapButton(button);
        // The box opens after its shake, or after its ad.
        Wait(3);
        return true;
    }
    // Nothing the bot would pay for today: the truck is left alone for a while.
    Rest("delivery", 10 * ErrandRest);
    return false;
}

// An offer is taken through its ad, once a while; one whose ad did not pay is declined on the next look.
bool PlayBot::OnOffer(const std::string& screen, const Buttons& buttons) {
    if (screen == "Screen_DoubleMoney" && PressOn(buttons, screen, "Claim")) return true;
    if (!_watchAds || !Due("offer ad")) return false;
    Rest("offer ad", ErrandRest);
    return PressOn(buttons, screen, "WatchAds");
}

// A close button of the screen, else the back key.
bool PlayBot::Leave(const Buttons& buttons) {
    for (const UISystem::ButtonInfo& button : buttons)
        if (Bare(button.screen) == _screen && Closes(button)) {
            TapButton(button);
            return true;
        }
    if (Tracing()) std::fprintf(stderr, "bot %.1f back from %s\n", Elapsed(), _screen.c_str());
    Send("back");
    Wait(AfterTap);
    return true;
}

// The main screen

// A driver asleep over its vehicle shows a wake button; the main screen's own one only brings the camera to the
// sleepers, so it is pressed when none of theirs is in sight.
bool PlayBot::PlayFreely(const Buttons& buttons) {
    const int sleepers = Sleepers();
    if (sleepers > 0) {
        if (Due("wake marker") && PressOn(buttons, "UIContainer", "WakeButton")) {
            // A marker that woke nobody is left alone for a while rather than tapped again at once.
            if (Sleepers() >= sleepers) Rest("wake marker", ErrandRest);
            return true;
        }
        // A marker under a screen, or one that does not answer: the sleeper itself is tapped, as the tutorial
        // teaches.
        if (Due("wake touch")) {
            Rest("wake touch", ErrandRest / 4);
            if (Map* map = Map::Instance())
                for (const Ref<SleepVehicleInProductionChain>& vehicle : map->SleepVehiclesInProductionChain())
                    if (vehicle && vehicle->IsSleeping() && Touch(vehicle->ID())) return true;
        }
    }
    if (Due("wake") && PressOn(buttons, "MainGame", "WakeUp")) {
        Rest("wake", ErrandRest);
        return true;
    }
    if (PressOn(buttons, "MainGame", "Claim")) return true;
    return RunErrand(buttons);
}

// Each errand opens the screen where it is done; one that led nowhere rests a while.
bool PlayBot::RunErrand(const Buttons& buttons) {
    auto errand = [&](const char* name, bool wanted, auto&& open) {
        if (!wanted || !Due(name)) return false;
        Rest(name, ErrandRest);
        return open();
    };
    auto press = [&](const char* name) {
        return [&buttons, name, this] { return PressOn(buttons, "MainGame", name); };
    };
    if (errand("map", MapService::Instance().CanUnlockNextMap().Can, press("FactoryInfo"))) return true;
    if (errand("managers", AnyManagerToRaise(), press("ManagerInfo"))) return true;
    if (errand("orders", true, press("Order"))) return true;
    // A finished seaport is looked in on when its order is beyond hope; with ads, a phase being built is shortened.
    const SeaportService::SeaportState state = SeaportService::Instance().GetCurrentState();
    const bool skippable = _watchAds && state == SeaportService::SeaportState::Building;
    if (errand("seaport", SomethingAtTheSeaport() || skippable || PortOrderToDrop(), press("Seaport"))) return true;
    if (errand("shop", AnythingInTheShop(_watchAds) || ChestToBuy(), press("Shop"))) return true;
    if (errand("pass", BattlePassManager::Instance().HasRewardAvailable() || Due("pass missions"), press("BattlePass")))
        return true;
    SpecialDeliveryController& delivery = SpecialDeliveryController::Instance();
    const bool boxToPay = delivery.IsAvailable() && !ChestsWanted() && UserData::Gem.Value() >= GemReserve + 25;
    if (errand("delivery", delivery.HaveNoti() || boxToPay, press("SpecialDelivery"))) return true;
    for (const char* icon : OfferIcons)
        if (errand(icon, _watchAds, press(icon))) return true;
    if (errand("build", AnyMachineToBuild() || AnyVehicleToBuy(), press("Structure"))) return true;
    if (errand("hire", AnyWorkerToHire() || AnyPlotToBuy(), [this] {
            const auto& rows = ConfigVineyard::Instance().dataArray();
            return !rows.empty() && Touch(rows.front().ID);
        }))
        return true;
    const std::string machine = NextMachineMove(Unanswered()).id;
    return errand("upgrade", !machine.empty(), [&] {
        _upgrading = machine;
        if (Touch(machine) && TopScreen() == "Popup_MachineInfo") return true;
        // Some machines open no popup of their own, and a tap may miss while the camera moves: such a machine is
        // left alone for a while.
        _unanswered[machine] = Elapsed() + UnansweredRest;
        return false;
    });
}

// Reading

std::set<std::string> PlayBot::Unanswered() const {
    std::set<std::string> resting;
    for (const auto& [machine, until] : _unanswered)
        if (Elapsed() < until) resting.insert(machine);
    return resting;
}

PlayBot::Buttons PlayBot::ReadyButtons() const {
    Buttons ready;
    for (UISystem::ButtonInfo& button : UISystem::Buttons(_driver.GetGame().GetScene()))
        if (button.reachable && button.interactable) ready.push_back(std::move(button));
    return ready;
}

std::string PlayBot::TopScreen() const {
    std::string top;
    for (Canvas* canvas : Canvas::InDrawingOrder(_driver.GetGame().GetScene())) {
        if (!canvas->IsRoot() || canvas->GetNode().Layer() != Layers::UI) continue;
        const std::string_view name = Bare(canvas->GetNode().Name());
        if (std::find(std::begin(Overlays), std::end(Overlays), name) != std::end(Overlays)) continue;
        top = name;
    }
    return top;
}

// Acting

bool PlayBot::TapLifted(const Buttons& buttons) {
    for (const UISystem::ButtonInfo& button : buttons) {
        if (!Lifted(button)) continue;
        TapButton(button);
        return true;
    }
    return false;
}

bool PlayBot::PressIfReady(const Buttons& buttons, std::string_view name) {
    for (const UISystem::ButtonInfo& button : buttons) {
        if (!Named(button, name)) continue;
        TapButton(button);
        return true;
    }
    return false;
}

bool PlayBot::PressOn(const Buttons& buttons, std::string_view screen, std::string_view name) {
    for (const UISystem::ButtonInfo& button : buttons) {
        if (Bare(button.screen) != screen || !Named(button, name)) continue;
        TapButton(button);
        return true;
    }
    return false;
}

// Drags the screen's list by a few rows towards a button of that name that lies outside it: up or down towards one
// that shows in part, else further down, where a button wholly out of sight would be.
bool PlayBot::ScrollTo(std::string_view screen, std::string_view name) {
    for (const UISystem::ButtonInfo& button : UISystem::Buttons(_driver.GetGame().GetScene()))
        if (Bare(button.screen) == screen && Named(button, name) && !button.reachable) {
            DragTowards(button.rect, false);
            return true;
        }
    DragTowards({0, static_cast<float>(Screen::Height()), 0, 0}, false);
    return true;
}

bool PlayBot::PressOrDragTo(std::string_view screen, bool sideways, const ButtonTest& wanted,
                            const ButtonTest& inList) {
    std::optional<glm::vec4> hidden, last;
    for (const UISystem::ButtonInfo& button : UISystem::Buttons(_driver.GetGame().GetScene())) {
        if (Bare(button.screen) != screen || !button.node) continue;
        if (inList(button)) last = button.rect;
        if (!button.interactable || !wanted(button)) continue;
        if (button.reachable) {
            TapButton(button);
            return true;
        }
        hidden = button.rect;
    }
    if (!hidden && !last) return false;
    // A button wholly out of sight is not shown at all: it lies further along the list than the last one shown.
    if (!hidden) {
        hidden = last;
        (sideways ? hidden->x : hidden->y) += static_cast<float>(sideways ? Screen::Width() : Screen::Height());
    }
    DragTowards(*hidden, sideways);
    return true;
}

// A drag of a third of the screen, starting in the row of the target for a sideways list and at the middle else.
void PlayBot::DragTowards(const glm::vec4& target, bool sideways) {
    const glm::vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const glm::vec2 centre(target.x + target.z / 2, target.y + target.w / 2);
    glm::vec2 from(size.x / 2, size.y / 2), to = from;
    if (sideways) {
        from.y = to.y = std::clamp(centre.y, 0.0f, size.y - 1);
        const bool right = centre.x > size.x / 2;
        from.x = size.x * (right ? 0.7f : 0.35f);
        to.x = size.x * (right ? 0.35f : 0.7f);
    } else {
        const bool down = centre.y > size.y / 2;
        from.y = size.y * (down ? 0.7f : 0.35f);
        to.y = size.y * (down ? 0.35f : 0.7f);
    }
    if (Tracing())
        std::fprintf(stderr, "bot %.1f drag %s towards %.0f,%.0f\n", Elapsed(), sideways ? "sideways" : "up or down",
                     centre.x, centre.y);
    Send(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    Wait(AfterTap);
    ++_tapsOnScreen;
}

void PlayBot::TapButton(const UISystem::ButtonInfo& button) {
    if (Tracing())
        std::fprintf(stderr, "bot %.1f step %d tap %s/%s\n", Elapsed(), static_cast<int>(CurrentStep()),
                     button.screen.c_str(), button.name.c_str());
    ++_tapsOnScreen;
    Send(fmt::format("tap {} {}", button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2));
    Wait(AfterTap);
}

bool PlayBot::Touch(const std::string& id) {
    if (Tracing())
        std::fprintf(stderr, "bot %.1f step %d touch %s\n", Elapsed(), static_cast<int>(CurrentStep()), id.c_str());
    if (!Send("touch " + id)) return false;
    Wait(AfterTap);
    return true;
}

bool PlayBot::Send(const std::string& command) {
    const Json answer = Json::parse(_driver.Execute(command));
    return answer.value("ok", false);
}

void PlayBot::Wait(double seconds) { Send(fmt::format("wait {}", seconds)); }

double PlayBot::Elapsed() const { return static_cast<double>(_driver.Frames()) * _driver.Options().frame; }

bool PlayBot::Due(const std::string& what) const {
    auto it = _notBefore.find(what);
    return it == _notBefore.end() || Elapsed() >= it->second;
}

void PlayBot::Rest(const std::string& what, double seconds) { _notBefore[what] = Elapsed() + seconds; }
