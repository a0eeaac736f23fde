#pragma once
// A reward cell that can also be a button: the special-delivery boxes and their reward lists. It shows the reward's
// icon and its amount (a manager card its manager's name), or, in a list of chances, a line of its own and a
// percentage.
//
//     cell->Init(RewardType::Gem, 5, "", true, true, [](const RewardData& reward) { Claim(reward); });
//     cell->Init(RewardType::ManagerCard, 1, "2", 0.125f, "A crusher card");   // "12.50%"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <string>

class RewardItemComp : public Component {
public:
    Ref<UIImage> _bg;
    Ref<UIImage> _rewardIcon;
    Ref<Text> _rewardText;
    // Either may be left out.
    Ref<Text> _percentage;
    Ref<Button> _btn;

    // Draws the reward; none draws nothing.
    void Init(const std::optional<RewardData>& dat);
    void Init(RewardType reward, double number, const std::string& id, bool canClick, bool showNum,
              std::function<void(const RewardData&)> onClickHandler);
    void Init(RewardType reward, double number, const std::string& id, float percentage, const std::string& desc);
    // The icon and the amount from the kept reward; the percentage hidden and the button off.
    void SetupUi();

    void SetReward(const RewardData& dat) { _dat = dat; }
    const std::optional<RewardData>& Reward() const { return _dat; }

    // A chest's own picture, a token's, a manager's portrait, or the card of the rarity of the first manager in
    // charge of an area given by number; any other id as it is.
    static std::string GetSpriteName(RewardType rewardType, const std::string& id);

protected:
    void OnStart() override;

private:
    std::function<void(const RewardData&)> _onClick;
    std::optional<RewardData> _dat;

public:
    BOOST_DESCRIBE_CLASS(RewardItemComp, (Component), (_bg, _rewardIcon, _rewardText, _percentage, _btn), (), ())
};

// A fixed row of reward cells showing a list: one cell per reward, the rest hidden, rewards past the last cell
// left out.
class OpenRewardComp : public Component {
public:
    std::vector<Ref<RewardItemComp>> _rewardItems;
    // Wired in the template.
    Ref<Button> _close;

    void Show(const std::vector<std::optional<RewardData>>& rewards);

public:
    BOOST_DESCRIBE_CLASS(OpenRewardComp, (Component), (_rewardItems, _close), (), ())
};
