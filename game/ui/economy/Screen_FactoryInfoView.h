#pragma once
// The factories, a full screen of map cards side by side that snaps from card to card: the maps reached, the next
// one with what it needs, and up to two beyond it, hidden. It opens on the next map's card. Unlocking pays the gold,
// grants the next map's chests and shows them one after another; the move to the new map is made once the last chest
// screen is closed, or at once when the map brings no chest. It replaces the main game screen on the Main layer and
// the world is not drawn while it is open.
//
//     Screen_FactoryInfoView::Show(ShowType::Change, ViewLayerType::Main);
//
// Events: "Unlock", "FactoryPreviousPage", "FactoryNextPage"; "Close" is not heard while chests are on show.
#include "engine/ui/Pager.h"
#include "game/common/RewardData.h"
#include "game/data/ConfigMap.h"
#include "game/ui/chest/Screen_OpenChestView.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/economy/FactoryMapItem.h"
#include "game/ui/economy/FactoryNewItem.h"

#include <deque>
#include <functional>
#include <vector>

class Screen_FactoryInfoController : public Quillon::UI::Controller {};

class Screen_FactoryInfoView : public GameScreen<Screen_FactoryInfoView, Screen_FactoryInfoController> {
public:
    using NewItemData = ::NewItemData;
    using MapNewItem = ::MapNewItem;

    Ref<Node> _baseMapItem;
    Ref<Node> _holder;
    Ref<Pager> _snapScroll;

    void InitUI() override;
    void UpdateView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // Moves on to the next map when it can be unlocked; nothing otherwise, and nothing a second time.
    void Unlock();

    // What a map brings, as its card lists it for a player on the map of index cur.
    static std::vector<NewItemData> NewItemsOf(const Quillon::ConfigMapData& row, int cur);

    const std::vector<Ref<FactoryMapItem>>& Cards() const { return _cards; }
    // The card the screen opens on: the next map's, or the last one's on the last map.
    int StartPage() const { return _startPage; }
    // Chests of the unlock are still on show, or waiting.
    bool IsShowingChests() const { return _openChest; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BuildCards();
    void ShowNextChest();
    // One chest screen has gone: the next one, or the move.
    void OnOpenRewardComplete();
    void FinishMove();
    void KeepPageCentred();
    bool PadRow(float width);

    std::vector<Ref<FactoryMapItem>> _cards;
    int _startPage = 0;
    // A chest screen was opened by the unlock, and the map is not loaded yet.
    bool _openChest = false;
    bool _unlocked = false;
    bool _moved = false;
    // Given to the chest screens; it holds this screen weakly.
    std::function<void()> _onComplete;
    std::deque<std::vector<RewardResultData>> _chestsToShow;
    Ref<Screen_OpenChestView> _chestScreen;
    float _viewWidth = 0;
};
BOOST_DESCRIBE_STRUCT(Screen_FactoryInfoView, (BaseView), (_baseMapItem, _holder, _snapScroll))
