#pragma once
// The seaport under construction: one row per phase reached so far, the built ones, the current one and, once its
// order is in, its build with the countdown and the ad that shortens it. A full screen on the Main layer; the world
// is not drawn meanwhile and the camera is held on the seaport. When a running build ends while the popup is open,
// the popup closes itself; the confirmation then waits on its row for the next opening.
//
//     Popup_BuildSeaportView::Show(ShowType::Change, ViewLayerType::Main);
//
// Events: "Close_BuildSeaport", which lets the camera go before closing. The rows' buttons call the rows.
#include "engine/scene/Node.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/seaport/SeaportStateItem.h"

#include <vector>

class Popup_BuildSeaportController : public Quillon::UI::Controller {};

class Popup_BuildSeaportView : public GameScreen<Popup_BuildSeaportView, Popup_BuildSeaportController> {
public:
    void InitUI() override;
    void RefreshView() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    const std::vector<Ref<SeaportStateItem>>& Items() const { return items; }

    // Template
    Ref<Node> Container;
    Ref<SeaportStateItem> StateItemPrefab;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CloseAndUnFocus();

    std::vector<Ref<SeaportStateItem>> items;

public:
    BOOST_DESCRIBE_CLASS(Popup_BuildSeaportView, (BaseView), (Container, StateItemPrefab), (), ())
};
