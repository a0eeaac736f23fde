#pragma once
// One tab of the manager screen: its areas, its selected and unselected looks, the cards it shows, and a dot while
// any of its cards can be hired or trained.
#include "engine/base/Signal.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/data/ConfigNPCManager.h"
#include "game/ui/managers/ManagerInfoTab.h"

#include <vector>

class Screen_ManagerInfoButtonSelect : public Component {
public:
    ManagerInfoTab managerTab = ManagerInfoTab::Production;
    std::vector<::AreaInCharge> arr_AreaInCharge;
    Ref<Node> go_GroupSelect;
    Ref<Node> go_GroupUnselect;
    Ref<Node> go_ContainerCards;
    Ref<Node> go_Notify;

    void SetActiveTab(ManagerInfoTab tab);

    // The tab's managers, in table order.
    const std::vector<Quillon::ConfigNPCManagerData>& Rows() const { return cfDataList; }

protected:
    void OnCreated() override;

private:
    void RefreshNotify();

    std::vector<Quillon::ConfigNPCManagerData> cfDataList;
};
BOOST_DESCRIBE_STRUCT(Screen_ManagerInfoButtonSelect, (Component),
                      (managerTab, arr_AreaInCharge, go_GroupSelect, go_GroupUnselect, go_ContainerCards, go_Notify))
