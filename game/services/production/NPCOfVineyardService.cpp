/*
 * Passes the granting, hiring and training of workers on to the record behind
 * UserData::NPCOfVineyardData, and reports grants and hires to the world as map events. The record
 * decides whether a hire or an upgrade goes through; this code only reacts to the outcome of a
 * hire. Counts and levels read as 0 for an id the record does not hold.
 */
#include "game/services/production/NPCOfVineyardService.h"

#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/services/WorldPort.h"
#include "game/services/progression/TrackingManager.h"

using Quillon::UserData;

namespace {
Quillon::NPCOfVineyardData& Workers() { return *UserData::NPCOfVineyardData.Value(); }

void Call(const NPCOfVineyardService::Callback& callback) {
    if (!callback) return;
    // The copy keeps the function alive while it runs, even if it replaces or destroys the one it
    // was taken from.
    auto copy = callback;
    copy();
}

int CountOf(const OrderedMap<std::string, int>& counts, const std::string& id) {
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
}
} // namespace

void NPCOfVineyardService::Collect(const std::string& id) {
    // The test is for an entry, not for its count, so a repeated grant changes nothing and posts
    // no event.
    if (Workers().Owner.contains(id)) return;
    Workers().Collect(id);
    WorldPort::Events().HandleEvent(MapEvent(MapEvent::MapEventType::CollectNpcVineyard, id));
}

int NPCOfVineyardService::Number(const std::string& id) const { return CountOf(Workers().Owner, id); }

int NPCOfVineyardService::Level(const std::string& id) const { return CountOf(Workers().Level, id); }

std::shared_ptr<Quillon::UserNPCOfVineYard> NPCOfVineyardService::GetInfo(const std::string& id) {
    return Workers().GetNpc(id);
}

std::shared_ptr<Quillon::UserNPCOfVineYard> NPCOfVineyardService::GetOwnedInfo(const std::string& id) {
    return Workers().GetOwnedNpc(id);
}

std::pair<bool, double> NPCOfVineyardService::CanHire(const std::string& id) { return Workers().CanHire(id); }

void NPCOfVineyardService::Hire(const std::string& id, const Callback& onComplete, const Callback& onError) {
    if (!Workers().Hire(id)) {
        Call(onError);
        return;
    }
    TrackingManager::Instance().Track_HireWorker(TrackingPlacement::Main);
    // The callback runs before the event, so the event's handlers meet whatever the callback has
    // changed.
    Call(onComplete);
    WorldPort::Events().HandleEvent(MapEvent(MapEvent::MapEventType::BuyNpcVineyard, id));
}

bool NPCOfVineyardService::CanUpgrade(const std::string& id) { return Workers().CanUprade(id); }

void NPCOfVineyardService::Upgrade(const std::string& id) { Workers().Upgrade(id); }
