#pragma once
// An experience bar of the battle pass: how far into the current rank the player is, out of 500, and the rank.
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <boost/describe.hpp>

class Screen_BPExpProgress : public Component {
public:
    Ref<Slider> _expProgressBar;
    Ref<Text> _expProgressText;
    Ref<Text> _levelText;

    void UpdateProgress();

public:
    BOOST_DESCRIBE_CLASS(Screen_BPExpProgress, (Component), (_expProgressBar, _expProgressText, _levelText), (), ())
};
