#pragma once
// The button over the mission strip that opens the full list of missions. It shows once the list has been unlocked,
// with a dot while a mission waits to be claimed.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

class MainUIMissionButton : public Component {
public:
    Ref<Button> _openMissionBtn;
    Ref<Node> _notification;

protected:
    void OnStart() override;

private:
    static void OpenMissions();

public:
    BOOST_DESCRIBE_CLASS(MainUIMissionButton, (Component), (_openMissionBtn, _notification), (), ())
};
