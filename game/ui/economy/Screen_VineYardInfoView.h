#pragma once
// The start of the chain, a full screen on two tabs: the workers (train and hire the harvesters and the planters) and
// the vineyard plots to buy. Each tab carries a mark while something on it can be done. It replaces the main game
// screen on the Main layer and the world is not drawn while it is open.
//
//     Screen_VineYardInfoView::Open(Screen_VineYardInfoTab::Forest);
//     Screen_VineYardInfoView::Show(ShowType::Change, ViewLayerType::Main, {Screen_VineYardInfoTab::NPC});
//
// Events: "CloseScreen_VineYardInfo", "Screen_VineYardInfo_NPC", "Screen_VineYardInfo_Forest".
#include "game/services/ScreenPort.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/economy/VineYardForestTab.h"
#include "game/ui/economy/VineYardNpcTab.h"

class Screen_VineYardInfoController : public Quillon::UI::Controller {};

class Screen_VineYardInfoView : public GameScreen<Screen_VineYardInfoView, Screen_VineYardInfoController> {
public:
    Ref<VineYardNpcTab> _tabNPC;
    Ref<VineYardForestTab> _tabForest;
    Ref<Node> go_Notify_NPC;
    Ref<Node> go_Notify_Forest;
    // The tab buttons' selected looks.
    Ref<Node> _npcTabSelected;
    Ref<Node> _forestTabSelected;

    // Changes the screen in on the Main layer.
    static void Open(Screen_VineYardInfoTab tab);

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
    void SwitchTab(Screen_VineYardInfoTab tab);

    Screen_VineYardInfoTab CurrentTab() const { return _tab; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshNpcMark();
    void RefreshForestMark();

    Screen_VineYardInfoTab _tab = Screen_VineYardInfoTab::NPC;
};
BOOST_DESCRIBE_STRUCT(Screen_VineYardInfoView, (BaseView),
                      (_tabNPC, _tabForest, go_Notify_NPC, go_Notify_Forest, _npcTabSelected, _forestTabSelected))
