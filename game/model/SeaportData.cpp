/*
 * Brings a seaport's saved state back within what the config tables allow, and reads the storage
 * limits from the same kind of tables. Mend first settles the phases, then drops orders it cannot
 * use, then mends the remaining orders by position, and last finds the chosen order again. Its
 * result tells the caller whether anything changed.
 */
#include "game/model/SeaportData.h"

#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/SaveRepair.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Quillon {

namespace {
ConfigSeaportPortStorageData StorageRow() {
    const auto& rows = ConfigSeaportPortStorage::Instance().dataArray();
    // front() on an empty table would be undefined, so an empty table yields a default-constructed
    // row.
    return rows.empty() ? ConfigSeaportPortStorageData{} : rows.front();
}
} // namespace

int SeaportData::MaxProduct() const { return StorageRow().Product; }
int SeaportData::MaxFood() const { return StorageRow().Food; }
int SeaportData::MaxWater() const { return StorageRow().Water; }

namespace {
void Report(const std::string& what) { SaveRepair::Report("SeaportData", what); }

// Returns true only when the value had to move, so callers can gather the results into one changed
// flag.
bool Clamp(const std::string& what, int& value, int low, int high) {
    // std::clamp needs low <= high; when high falls below low, low wins: range 3 to 2 gives 3.
    int clamped = std::clamp(value, low, std::max(low, high));
    if (clamped == value) return false;
    Report(what + " " + std::to_string(value) + " set to " + std::to_string(clamped));
    value = clamped;
    return true;
}

int StageCount(const std::string& card) {
    const auto& stages = ConfigPortOrderStage::Instance().dataArray();
    return static_cast<int>(
        std::count_if(stages.begin(), stages.end(), [&](const auto& stage) { return stage.PortOrderID == card; }));
}

// The phases run 1 .. N: one built phase at most waits on its next order, and a seaport past its last phase is
// complete.
bool MendPhases(SeaportData& data) {
    const int phases = static_cast<int>(ConfigSeaportUnlock::Instance().dataArray().size());
    // With no rows, a built phase of 0 would equal the phase count and mark the seaport complete
    // below.
    if (phases == 0) return false;
    bool changed = Clamp("built phase", data.CurrentPhaseToUnlock, 0, phases);
    if (!data.BuildSeaportComplete && data.CurrentPhaseToUnlock == phases) {
        Report("every phase is built: the seaport is complete");
        data.BuildSeaportComplete = true;
        data.TriggerBuildTime = 0;
        data.TriggerBuildComplete = false;
        changed = true;
    }
    // Clamp stands before || so that it runs even when changed is already true.
    if (data.BuildSeaportComplete) return Clamp("unlocked phase", data.UnlockToPhaseId, phases, phases) || changed;
    // Read after its own clamp, since it bounds the next two values: with 5 phases and 2 built, an
    // unlocked phase of 4 becomes 3.
    int built = data.CurrentPhaseToUnlock;
    changed |= Clamp("unlocked phase", data.UnlockToPhaseId, built, built + 1);
    changed |= Clamp("build orders delivered", data.NextCurrentPhaseToUnlock, built, built + 1);
    return changed;
}

// It sits at its own place, its stages are counted within its card's, and with every stage built and no batch running
// it can be claimed.
bool MendOrder(PortOrder& order, int index) {
    bool changed = false;
    if (order.Index != index) {
        Report("port order " + std::to_string(index) + " said it was at " + std::to_string(order.Index));
        order.Index = index;
        changed = true;
    }
    int count = StageCount(order.PortOrderID);
    std::string name = "port order " + std::to_string(index);
    changed |= Clamp(name + " stage", order.CurrentStage, 0, count);
    // The low bound is the stage just mended: with 4 stages, a current stage of 6 and a next stage
    // of 3 both become 4.
    changed |= Clamp(name + " next stage", order.NextStage, order.CurrentStage, count);
    bool idle = order.TriggerBuildTime <= 0;
    if (idle && order.CurrentStage == count && !order.Completed) {
        Report(name + " has every stage built: completed");
        order.Completed = true;
        changed = true;
    }
    return changed;
}
} // namespace

bool SeaportData::Mend() {
    bool changed = MendPhases(*this);
    // Held by pointer because dropping orders shifts the indices: if order 0 of three goes, a
    // chosen index of 2 becomes 1.
    std::shared_ptr<PortOrder> chosen;
    if (OrderIndex >= 0 && OrderIndex < static_cast<int>(Orders.size()))
        chosen = Orders[static_cast<size_t>(OrderIndex)];
    const auto& cards = ConfigPortOrder::Instance().Index();
    size_t before = Orders.size();
    // Null entries must go before MendOrder dereferences what is left.
    std::erase_if(Orders, [&](const auto& order) {
        if (!order) return true;
        if (cards.contains(order->PortOrderID)) return false;
        Report("port order of card " + order->PortOrderID + " dropped: no such card");
        return true;
    });
    if (Orders.size() != before) changed = true;
    for (size_t index = 0; index < Orders.size(); ++index)
        changed |= MendOrder(*Orders[index], static_cast<int>(index));
    // Port orders are chosen only at a finished seaport; a chosen one would keep the phase build from its timer.
    if (!BuildSeaportComplete) chosen = nullptr;
    auto at = std::find(Orders.begin(), Orders.end(), chosen);
    // No choice, or a chosen order that was dropped, gives -1.
    int index = chosen && at != Orders.end() ? static_cast<int>(std::distance(Orders.begin(), at)) : -1;
    if (index != OrderIndex) {
        Report("the chosen port order " + std::to_string(OrderIndex) + " is now " + std::to_string(index));
        OrderIndex = index;
        changed = true;
    }
    return changed;
}

} // namespace Quillon
