#pragma once
// Every manager of the game on one full screen, on tabs: the production line's areas, the sales side, and the tree
// cards. Each area holds its cards face down, ready to hire or hired, and a tap on one opens the manager popup over
// the cards of its area. The cards are built once, when the screen opens, and follow every change of the manager cards
// from then on. It replaces the main game screen on the Main layer and the world is not drawn while it is open; which
// tab shows first is the asset's choice.
//
//     Screen_ManagerInfoView::Show(ShowType::Change, ViewLayerType::Main);
//
// Events: "Close_ManagerInfoView", "Select_ManagersTab" (the tab's name or number), "Click_HireMore".
#include "game/ui/common/BaseView.h"
#include "game/ui/managers/ManagerInfoTab.h"
#include "game/ui/managers/Screen_ManagerInfoButtonSelect.h"
#include "game/ui/managers/Screen_ManagerInfoContainerCards.h"

#include <functional>
#include <string>
#include <vector>

class Screen_ManagerInfoController : public Quillon::UI::Controller {
public:
    ManagerInfoTab Current_ManagerTab() const { return current_ManagerTab; }
    // Takes a tab's name or number; anything else, and 0, is ignored. The callback runs with the tab taken.
    void OnSelectManagerInfoTab(const std::string& param, const std::function<void(ManagerInfoTab)>& callback);

private:
    ManagerInfoTab current_ManagerTab = ManagerInfoTab::Production;
};

class Screen_ManagerInfoView : public GameScreen<Screen_ManagerInfoView, Screen_ManagerInfoController> {
public:
    std::vector<Ref<Screen_ManagerInfoButtonSelect>> lst_ButtonTab;
    std::vector<Ref<Screen_ManagerInfoContainerCards>> lst_ContainerCards;

    // "Click_HireMore" pushes the shop over this screen, so that closing it comes back here.
    static constexpr const char* ShopPath = "UI/Screen_Shop/Screen_Shop";

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    using BaseView::UpdateView;
    // Shows the tab's cards and look, and every other tab unselected.
    void UpdateView(ManagerInfoTab tab);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
BOOST_DESCRIBE_STRUCT(Screen_ManagerInfoView, (BaseView), (lst_ButtonTab, lst_ContainerCards))
