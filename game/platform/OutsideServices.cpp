#include "game/platform/OutsideServices.h"

#include "game/platform/local/LocalAdNetwork.h"
#include "game/platform/local/LocalAnalytics.h"
#include "game/platform/local/LocalGameServices.h"
#include "game/platform/local/LocalSocialSdk.h"

IAdMediationSdk& OutsideServices::Ads() { return _ads ? *_ads : LocalAdNetwork::Instance(); }

// Without installed services, this and AppAnalytics return the same LocalAnalytics object, each
// through its own interface.
IAttributionSdk& OutsideServices::Attribution() {
    return _attribution ? *_attribution : static_cast<IAttributionSdk&>(LocalAnalytics::Instance());
}

IAppAnalyticsSdk& OutsideServices::AppAnalytics() {
    return _appAnalytics ? *_appAnalytics : static_cast<IAppAnalyticsSdk&>(LocalAnalytics::Instance());
}

ISocialSdk& OutsideServices::Social() { return _social ? *_social : LocalSocialSdk::Instance(); }

IPlatformGameServices& OutsideServices::GameServices() {
    return _gameServices ? *_gameServices : LocalGameServices::Instance();
}
