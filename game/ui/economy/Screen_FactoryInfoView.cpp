/*
 * Builds the row of map cards and carries an unlock through to the new map. InitUI clones a card
 * per visible map and settles the pager on the next one. Unlock grants the chests and queues their
 * contents in _chestsToShow; each chest screen that goes, by its callback or by vanishing under
 * UpdateView, brings up the next, until FinishMove closes this screen and loads the map. _unlocked
 * stops a second unlock, _openChest marks the time chests are on show, and _moved stops a second
 * finish. UpdateView also keeps the current page centred when the view changes width.
 */
#include "game/ui/economy/Screen_FactoryInfoView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/DebugLog.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPCManager.h"
#include "game/services/production/MapService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/services/rewards/ChestService.h"
#include "game/services/rewards/RewardService.h"
#include "game/world/camera/MainCamera.h"

#include <algorithm>
#include <cmath>
#include <map>

REGISTER_COMPONENT(Screen_FactoryInfoView)

using Quillon::ConfigMap;
using Quillon::ConfigMapData;

namespace {
template <class Table>
std::string NameIn(const std::string& id, std::string Table::RowType::*name) {
    const auto& rows = Table::Instance().Index();
    const auto row = rows.find(id);
    return row == rows.end() ? std::string() : row->second.*name;
}

SpriteRef ChestSprite(GameSprite* sprites, const std::string& id) {
    const auto& rows = Quillon::ConfigChest::Instance().Index();
    const auto row = rows.find(id);
    return sprites && row != rows.end() ? sprites->GetSprite(row->second.SpriteName) : nullptr;
}
} // namespace

std::vector<NewItemData> Screen_FactoryInfoView::NewItemsOf(const ConfigMapData& row, int cur) {
    std::vector<NewItemData> items;
    // Past the next map the player learns only how many things wait: 2 machines and 1 chest give
    // three cells of kind Lock, named Unknown.
    if (row.Index > cur + 1) {
        const size_t count = row.NewMachine.size() + row.RewardNpc.size() + row.RewardChest.size();
        items.assign(count, NewItemData{false, MapNewItem::Lock, nullptr, "Unknown"});
        return items;
    }
    GameSprite* sprites = GameSprite::Instance();
    for (const std::string& id : row.NewMachine)
        items.push_back({false, MapNewItem::Machine, sprites ? sprites->GetUpgradeSpriteByMachine(id, 1) : nullptr,
                         NameIn<Quillon::ConfigMachine>(id, &Quillon::ConfigMachineData::MachineName)});
    for (const std::string& id : row.RewardNpc)
        items.push_back({false, MapNewItem::UnlockManager, sprites ? sprites->GetSprite_Manager(id) : nullptr,
                         NameIn<Quillon::ConfigNPCManager>(id, &Quillon::ConfigNPCManagerData::Name)});
    for (const std::string& id : row.RewardChest)
        items.push_back({false, MapNewItem::Chest, ChestSprite(sprites, id),
                         NameIn<Quillon::ConfigChest>(id, &Quillon::ConfigChestData::Name)});
    return items;
}

void Screen_FactoryInfoView::InitUI() {
    BaseView::InitUI();
    _openChest = false;
    const Ref<Screen_FactoryInfoView> self(this);
    _onComplete = [self] {
        if (self) self->OnOpenRewardComplete();
    };
    BuildCards();
}

void Screen_FactoryInfoView::BuildCards() {
    _cards.clear();
    std::vector<ConfigMapData> rows;
    for (const ConfigMapData& row : ConfigMap::Instance().dataArray())
        if (row.Active) rows.push_back(row);
    const int cur = MapService::Instance().CurMapIndex();
    int largest = 0;
    for (const ConfigMapData& row : rows)
        largest = std::max(largest, row.Index);
    // Counts rows, not indices, so it relies on the active maps being listed in order from index
    // 1. On map 2 of 10 it is min(10, 5) = 5 cards: two reached, the next, and two beyond.
    const size_t count = std::min(rows.size(), static_cast<size_t>(std::max(0, std::min(largest, cur + 3))));
    std::map<int, std::vector<NewItemData>> brought;
    // emplace keeps the first list under an index; a second map with the same index is logged, and
    // its card shows the first one's things.
    for (size_t i = 0; i < count; ++i)
        if (!brought.emplace(rows[i].Index, NewItemsOf(rows[i], cur)).second)
            DebugLog::LogError("Two maps share the index " + std::to_string(rows[i].Index));
    if (!_baseMapItem || !_holder) return;
    const Ref<Screen_FactoryInfoView> self(this);
    for (size_t i = 0; i < count; ++i) {
        Ref<Node> copy = Clone(*_baseMapItem, _holder.Get());
        if (!copy) continue;
        copy->SetLocalRotation(glm::quat(1, 0, 0, 0));
        copy->SetLocalScale(glm::vec3(1));
        copy->SetActive(true);
        auto* card = copy->GetComponent<FactoryMapItem>();
        if (!card) continue;
        card->Init(rows[i].Index, brought[rows[i].Index], [self] {
            if (self) self->Unlock();
        });
        _cards.emplace_back(card);
    }
    // On the last map there is no next card: the last one is shown.
    _startPage = std::clamp(cur, 0, std::max(0, static_cast<int>(_cards.size()) - 1));
    if (!_snapScroll) return;
    // The padding needs a card to measure, so it comes after the cloning, and before the rebuild
    // that places the cards the pager is to rest on.
    if (_snapScroll->Viewport) PadRow(_snapScroll->Viewport->Size().x);
    LayoutRebuilder::ForceRebuild(*_holder);
    // Pages count from 0 and maps from 1, so page cur is the next map: on map 2, page 2 holds map
    // 3.
    _snapScroll->SetPage(_startPage, false);
    // Once more when the first layout of the frame has run: the pager measures the pages it rests on.
    GetScene()
        .Timers()
        .AfterFrames(1,
                     [this] {
                         if (_snapScroll) _snapScroll->SetPage(_startPage, false);
                     })
        .AddTo(*this);
}

