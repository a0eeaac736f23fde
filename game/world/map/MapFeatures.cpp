// The map's feature characters: made once, at the points their rows name, then only shown and hidden by the offers.
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigVehicle.h"
#include "game/services/ScreenPort.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/world/MainGameDefine.h"
#include "game/world/characters/FeatureNpc.h"
#include "game/world/characters/FeatureOfferCharacter.h"
#include "game/world/map/Map.h"

#include <memory>

using namespace Quillon;

namespace {
const std::string SpecialDeliveryTruck = "SpecialDeliveryTruck";
const std::string VipWagon = "VipWagon";

// Gives a pointer into the table's own index, or null for an unknown id, so callers test the
// result before they read a field.
template <class Table>
const auto* RowOf(const Table& table, const std::string& id) {
    const auto& index = table.Index();
    auto row = index.find(id);
    return row == index.end() ? nullptr : &row->second;
}
} // namespace

// Walks the map's objects in order and gives the first feature with this id. Objects of other
// types fail the cast and are passed over.
FeatureNpc* Map::FindFeatureNpc(const std::string& id) const {
    for (const Ref<MainObject>& object : _mainObjects)
        if (auto* npc = dynamic_cast<FeatureNpc*>(object.Get()); npc && npc->Id() == id) return npc;
    return nullptr;
}

// The row is needed even to hide the truck, because its ID is the key for the search. The first
// Appear spawns the truck and a later one shows the truck it finds. Gone before any Appear does
// nothing.
void Map::HandleSpecialDeliveryVehicle(SpecialDeliveryVehicleState state) {
    const ConfigDecorVehicleData* row = RowOf(ConfigDecorVehicle::Instance(), SpecialDeliveryTruck);
    if (!row) return;
    FeatureNpc* truck = FindFeatureNpc(row->ID);
    switch (state) {
    case SpecialDeliveryVehicleState::Appear:
        if (truck)
            truck->Appear(false, {});
        else
            SpawnDecorVehicle(*row, [] { ScreenPort::Get().ShowSpecialDelivery(); });
        return;
    case SpecialDeliveryVehicleState::Gone:
        if (truck) truck->Gone({});
        return;
    case SpecialDeliveryVehicleState::None:
        return;
    }
}

// Inactive offers return here without hiding anyone. onClick is used just when the investor is
// spawned; if he is already in the map, the new callback is dropped and his first one stays.
void Map::HandleVipInvestor(bool active, std::function<void()> onClick) {
    const ConfigNPCData* row = RowOf(ConfigNPC::Instance(), MainGameDefine::VIP_FEATURE_NPC);
    if (!row || !active) return;
    FeatureNpc* investor = FindFeatureNpc(row->ID);
    if (!investor) {
        Node* point = GetPoints(row->PointIndex);
        investor = dynamic_cast<FeatureNpc*>(Spawn(row->PrefabPath, point, {row->ID, point, std::move(onClick)}));
    }
    FeatureNpc* wagon = InitVipWagon();
    if (!investor || !wagon) return;
    // Each activation wraps the same two characters in new adapters and hands them to the
    // controller again.
    VipInvestorController::Instance().VController.Init(std::make_shared<FeatureOfferCharacter>(*investor),
                                                       std::make_shared<FeatureOfferCharacter>(*wagon));
    if (OnVipInvestorReady) {
        // Called through a copy, so a listener may replace or clear OnVipInvestorReady while it is
        // running.
        auto ready = OnVipInvestorReady;
        ready(*investor, *wagon);
    }
}

FeatureNpc* Map::InitVipWagon() {
    const ConfigDecorVehicleData* row = RowOf(ConfigDecorVehicle::Instance(), VipWagon);
    if (!row) return nullptr;
    if (FeatureNpc* wagon = FindFeatureNpc(row->ID)) return wagon;
    // Whether the offer is available is asked at the click, not at the spawn, because the wagon
    // can outlast the offer.
    return SpawnDecorVehicle(*row, [] {
        if (VipInvestorController::Instance().Available()) ScreenPort::Get().ShowVipInvestor();
    });
}

FeatureNpc* Map::SpawnDecorVehicle(const ConfigDecorVehicleData& row, std::function<void()> onClick) {
    // front() on an empty list is undefined, so a row without points ends here with null.
    if (row.PointIndex.empty()) return nullptr;
    Node* point = GetPoints(row.PointIndex.front());
    return dynamic_cast<FeatureNpc*>(Spawn(row.PrefabPath, point, {row.ID, point, std::move(onClick)}));
}
