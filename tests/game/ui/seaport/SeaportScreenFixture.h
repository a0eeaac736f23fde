#pragma once
// The seaport's screens over the real tables, screen assets and services, with the player on the second map (where
// the seaport stands), the local ad network ready, and ways to put the seaport record in a given state as the
// service would have left it.
#include "../economy/EconomyScreenFixture.h"

#include "engine/base/Time.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/PortOrderData.h"
#include "game/model/SeaportData.h"
#include "game/model/UserData.h"
#include "game/platform/InstallPlatform.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/GameScreenPort.h"

#include <memory>
#include <string>

struct SeaportScreenFixture : EconomyScreenFixture {
    using PortOrderPtr = std::shared_ptr<Quillon::PortOrder>;
    static constexpr int64_t TicksPerSecond = 10'000'000;

    SeaportScreenFixture() {
        InstallPlatform(scene);
        GameScreenPort::Install();
        ReachMap("Map_2");
    }
    ~SeaportScreenFixture() override { SeaportService::Instance().Clear(); }

    static Quillon::SeaportData& Seaport() { return *Quillon::UserData::SeaportData.Value(); }
    static Quillon::PortOrderData& Cards() { return *Quillon::UserData::PortOrderData.Value(); }
    static void Raise() { Quillon::UserData::SeaportData.Raise(); }

    static void ReachMap(const std::string& id) {
        Quillon::UserMapData map;
        map.MapId = Quillon::ConfigMap::Instance().Index().at(id).Index;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign(id, map);
        Quillon::UserData::MapData.Raise();
    }
    static void OwnMachine(const std::string& id) {
        Quillon::UserData::MachineData.Value()->Owner.push_back(id);
        Quillon::UserData::MachineData.Raise();
    }
    // Phases unlocked, built and paid for, as the service keeps them.
    static void Phases(int unlockedTo, int built, int delivered) {
        Seaport().UnlockToPhaseId = unlockedTo;
        Seaport().CurrentPhaseToUnlock = built;
        Seaport().NextCurrentPhaseToUnlock = delivered;
        Raise();
        SeaportService::Instance().Init();
    }
    // The finished seaport with its first card, the storage as given and three offers drawn.
    static void CompleteSeaport(int product = 0, int food = 0, int water = 0) {
        Seaport().UnlockToPhaseId = 2;
        Seaport().CurrentPhaseToUnlock = 2;
        Seaport().NextCurrentPhaseToUnlock = 2;
        Seaport().BuildSeaportComplete = true;
        Seaport().CurrentProduct = product;
        Seaport().CurrentFood = food;
        Seaport().CurrentWater = water;
        Raise();
        Cards().Init();
        PortOrderService::Instance().Collect(Quillon::ConfigPortOrder::Instance().dataArray().front(), [] {});
        SeaportService::Instance().CreateNewPortOrders();
        SeaportService::Instance().Init();
    }
    // Every offer ordinary (the draw may make the first an express order).
    static void NoExpress() {
        for (const PortOrderPtr& order : Seaport().Orders) {
            order->TriggerCreateTime = -1;
            order->LimitTimeToChoose = -1;
            order->LimitTimeToComplete = -1;
        }
        Raise();
    }
    static PortOrderPtr Chosen() { return SeaportService::Instance().ChosenPortOrder(); }

    void ReadyAds() {
        AdsManager::Instance().Init("player-1", true, false, false);
        for (int i = 0; i < 10 && !AdsManager::Instance().IsRewardedAdsAvailable(); ++i)
            Frame();
    }
    void WatchAd() { RunFor(LocalAdCard::Duration + 1.0f); }

    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component && component->GetNode().ActiveInHierarchy();
    }
    template <class T>
    void TapOn(const Ref<T>& component) {
        TapNode(component->GetNode());
    }
    void TapOn(const Ref<Node>& node) { TapNode(*node); }
};
