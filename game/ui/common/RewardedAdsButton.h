#pragma once
// Keeps an ad button pressable only while a rewarded ad is ready, with its loading mark shown while none is. It sets
// the button's Interactable every frame, so keep it off buttons whose screen sets that.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

#include <functional>

class RewardedAdsButton final : public Component {
public:
    Ref<Button> _button;
    // Shown while no ad is ready.
    Ref<Node> _loading;

    // Whether an ad is ready: the ad layer puts its answer here. Until then none is.
    static void SetAvailability(std::function<bool()> isRewardedAdsAvailable);
    static bool IsRewardedAdsAvailable();

protected:
    void OnUpdate(float dt) override;
};
BOOST_DESCRIBE_STRUCT(RewardedAdsButton, (Component), (_button, _loading))
