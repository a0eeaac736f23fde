#pragma once
// The figures of the current map, as a full screen in place of the main screen (the world runs on, undrawn): the
// factory's income per minute, the offline limit, the map's income multiplier, the coins and stars, the factories
// reached, the vineyard's area and mature trees, the vineyard workers and their times, and per production line its
// machines with their income and time, the line's averages, and marks on the best and the least earning machine.
// Everything is read once at opening, but for the coins (every coin change) and the trees (every fixed step).
//
//     Screen_StatisticView::Show(ShowType::Change, ViewLayerType::Main);
//
// Events: "Close_StatisticView".
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/economy/Screen_StatisticTab.h"

#include <vector>

class UserDataEvent;

class Screen_StatisticController : public Quillon::UI::Controller {};

class Screen_StatisticView : public GameScreen<Screen_StatisticView, Screen_StatisticController> {
public:
    // The workers the screen reports on.
    static inline const std::string Harvester = "Vintager";
    static inline const std::string Planter = "Vinedresser";

    std::vector<Ref<Screen_StatisticTab>> _lst_StatisticTab;
    Ref<Text> _txt_FactoryIncome_Value;
    Ref<Text> _txt_OfflineLimit_Value;
    Ref<Text> _txt_IncomeMultiplier_Value;
    Ref<Text> _txt_Star_Value;
    Ref<Text> _txt_Coin_Value;
    Ref<Text> _txt_UnlockedFactories_Value;
    Ref<Text> _txt_Area_Value;
    // May be absent.
    Ref<Text> _txt_Tree_Value;
    Ref<Text> _txt_Harvesting_Value;
    Ref<Text> _txt_Harvester_Value;
    Ref<Text> _txt_Planter_Value;
    Ref<Text> _txt_Planting_Value;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // Any coin change of the current map; the event's content is not read.
    void UpdateCoinValue(const UserDataEvent& evt);
    // The mature trees of every plot owned.
    void UpdateTreeCount();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedUpdate(float dt) override;
    void OnDestroyed() override;

private:
    void DrawCoins();
    void DrawWorkers();
    void ListenToCoins(bool on);

    bool _listening = false;
};
BOOST_DESCRIBE_STRUCT(Screen_StatisticView, (BaseView),
                      (_lst_StatisticTab, _txt_FactoryIncome_Value, _txt_OfflineLimit_Value,
                       _txt_IncomeMultiplier_Value, _txt_Star_Value, _txt_Coin_Value, _txt_UnlockedFactories_Value,
                       _txt_Area_Value, _txt_Tree_Value, _txt_Harvesting_Value, _txt_Harvester_Value,
                       _txt_Planter_Value, _txt_Planting_Value))
