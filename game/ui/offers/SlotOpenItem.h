#pragma once
// One box of the special delivery: closed, with what it asks (free, an ad or gems) on its button; tapped, the box
// turns over and fades (1.25 s), the opened box pops up and the rewards it gave appear, with the time left until
// the boxes renew at the end of the day. Only one box opens at a time, across every card.
//
//     slot->Init([](const std::vector<RewardData>& rewards) { ... });
//     slot->UpdateUi(3, {});
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/Cooldown.h"
#include "game/common/RewardData.h"
#include "game/ui/rewards/RewardItemComp.h"

#include <boost/describe.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SlotOpenItem : public Component {
public:
    using RewardCallback = std::function<void(const std::vector<RewardData>& rewards)>;

    // True while any box is opening; every other tap waits for it.
    static inline bool IsOpening = false;

    // "Free", "Open" or the countdown; the gem price. Each is shown and hidden through its own parent.
    Ref<Text> _text;
    Ref<Text> _textGemPrize;
    Ref<Button> _button;
    // The closed box, and the opened one. The layouts bind these names.
    Ref<UIImage> _CardCover;  // NOLINT(bugprone-reserved-identifier)
    Ref<UIImage> _CardReveal; // NOLINT(bugprone-reserved-identifier)
    std::vector<Ref<RewardItemComp>> _rewardItems;
    // On the ad boxes only.
    Ref<Node> _adsIcon;

    void Init(RewardCallback rewardCallback) { _rewardCallback = std::move(rewardCallback); }
    // Draws the slot from the save; rewards, when given, are shown in place of the saved ones.
    void UpdateUi(int slotId, const std::vector<RewardData>& rewards);
    void OnClick();
    // Turns the cover over and fades it, then pops the opened box and calls onComplete.
    void CardReveal(std::function<void()> onComplete);
    void OnOpenSlot(const std::vector<RewardData>& rewards);
    // Until 23:59:59 today.
    static std::chrono::seconds GetRemainTime();
    static std::string GetRemainTimeStr();

    int SlotId() const { return _slotId; }
    int64_t OpenedTicks() const { return _tick; }
    bool IsCountingDown() const { return _cooldown.has_value(); }

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void KillSequence();
    // The cover as it was before a reveal: upright, opaque, shown.
    void ResetCover();
    void SetButtonShown(bool shown);

    std::shared_ptr<Sequence> sequence;
    RewardCallback _rewardCallback;
    std::optional<Cooldown> _cooldown;
    int _slotId = 0;
    int64_t _tick = 0;

public:
    BOOST_DESCRIBE_CLASS(SlotOpenItem, (Component),
                         (_text, _textGemPrize, _button, _CardCover, _CardReveal, _rewardItems, _adsIcon), (), ())
};
