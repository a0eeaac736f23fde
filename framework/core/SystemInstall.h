#pragma once
// The first object of the game: it fixes the process-wide settings, then installs the framework services and sets
// them up, in order: bundles, resources, localisation, the device save, render settings. A second one, in a later
// scene, applies the settings again and destroys itself. When the first one goes (the game ends), the framework is
// torn down with it, so that a next game in the same process starts afresh.
//
// The game starts it with one call, before anything else is in the scene:
//
//     Quillon::SystemInstall::Boot(scene, store);
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

class Scene;
class Store;

namespace Quillon {

class SystemInstall : public Component {
public:
    // Hands the store to the device save and adds the root object to the scene.
    static SystemInstall& Boot(Scene& scene, Store& store);
    // The first root object while it lives.
    static SystemInstall* Instance() { return s_instance.Get(); }

    // Ends the game half a second from now, unless the root object is gone by then.
    void QuitApplication();

    bool UseCheat = true;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Ref<SystemInstall> s_instance;
};
BOOST_DESCRIBE_STRUCT(SystemInstall, (Component), ())

} // namespace Quillon
