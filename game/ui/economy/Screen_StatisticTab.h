#pragma once
// One production line of the statistics screen: its machines, and the line's average income and time per batch over
// the machines that earn.
#include "engine/ui/Text.h"
#include "game/ui/economy/Screen_StatisticItem.h"

#include <vector>

class Screen_StatisticTab final : public Component {
public:
    Ref<Text> _txt_Income;
    Ref<Text> _txt_Productivity;
    std::vector<Ref<Screen_StatisticItem>> _lst_StatisticItems;

    void Init();
};
BOOST_DESCRIBE_STRUCT(Screen_StatisticTab, (Component), (_txt_Income, _txt_Productivity, _lst_StatisticItems))
