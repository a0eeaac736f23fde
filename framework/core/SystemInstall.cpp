/*
 * Starts the framework from one scene component and takes it down with that component. Boot sets
 * the store before the component exists, so it is in place when OnCreated sets the services up.
 * The static instance decides which component owns the framework.
 */
#include "framework/core/SystemInstall.h"

#include "engine/host/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/core/AppSettings.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/DeviceStore.h"
#include "framework/core/LightweightRPSystem.h"
#include "framework/core/LocalSaveSystem.h"
#include "framework/core/LocalizationSystem.h"
#include "framework/core/ResourceSystem.h"
#include "framework/core/Systems.h"

namespace Quillon {

REGISTER_COMPONENT(SystemInstall)

SystemInstall& SystemInstall::Boot(Scene& scene, Store& store) {
    DeviceStore::Use(&store);
    return scene.CreateNode("SystemInstall").AddComponent<SystemInstall>();
}

void SystemInstall::QuitApplication() {
    After(0.5f, [] { Application::RequestQuit(); });
}

void SystemInstall::OnCreated() {
    AppSettings::Culture = "en-US";
    AppSettings::TargetFrameRate = 60;
    AppSettings::MultiTouch = false;
    UseCheat = false;
    if (s_instance) {
        GetScene().Destroy(&GetNode());
        return;
    }
    // Set before the installs, so a service can already reach Instance() during its set-up.
    s_instance = Ref<SystemInstall>(this);
    Systems::Get()
        .Install<BundleSystem>()
        .Install<ResourceSystem>()
        .Install<LocalizationSystem>()
        .Install<LocalSaveSystem>()
        .Install<LightweightRPSystem>()
        .Setup();
}

void SystemInstall::OnDestroyed() {
    // A duplicate that destroyed itself also ends here and must not tear down the first one's
    // services.
    if (s_instance.Raw() != this) return;
    s_instance.Reset();
    // Runs while the store is still attached, so services can use it as they go.
    Lifetime::TeardownAll();
    DeviceStore::Use(nullptr);
}

} // namespace Quillon
