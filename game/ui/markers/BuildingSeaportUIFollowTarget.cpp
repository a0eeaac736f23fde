/*
 * Follows the build countdown of one seaport phase. Init finds the phase's row, and each countdown
 * value then updates both the finished flag and the percentage. A timer running every half second
 * reads that flag, either moving the dots on or swapping to the finished look, so the swap can
 * trail the countdown by up to one tick.
 */
#include "game/ui/markers/BuildingSeaportUIFollowTarget.h"

#include "game/model/SeaportData.h"
#include "game/model/UserData.h"
#include "game/services/seaport/SeaportService.h"
#include "game/ui/markers/MarkerData.h"
#include "game/ui/orders/OrderCardParts.h"

#include <algorithm>
#include <cstdint>

REGISTER_COMPONENT(BuildingSeaportUIFollowTarget)

using OrderCardParts::SetShown;

void BuildingSeaportUIFollowTarget::Init(const InitData& data) {
    SetTarget(Markers::TargetOf(data));
    _action = Markers::ActionAt(data, 1);
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
    SeaportService& seaport = SeaportService::Instance();
    // Taken once: the container's visibility is not worked out again after Init.
    enableContainer = seaport.GetCurrentState() == SeaportService::SeaportState::Building;
    if (Container) Container->SetActive(enableContainer);
    // Needs the seaport data to be loaded. The phase being built is one past the stored value, so
    // a stored 2 looks for the row with ID 3.
    const int phase = Quillon::UserData::SeaportData.Value()->CurrentPhaseToUnlock + 1;
    for (const auto& row : Quillon::ConfigSeaportUnlock::Instance().dataArray())
        if (row.ID == phase) {
            _configSeaportUnlockData = row;
            break;
        }
    // Subscribed only after the row is copied, because UpdatePercent divides by that row's build
    // time.
    seaport.CooldownBuildTime.Subscribe(*this, [this](int cooldown) {
        build100 = cooldown <= 0;
        UpdatePercent(cooldown);
    });
    if (BuildingTxt) BuildingTxt->Value = "Building";
    SetShown(BuildingGO, !build100);
    SetShown(CompletedGO, build100);
    Every(0.5f, [this] { Tick(); });
}

void BuildingSeaportUIFollowTarget::Tick() {
    if (build100) {
        SetShown(BuildingGO, false);
        SetShown(CompletedGO, true);
        return;
    }
    if (BuildingTxt) BuildingTxt->Value = Markers::NextDots("Building", dot);
}

void BuildingSeaportUIFollowTarget::UpdatePercent(int cooldown) {
    const int buildTime = _configSeaportUnlockData.BuildTime;
    // A build time of zero or less, which would break the division, leaves the text as it is.
    if (!PercentTxt || buildTime <= 0) return;
    // Once the clock has been set back the wait left may be far longer than the build: worked out in 64 bits, and
    // kept between none and all of it.
    const int64_t done = (static_cast<int64_t>(buildTime) - cooldown) * 100 / buildTime;
    // With a build time of 200 and 50 left, (200 - 50) * 100 / 200 shows 75%; with 500 left the
    // result is -150 and shows 0%.
    PercentTxt->Value = std::to_string(std::clamp<int64_t>(done, 0, 100)) + "%";
}

void BuildingSeaportUIFollowTarget::OnClick() { Markers::Call(_action); }
