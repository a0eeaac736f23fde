#pragma once
// A frame-rate readout for testers: off unless something switches its node on. It smooths the frame time and writes
// "FPS: 60" into its label, green at 30 and above, yellow above 15, red below.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

#include <boost/describe.hpp>

#include <string>

class FPSDisplay : public Component {
public:
    // The smoothed frame time, in seconds.
    float deltaTime = 0;

    float Fps() const { return deltaTime > 0 ? 1 / deltaTime : 0; }
    std::string Label() const;
    static glm::vec4 ColorFor(float fps);

    // Template
    Ref<Text> _label;

protected:
    void OnCreated() override;
    void OnUpdate(float dt) override;

public:
    BOOST_DESCRIBE_CLASS(FPSDisplay, (Component), (deltaTime, _label), (), ())
};
