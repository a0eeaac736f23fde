#pragma once
// The two faces of the reward tooltip. Each pops in from nothing and shrinks away in a tenth of a second; a new show
// first finishes whatever pop was running.
//   RewardTipsFormat_1: the reward's name ("Gem", "Beer", "Mng_Crusher_1 Card", "Time Travel").
//   RewardTipsFormat_2: a chest's name and how many manager cards it holds.
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"
#include "game/ui/rewards/RewardInfoItem.h"

#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <vector>

class RewardTipsFormatBase : public Component {
public:
    // A cell's reward, read from the cell while it lives.
    virtual void ShowTips(RewardInfoItem& rewardInfoItem);
    virtual void ShowTips(const RewardData& rewardData);
    virtual void HideTips();

protected:
    // The cell's reward while the cell lives, else the reward last given; none when neither.
    std::optional<RewardData> ShownReward() const;

    std::shared_ptr<Tween> animTweener;
    // Weak: the cell belongs to a screen that may close while the tooltip stays.
    Ref<RewardInfoItem> _rewardInfoItem;
    std::optional<RewardData> _rewardData;

private:
    void PopIn();

public:
    BOOST_DESCRIBE_CLASS(RewardTipsFormatBase, (Component), (), (), ())
};

class RewardTipsFormat_1 : public RewardTipsFormatBase {
public:
    Ref<Text> _txt_RewardName;

    void ShowTips(RewardInfoItem& rewardInfoItem) override;
    void ShowTips(const RewardData& rewardData) override;

    // "Coin", "Star", "Gem", "Food", "Beer", "<id> Card", "Time Travel"; any other kind is "Unknown".
    static std::string RewardName(const std::optional<RewardData>& reward);

private:
    void DrawName();

public:
    BOOST_DESCRIBE_CLASS(RewardTipsFormat_1, (RewardTipsFormatBase), (_txt_RewardName), (), ())
};

class RewardTipsFormat_2 : public RewardTipsFormatBase {
public:
    Ref<Text> _txt_RewardName;
    Ref<Text> _txt_CardReward;
    // Drawn by the template alone.
    Ref<UIImage> _img_Card;
    std::vector<SpriteRef> _cardSprites;

    void ShowTips(RewardInfoItem& rewardInfoItem) override;
    void ShowTips(const RewardData& rewardData) override;

private:
    void DrawChest();

public:
    BOOST_DESCRIBE_CLASS(RewardTipsFormat_2, (RewardTipsFormatBase),
                         (_txt_RewardName, _txt_CardReward, _img_Card, _cardSprites), (), ())
};
