#pragma once
// Spins its node steadily: a sunburst behind a reward, a turning coin.
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <boost/describe.hpp>

class AutoRotateUI : public Component {
public:
    // Degrees a second about each local axis.
    glm::vec3 AngularSpeed{0, 0, 45};

protected:
    void OnUpdate(float dt) override;

public:
    BOOST_DESCRIBE_CLASS(AutoRotateUI, (Component), (AngularSpeed), (), ())
};
