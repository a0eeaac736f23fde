#pragma once
// On a growing product's model: a short wobble of place and size on its first frame, as the vine puts on a stage.
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

class shakeWhenGrowth : public Component {
protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(shakeWhenGrowth, (Component), (), (), ())
};
