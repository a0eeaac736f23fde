#include "game/platform/InstallPlatform.h"

#include "game/platform/GamePlatformPort.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/platform/server/WebRequestManager.h"

#include <memory>

void InstallPlatform(Scene& scene) {
    AdsActionManager::SetIsOpeningAds(false);
    PlatformPort::Install(std::make_shared<GamePlatformPort>());
    LocalAdCard::HoldBackKeyWhileOpen(scene);
    // The login goes out a frame after this, when the build names a server.
    WebRequestManager::Start();
}
