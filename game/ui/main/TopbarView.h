#pragma once
// The strip along the top of the game, on the Top layer above the main screen and the full screens: the current map's
// coins, the stars, gems and gold, and the player's avatar with a dot for avatars not yet looked at. The gear opens the
// settings, the avatar the profile. While a tutorial step runs, a dark cover lies over its buttons. Only its buttons
// take touches; the rest of the strip lets them through to the world.
//
// Pushed once on the Top layer when the main screen first opens, and left there: other screens find it with
// TopbarView::Find(ViewLayerType::Top).
//
//     TopbarView::Show(ShowType::Push, ViewLayerType::Top);
//
// Events: "Setting".
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/RewardData.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/rewards/RewardTips.h"

#include <optional>

class UserDataEvent;

class TopbarController : public Quillon::UI::Controller {};

class TopbarView : public GameScreen<TopbarView, TopbarController> {
public:
    // The avatar: its face, the disc behind it and the button that opens the profile.
    Ref<UIImage> _avaIcon;
    Ref<Graphic> _avaBg;
    Ref<Button> _avaButton;
    // The current map's coins, then the stars, gems and gold.
    Ref<Text> _income;
    Ref<Text> _star;
    Ref<Text> _gem;
    Ref<Text> _gold;
    // Shown exactly while a tutorial step is active.
    Ref<Node> overlay;
    Ref<Node> avatarNoti;
    // The reward tooltip other screens open over the bar; the next press anywhere hides it.
    Ref<RewardTips> rewardTips;

    void InitUI() override;
    void UpdateView() override;
    void OnDispose() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // Any coin change of the current map; the event's content is not read.
    void UpdateCoinValue(const UserDataEvent& evt);

    // The tooltip beside a reward cell, or beside any node for a reward given.
    void ShowRewardInfo(RewardInfoItem& item);
    void ShowRewardInfo(Node& target, const RewardData& reward);

    // An avatar that has been unlocked (by its manager's card, or bought) and not yet pressed in the profile.
    static bool UserAvatarNoti();

protected:
    void OnDestroyed() override;

private:
    void DrawAvatar();
    void DrawCoins();
    void RefreshAvatarNoti();
    void ListenToCoins(bool on);
    // Where the node's centre falls in the bar's own rectangle.
    glm::vec2 TipsPoint(Node& target) const;

    // The balance the coin label shows, so that a balance swapped without a coin event (a map move) is caught.
    double _shownCoins = 0;
    bool _hasCoins = false;
    std::optional<glm::vec4> _plainBg;
    bool _listening = false;
};
BOOST_DESCRIBE_STRUCT(TopbarView, (BaseView),
                      (_avaIcon, _avaBg, _avaButton, _income, _star, _gem, _gold, overlay, avatarNoti, rewardTips))
