#pragma once
// The dot on the battle-pass button: some reached level of the pass has a reward waiting.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class MainUIBattlePassButton : public Component {
public:
    Ref<Node> _notification;

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(MainUIBattlePassButton, (Component), (_notification), (), ())
};
