#pragma once
// The single-object effects of the reward overlay, each reused by every grant: the rising icon of a chest or a
// time-travel token, the manager card that pops up with its amount, and the short rising text ("Insufficient Gem!!!").
// A new effect restarts the item, even when an earlier one is still on it.
#include "engine/animation/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

// The chest and token icon, and the base of the other two.
class FX_ViewItem : public Component {
public:
    Ref<CanvasGroup> _canvasGroup;
    Ref<UIImage> _img_Item;
    Ref<Text> _txt_RewardAmount;
    bool isPlaying_Animation = false;

    // Places the item at the point (in the overlay's units, from its centre), draws the reward and plays.
    virtual void PlayEffect(RewardType rewardType, double rewardAmount, const std::string& rewardId,
                            glm::vec2 position);
    virtual void PlayAnimEffect();
    // A chest or a token: its picture in the shop atlas, by the kind's prefix and the reward's id.
    virtual void SetupReward(RewardType rewardType, double rewardAmount, const std::string& rewardId);

protected:
    // Back to rest: transparent, hidden, done.
    void Finish();
    void Place(glm::vec2 position);
    glm::vec2 Position() const;
    // The running sequence is dropped first, so that its end cannot hide the new effect.
    void Run(std::shared_ptr<Sequence> sequence);
    void Stop();

    std::shared_ptr<Sequence> twSeq;
};
BOOST_DESCRIBE_STRUCT(FX_ViewItem, (Component), (_canvasGroup, _img_Item, _txt_RewardAmount))

// A manager card: the manager's picture and "x" with the amount.
class FX_ViewItemCard : public FX_ViewItem {
public:
    void PlayAnimEffect() override;
    // rewardId is the manager's id here.
    void SetupReward(RewardType rewardType, double rewardAmount, const std::string& rewardId) override;
};
BOOST_DESCRIBE_STRUCT(FX_ViewItemCard, (FX_ViewItem), ())

// A short message that swells as it rises; rewardId is the message.
class FX_ViewBuyItem : public FX_ViewItem {
public:
    void PlayAnimEffect() override;
    void SetupReward(RewardType rewardType, double rewardAmount, const std::string& rewardId) override;
};
BOOST_DESCRIBE_STRUCT(FX_ViewBuyItem, (FX_ViewItem), ())
