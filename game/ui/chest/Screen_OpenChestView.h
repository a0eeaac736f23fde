#pragma once
// What an opened chest held, revealed: the chest hops and opens, then one card per reward pops up over it, each tap
// on "Next" bringing the next, and at the end, or at once on "Skip", the summary of every reward with the button that
// closes the screen. The rewards were granted before it opened; the screen only shows them. Pushed on the Topmost
// layer over whatever is open; it swallows touches.
//
//     Screen_OpenChestView::Open(*ChestService::Instance().OpenChest("Premium"));
//     Screen_OpenChestView::Show(ShowType::Push, ViewLayerType::Topmost, {contents, std::function<void()>(onClose)});
//
// Events: "CloseScreen_OpenChest" (closes, then runs the callback given with the contents), "NextPreview",
// "SkipPreview".
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprites.h"
#include "game/common/RewardData.h"
#include "game/ui/chest/Chest3DPreview.h"
#include "game/ui/chest/ChestRewardPreview.h"
#include "game/ui/common/BaseView.h"

#include <deque>
#include <functional>
#include <vector>

class Screen_OpenChestController : public Quillon::UI::Controller {};

class Screen_OpenChestView : public GameScreen<Screen_OpenChestView, Screen_OpenChestController> {
public:
    // Templates of the summary entries and of the reveal card.
    Ref<Node> _normalRewardInfoPrefab;
    Ref<Node> _cardRewardInfoPrefab;
    Ref<Node> _rewardPreviewPrefab;
    Ref<Node> _rewardContainer;
    Ref<Node> _previewContainer;
    SpriteRef _iconCoinReward;
    SpriteRef _iconStarReward;
    Ref<Node> _rewardGroup;
    Ref<Node> _nextPreviewBtn;
    Ref<Node> _skipPreviewBtn;
    Ref<Chest3DPreview> _chest3DPreview;
    Ref<RawImage> _chestImage;
    // The glow behind the chest, which goes with it.
    Ref<Node> _chestGlow;
    // From the opening to the first card.
    float _delayOpenChest = 1;

    // Pushed on the Topmost layer; the callback, when given, runs once the player closes the summary.
    static Screen_OpenChestView* Open(std::vector<RewardResultData> contents, std::function<void()> onClose = {});

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // Replaces the card on show by the next one, or shows the summary after the last.
    void NextPreview();
    // Straight to the summary.
    void SkipPreview();

    ChestRewardPreview* CurrentPreview() const { return _currentPreview.Get(); }
    size_t PreviewsLeft() const { return _previewQueue.size(); }

    std::function<void()> OnClose;

private:
    void AddReward(const RewardResultData& result);
    Ref<Node> MakeEntry(const RewardResultData& result);
    SpriteRef SpriteFor(RewardType type) const;

    std::deque<Ref<ChestRewardPreview>> _previewQueue;
    Ref<ChestRewardPreview> _currentPreview;
};
BOOST_DESCRIBE_STRUCT(Screen_OpenChestView, (BaseView),
                      (_normalRewardInfoPrefab, _cardRewardInfoPrefab, _rewardPreviewPrefab, _rewardContainer,
                       _previewContainer, _iconCoinReward, _iconStarReward, _rewardGroup, _nextPreviewBtn,
                       _skipPreviewBtn, _chest3DPreview, _chestImage, _chestGlow, _delayOpenChest))
