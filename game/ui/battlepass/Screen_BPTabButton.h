#pragma once
// One tab of the battle pass: its selected and plain faces, and on the rewards tab a dot while some reached reward
// waits to be claimed.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>

enum class BattlePass_ViewTabs { Tab_Rewards = 1, Tab_Missions = 2 };
BOOST_DESCRIBE_ENUM(BattlePass_ViewTabs, Tab_Rewards, Tab_Missions)

class Screen_BPTabButton : public Component {
public:
    BattlePass_ViewTabs buttonTab = BattlePass_ViewTabs::Tab_Rewards;
    Ref<Node> _go_Select;
    Ref<Node> _go_UnSelect;
    Ref<Node> _notification;

    void UpdateButton_Status(BattlePass_ViewTabs tab);

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(Screen_BPTabButton, (Component), (buttonTab, _go_Select, _go_UnSelect, _notification), (), ())
};
