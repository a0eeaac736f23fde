#pragma once
// The story missions, at most three, one row each with what to do, the reward, the progress, and the claim and go
// buttons. A claim pays through the mission service and rebuilds the list, so that the next mission shows. A full
// screen: it replaces the main screen on the Main layer, and the world is not drawn while it is open.
//
//     Screen_MissionsView::Show(ShowType::Change, ViewLayerType::Main, {});
//
// Events: "CloseScreen_Missions".
#include "game/ui/common/BaseView.h"
#include "game/ui/rewards/Screen_MissionItem.h"

#include <vector>

class Screen_MissionsController : public Quillon::UI::Controller {};

class Screen_MissionsView : public GameScreen<Screen_MissionsView, Screen_MissionsController> {
public:
    // An inactive row kept outside the list, copied for each mission.
    Ref<Screen_MissionItem> _itemPrefab;
    Ref<Node> _itemContainer;
    // Shown over the empty list.
    Ref<Node> _emptyNotice;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // The rows shown, by ascending mission id.
    const std::vector<Ref<Screen_MissionItem>>& Items() const { return _items; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void InitItems();

    std::vector<Ref<Screen_MissionItem>> _items;

public:
    BOOST_DESCRIBE_CLASS(Screen_MissionsView, (BaseView), (_itemPrefab, _itemContainer, _emptyNotice), (), ())
};
