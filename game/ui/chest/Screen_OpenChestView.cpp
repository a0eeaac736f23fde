/*
 * Runs the reveal of a chest's rewards. InitUI builds a summary entry and a queued card for each
 * reward, opens the chest and sets a timer for the first card. NextPreview then takes cards off
 * the queue until it is empty and passes on to SkipPreview, which shows the summary and removes
 * the chest. OnEvent drives these steps from the buttons' event names.
 */
#include "game/ui/chest/Screen_OpenChestView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/common/GameSprite.h"
#include "game/ui/chest/ChestCardRewardInfo.h"
#include "game/ui/chest/ChestNormalRewardInfo.h"

REGISTER_COMPONENT(Screen_OpenChestView)

using Quillon::UI::ViewManager;

// Returns null when there is no view manager or the pushed view is not of this class.
Screen_OpenChestView* Screen_OpenChestView::Open(std::vector<RewardResultData> contents,
                                                 std::function<void()> onClose) {
    ViewManager* manager = ViewManager::Instance();
    if (!manager) return nullptr;
    ViewParams parameters{std::move(contents)};
    // Slot 1 exists only when there is a callback, which is why InitUI checks the parameter count
    // before reading it.
    if (onClose) parameters.emplace_back(std::move(onClose));
    return dynamic_cast<Screen_OpenChestView*>(
        manager->PushView(PrefabPath(), ViewLayerType::Topmost, std::move(parameters)));
}

void Screen_OpenChestView::InitUI() {
    BaseView::InitUI();
    for (const RewardResultData& result :
         Parameter<std::vector<RewardResultData>>(0).value_or(std::vector<RewardResultData>{}))
        AddReward(result);
    // The summary is filled up front and stays hidden until SkipPreview shows it.
    if (_rewardGroup) _rewardGroup->SetActive(false);
    if (_nextPreviewBtn) _nextPreviewBtn->SetActive(false);
    if (_chest3DPreview) {
        _chest3DPreview->Open();
        // Owned by the chest: skipping to the summary destroys it, and no card comes after that.
        GetScene()
            .Timers()
            .After(_delayOpenChest,
                   [this] {
                       NextPreview();
                       // Unless that first step found nothing to show and went to the summary.
                       if (_nextPreviewBtn && !(_rewardGroup && _rewardGroup->ActiveSelf()))
                           _nextPreviewBtn->SetActive(true);
                   })
            .AddTo(_chest3DPreview->GetNode());
        if (_chestImage) _chestImage->SetTexture(_chest3DPreview->RenderTexture());
    }
    if (GetData().size() >= 2)
        if (auto onClose = Parameter<std::function<void()>>(1)) OnClose = std::move(*onClose);
}

// Coins and stars use the sprites set on this screen, other types go to GameSprite. A null result
// makes the entry hide its icon.
SpriteRef Screen_OpenChestView::SpriteFor(RewardType type) const {
    if (type == RewardType::Coin) return _iconCoinReward;
    if (type == RewardType::Star) return _iconStarReward;
    GameSprite* sprites = GameSprite::Instance();
    return sprites ? sprites->GetSpriteByRewardType(type, {}) : nullptr;
}

// Builds the summary entry from the card or the normal template. The result is empty when the
// template or the container is not set, and AddReward then makes no card either.
Ref<Node> Screen_OpenChestView::MakeEntry(const RewardResultData& result) {
    const bool card = result.RewardType == RewardType::ManagerCard;
    const Ref<Node>& prefab = card ? _cardRewardInfoPrefab : _normalRewardInfoPrefab;
    if (!prefab || !_rewardContainer) return {};
    Ref<Node> entry = Clone(*prefab, _rewardContainer.Get());
    if (!entry) return {};
    if (card) {
        if (auto* info = entry->GetComponent<ChestCardRewardInfo>()) info->Init(result.ID, result.Value);
    } else if (auto* info = entry->GetComponent<ChestNormalRewardInfo>()) {
        info->Init(result.RewardType, result.Value, SpriteFor(result.RewardType));
    }
    entry->SetActive(true);
    return entry;
}

// One reward yields two nodes: the entry in the summary and a copy of it inside a reveal card. If
// the card cannot be made, the entry still stands in the summary.
void Screen_OpenChestView::AddReward(const RewardResultData& result) {
    Ref<Node> entry = MakeEntry(result);
    if (!entry || !_rewardPreviewPrefab || !_previewContainer) return;
    Ref<Node> card = Clone(*_rewardPreviewPrefab, _previewContainer.Get());
    auto* preview = card ? card->GetComponent<ChestRewardPreview>() : nullptr;
    if (!preview) return;
    // Cloned after MakeEntry has filled the entry, so the copy needs no Init of its own.
    if (Node* holder = preview->RewardContainer()) Clone(*entry, holder);
    _previewQueue.emplace_back(preview);
}

// With two rewards, the first call shows card one, the second card two, and the third finds the
// queue empty and goes to the summary.
void Screen_OpenChestView::NextPreview() {
    if (_currentPreview) _currentPreview->Hide();
    if (_previewQueue.empty()) {
        // Cleared before SkipPreview, which would otherwise hide the same card a second time.
        _currentPreview = {};
        SkipPreview();
        return;
    }
    _currentPreview = _previewQueue.front();
    _previewQueue.pop_front();
    if (_nextPreviewBtn) _nextPreviewBtn->SetActive(false);
    if (!_currentPreview) return;
    // The callback holds its own reference to the button instead of this, so it does not depend on
    // the screen still being there when the tween ends.
    const Ref<Node> next = _nextPreviewBtn;
    _currentPreview->Show([next] {
        if (next) next->SetActive(true);
    });
}

void Screen_OpenChestView::SkipPreview() {
    if (_currentPreview) _currentPreview->Hide();
    if (_rewardGroup) _rewardGroup->SetActive(true);
    if (_nextPreviewBtn) _nextPreviewBtn->SetActive(false);
    if (_skipPreviewBtn) _skipPreviewBtn->SetActive(false);
    if (_chestImage) _chestImage->GetNode().SetActive(false);
    if (_chestGlow) _chestGlow->SetActive(false);
    if (_chest3DPreview) GetScene().Destroy(&_chest3DPreview->GetNode());
}

bool Screen_OpenChestView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                   const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CloseScreen_OpenChest") {
        Close(nullptr, true);
        // Moved out first: the callback may open another chest screen or leave the map.
        if (auto onClose = std::exchange(OnClose, nullptr)) onClose();
    } else if (eventName == "NextPreview") {
        NextPreview();
    } else if (eventName == "SkipPreview") {
        SkipPreview();
    }
    // The names handled above are passed on as well; the base answers true only for a "Close" that
    // names this screen.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
