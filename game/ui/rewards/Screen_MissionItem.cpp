/*
 * Adds a MissionData subscription and a claim callback to the basic mission row. The subscription
 * begins in Init and ends at a claim or when the row is destroyed.
 */
#include "game/ui/rewards/Screen_MissionItem.h"

#include "game/model/UserData.h"

REGISTER_COMPONENT(Screen_MissionItem)

void Screen_MissionItem::Init(int missionID) {
    MissionItem::Init(missionID);
    _disposables.push_back(Quillon::UserData::MissionData.Subscribe([this](const auto&) { UpdateProgress(); }));
}

void Screen_MissionItem::ClaimReward() {
    // Dropped before the base call, so changes to MissionData made by the claim no longer refresh
    // this row.
    _disposables.clear();
    MissionItem::ClaimReward();
    // Copied first: the screen destroys this row while it rebuilds.
    const auto onClaim = OnClaimReward;
    if (onClaim) onClaim(*this);
}

void Screen_MissionItem::OnDestroyed() {
    _disposables.clear();
    MissionItem::OnDestroyed();
}
