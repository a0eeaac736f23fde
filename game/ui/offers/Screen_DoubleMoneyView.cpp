/*
 * Draws the banked time, the slider and the chest from the offer's record, and passes two events
 * to DoubleMoneyController. InitUI sets a starting state, draws once and subscribes; whatever an
 * event changes in the record comes back through that subscription to UpdateUi, so OnEvent draws
 * nothing itself. Enabling and disabling the screen turns the world's rendering off and on.
 */
#include "game/ui/offers/Screen_DoubleMoneyView.h"

#include "game/common/GameUtilities.h"
#include "game/model/UserData.h"
#include "game/services/offers/DoubleMoneyController.h"
#include "game/world/camera/MainCamera.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_DoubleMoneyView)

using Quillon::UserData;

namespace {
void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
} // namespace

// The toggles are shown and hidden together through this node. It is null when the list or its
// first entry is empty, which SetShown accepts.
Node* Screen_DoubleMoneyView::TogglesParent() const {
    if (_togles.empty() || !_togles.front()) return nullptr;
    return _togles.front()->GetNode().Parent();
}

void Screen_DoubleMoneyView::InitUI() {
    BaseView::InitUI();
    // In ticks of 100 ns: 6 h x 3,600 s x 10,000,000 = 2.16e11.
    _maxTimeAccu = 2.16e11;
    SetShown(_bigChestGo.Get(), DoubleMoneyController::Instance().IsUnlockBigChest());
    // The wait text and the toggles start hidden, so neither shows if UpdateUi finds no record and
    // returns early.
    if (_cdChestTime) _cdChestTime->GetNode().SetActive(false);
    SetShown(TogglesParent(), false);
    UpdateUi();
    UserData::DoubleMoneyData.Subscribe(*this, [this](const auto&) { UpdateUi(); });
}

void Screen_DoubleMoneyView::UpdateUi() {
    DoubleMoneyController& offer = DoubleMoneyController::Instance();
    const auto record = UserData::DoubleMoneyData.Value();
    if (!record) return;
    const bool claimed = record->ClaimedBigChest;
    SetShown(_bigChestGo.Get(), offer.IsUnlockBigChest());
    // These two take turns: the wait text after a claim, the ad toggles before one.
    if (_cdChestTime) _cdChestTime->GetNode().SetActive(claimed);
    SetShown(TogglesParent(), !claimed);
    if (_claimBigChestBtn) _claimBigChestBtn->GetNode().SetActive(offer.CanCollectBig());

    if (offer.IsUnlock()) {
        if (_accuActiveTime) _accuActiveTime->Value = GameUtilities::TicksToClock(record->TickAccumulate);
        // Three banked hours, 1.08e11 / 2.16e11, put the slider at 0.5. It is set without
        // notifying, so a redraw does not pass for the player's own input.
        if (_accumulateTimeSlider)
            _accumulateTimeSlider->SetValueWithoutNotify(
                static_cast<float>(static_cast<double>(record->TickAccumulate) / _maxTimeAccu));
    } else if (_accumulateTimeSlider) {
        _accumulateTimeSlider->SetValueWithoutNotify(0);
    }

    if (claimed) {
        // The wait is counted down by the offer's timer and never reads below 0.
        if (_cdChestTime)
            _cdChestTime->Value =
                "Next reward available in " + GameUtilities::TicksToClock(offer.ChestCooldownRemain());
    } else {
        // A toggle with no entry in OpenedAdsTime reads as off: with 3 toggles and a single true
        // entry, just the first is on.
        for (size_t i = 0; i < _togles.size(); ++i)
            if (_togles[i])
                _togles[i]->SetIsOnWithoutNotify(i < record->OpenedAdsTime.size() && record->OpenedAdsTime[i]);
    }
    if (_watchAdsBtn) _watchAdsBtn->Interactable = offer.CanWatchAds();
}

bool Screen_DoubleMoneyView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                     const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Claim")
        DoubleMoneyController::Instance().CollectBigChest();
    else if (eventName == "WatchAds")
        DoubleMoneyController::Instance().WatchAds();
    // The base gets each event too, including the two handled above.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_DoubleMoneyView::OnEnabled() {
    BaseView::OnEnabled();
    // Paired with OnDisabled: without the call there, the world would stay undrawn after the
    // screen closes.
    MainCamera::Rendering(false);
}

void Screen_DoubleMoneyView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
