/*
 * Asks one shared callback each frame whether an ad is ready and sets the button and the loading
 * mark to opposite states.
 */
#include "game/ui/common/RewardedAdsButton.h"

REGISTER_COMPONENT(RewardedAdsButton)

namespace {
// Built on first use, so the callback may be set even during static initialisation.
std::function<bool()>& Availability() {
    static std::function<bool()> available;
    return available;
}
} // namespace

void RewardedAdsButton::SetAvailability(std::function<bool()> isRewardedAdsAvailable) {
    Availability() = std::move(isRewardedAdsAvailable);
}

bool RewardedAdsButton::IsRewardedAdsAvailable() { return Availability() && Availability()(); }

void RewardedAdsButton::OnUpdate(float) {
    const bool available = IsRewardedAdsAvailable();
    if (_button) _button->Interactable = available;
    if (_loading) _loading->SetActive(!available);
}
