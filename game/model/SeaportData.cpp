#include "game/model/SeaportData.h"

#include "game/common/DebugLog.h"
#include "game/data/ConfigSeaportUnlock.h"

#include <algorithm>

namespace Quillon {

namespace {
ConfigSeaportPortStorageData StorageRow() {
    const auto& rows = ConfigSeaportPortStorage::Instance().dataArray();
    return rows.empty() ? ConfigSeaportPortStorageData{} : rows.front();
}
} // namespace

int SeaportData::MaxProduct() const { return StorageRow().Product; }
int SeaportData::MaxFood() const { return StorageRow().Food; }
int SeaportData::MaxWater() const { return StorageRow().Water; }

bool SeaportData::Mend() {
    bool changed = false;
    if (std::erase_if(Orders, [](const auto& order) { return !order; }) > 0) {
        DebugLog::LogWarning("Save mended: SeaportData: dropped empty port orders");
        changed = true;
    }
    if (OrderIndex < -1 || OrderIndex >= static_cast<int>(Orders.size())) {
        DebugLog::LogWarning("Save mended: SeaportData: the chosen port order is not on offer");
        OrderIndex = -1;
        changed = true;
    }
    return changed;
}

} // namespace Quillon
