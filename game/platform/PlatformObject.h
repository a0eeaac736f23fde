#pragma once
// The scene object of a platform manager: a root node named after the manager, whose frame hooks call it. The
// manager clears the hooks when it goes, so the node never calls into a manager that is gone.
#include "engine/scene/ComponentRegistry.h"

#include <functional>
#include <string>

class PlatformObject final : public Component {
public:
    // A new root node of the current scene.
    static Ref<PlatformObject> Create(std::string name);

    std::function<void(float dt)> Update;
    std::function<void(float dt)> LateUpdate;

    void ClearHooks() {
        Update = nullptr;
        LateUpdate = nullptr;
    }

protected:
    void OnUpdate(float dt) override {
        if (Update) Update(dt);
    }
    void OnLateUpdate(float dt) override {
        if (LateUpdate) LateUpdate(dt);
    }
};
BOOST_DESCRIBE_STRUCT(PlatformObject, (Component), ())
