/*
 * Works out afresh on each update whether the shop has anything waiting and sets the dot to match,
 * keeping no state of its own. The checks run from the two timers to the two stocks and stop at
 * the first hit.
 */
#include "game/ui/main/MainUIShopButton.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/model/UserData.h"

#include <algorithm>

REGISTER_COMPONENT(MainUIShopButton)

using Quillon::UserData;

namespace {
template <class Counts>
bool AnyInStock(const Counts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second > 0; });
}
} // namespace

bool MainUIShopButton::HasNews() {
    const int64_t now = Time::NowLocalTicks();
    const auto chests = UserData::ChestData.Value();
    // A timer equal to the current local tick count already counts as due.
    if (chests && chests->FreeChestAdsInShopTimer <= now) return true;
    if (UserData::GemPackFreeTime.Value() <= now) return true;
    const auto tokens = UserData::TimeTravelToken.Value();
    if (tokens && AnyInStock(*tokens)) return true;
    return chests && AnyInStock(chests->Owner);
}

void MainUIShopButton::OnUpdate(float) {
    if (_notification) _notification->SetActive(HasNews());
}
