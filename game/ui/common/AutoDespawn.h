#pragma once
// Gives a pooled object back to the pool a few seconds after it was taken out (each time it is enabled). Key is the
// pool key, the object's own template path.
#include "engine/scene/ComponentRegistry.h"

#include <string>

class AutoDespawn final : public Component {
public:
    std::string Key;
    float _time = 5;

    // Once per enabling.
    void Despawn();

protected:
    void OnEnabled() override;
    void OnUpdate(float dt) override;

private:
    double _counter = 0;
    bool _despawn = false;
};
BOOST_DESCRIBE_STRUCT(AutoDespawn, (Component), (Key, _time))
