#pragma once
// A card over the world with the drivers' manager cards and, for each vehicle, a row to upgrade it and one to buy
// another: a simpler form of the structure screen's vehicle tab. The world stays drawn under it.
//
//     Screen_MachineChainNVehicleInfoView::Show(ShowType::Change, ViewLayerType::Main);
//
// Events: only "Close" with the screen's name.
#include "game/ui/common/BaseView.h"
#include "game/ui/economy/VehicleInfoTab.h"

class Screen_MachineChainNVehicleInfoController : public Quillon::UI::Controller {};

class Screen_MachineChainNVehicleInfoView
    : public GameScreen<Screen_MachineChainNVehicleInfoView, Screen_MachineChainNVehicleInfoController> {
public:
    Ref<VehicleInfoTab> _vehicalTab;
    // The asset may hold a second tab for the production chain; it is not filled.
    Ref<VehicleInfoTab> _productionChainTab;

    void InitUI() override;
    void RefreshView() override {}
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;
};
BOOST_DESCRIBE_STRUCT(Screen_MachineChainNVehicleInfoView, (BaseView), (_vehicalTab, _productionChainTab))