void Screen_FactoryInfoView::Unlock() {
    if (_unlocked || !MapService::Instance().CanUnlockNextMap().Can) return;
    // Set before anything is granted, so that a second press, from the card's button or the Unlock
    // event, cannot grant the chests twice.
    _unlocked = true;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.CurrentStep() == TutorialStep::UpgradeFactoryFinal) tutorial.CompleteCurrentTutorial();
    const int next = MapService::Instance().CurMapIndex() + 1;
    const auto& rows = ConfigMap::Instance().dataArray();
    const auto row = std::find_if(rows.begin(), rows.end(), [next](const ConfigMapData& r) { return r.Index == next; });
    if (row != rows.end() && !row->RewardChest.empty()) {
        std::vector<RewardData> chests;
        for (const std::string& id : row->RewardChest)
            chests.push_back(RewardData{RewardType::Chest, 1, id, {}});
        RewardService::Instance().Collect(chests, {}, false);
        // The chests are granted first and opened by their ids afterwards; one that yields no
        // contents is left out of the queue.
        for (const RewardData& chest : chests)
            if (auto contents = ChestService::Instance().OpenChest(chest.ID)) _chestsToShow.push_back(*contents);
    }
    if (_chestsToShow.empty()) {
        Close(nullptr, true);
        MapService::Instance().UnlockNextMap(true);
        return;
    }
    _openChest = true;
    ShowNextChest();
    // false leaves the loading to FinishMove, which calls DoLoadMap after the last chest; the true
    // above, with no chest to wait for, loads at once.
    MapService::Instance().UnlockNextMap(false);
}

void Screen_FactoryInfoView::ShowNextChest() {
    if (_chestsToShow.empty()) return;
    // Taken off the queue before the screen opens, so that on its callback the queue holds only
    // what is still to come. If no screen comes back, UpdateView finds _chestScreen empty and
    // moves on.
    std::vector<RewardResultData> contents = std::move(_chestsToShow.front());
    _chestsToShow.pop_front();
    _chestScreen = Screen_OpenChestView::Open(std::move(contents), _onComplete);
}

void Screen_FactoryInfoView::OnOpenRewardComplete() {
    if (!_openChest || _moved) return;
    if (!_chestsToShow.empty()) {
        ShowNextChest();
        return;
    }
    FinishMove();
}

void Screen_FactoryInfoView::FinishMove() {
    // Set before Close, so that a late callback or the check in UpdateView finds the move made and
    // does nothing.
    _moved = true;
    _openChest = false;
    _chestScreen = {};
    Close(nullptr, true);
    MapService::Instance().DoLoadMap();
}

void Screen_FactoryInfoView::UpdateView() {
    BaseView::UpdateView();
    KeepPageCentred();
    // A chest screen closed without its own close event has not called back; its going is what counts.
    if (_openChest && !_moved && !_chestScreen) OnOpenRewardComplete();
}

void Screen_FactoryInfoView::KeepPageCentred() {
    if (!_snapScroll || !_snapScroll->Viewport) return;
    // A new screen size moves the pages under the view: rest on the same one again.
    const float width = _snapScroll->Viewport->Size().x;
    if (width == _viewWidth) return;
    // 0 means not yet measured: the pager was already put on the start page, so the first width
    // calls for another SetPage only if the padding changed.
    const bool first = _viewWidth == 0;
    _viewWidth = width;
    const bool padded = PadRow(width);
    if (padded && _holder) LayoutRebuilder::ForceRebuild(*_holder);
    if ((!first || padded) && !_snapScroll->IsDragging()) _snapScroll->SetPage(_snapScroll->CurrentPage(), false);
}

bool Screen_FactoryInfoView::PadRow(float width) {
    // Half the view less half a card at each end of the row, so that the first and the last card too can rest in the
    // middle of a screen of any width. True when the padding changed.
    auto* row = _holder ? _holder->GetComponent<HorizontalLayoutGroup>() : nullptr;
    const auto* card = _cards.empty() ? nullptr : _cards.front()->GetNode().GetComponent<RectTransform>();
    if (!row || !card || width <= 0) return false;
    // A view 1080 wide and a card of 600 give 240 at each end; a view narrower than the card gives
    // 0, not a negative padding.
    const float pad = std::max(0.0f, std::floor((width - card->Size().x) / 2));
    if (row->Padding.x == pad && row->Padding.y == pad) return false;
    row->Padding.x = row->Padding.y = pad;
    return true;
}

bool Screen_FactoryInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                     const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Unlock") {
        Unlock();
    } else if (eventName == "FactoryPreviousPage" && _snapScroll) {
        _snapScroll->Previous();
    } else if (eventName == "FactoryNextPage" && _snapScroll) {
        _snapScroll->Next();
    } else if (eventName == "Close" && _openChest) {
        // The move is under way; the screen closes with the last chest.
        return false;
    }
    // Paging and unlocking are passed to the base as well; only the held-back Close stops short of
    // it.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_FactoryInfoView::OnEnabled() {
    BaseView::OnEnabled();
    // OnDisabled turns the drawing back on; without that counterpart the world would stay undrawn
    // after this screen is gone.
    MainCamera::Rendering(false);
}

void Screen_FactoryInfoView::OnDisabled() {
    BaseView::OnDisabled();
    MainCamera::Rendering(true);
}
