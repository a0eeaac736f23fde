// The map's seaport: made once, from the seaport storage row, on the maps that have one.
#include "engine/base/Log.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/services/production/MapService.h"
#include "game/services/seaport/SeaportService.h"
#include "game/world/map/Map.h"

using namespace Quillon;

void Map::SpawnSeaport() {
    if (MapService::Instance().CurMapIndex() < SeaportService::SeaportAvailableAtMapIndex) return;
    if (_seaport) return;
    const auto& rows = ConfigSeaportPortStorage::Instance().dataArray();
    if (rows.empty()) {
        Log::Error("The map has a seaport but no seaport storage row");
        return;
    }
    Node* point = GetPoints(rows.front().PointIndex);
    if (!point) return;
    _seaport = Spawn(rows.front().Path, point, {this});
    // Named by its navigation id, which is also how a driver of the game finds it.
    if (_seaport) _seaport->GetNode().SetName("Seaport");
}
