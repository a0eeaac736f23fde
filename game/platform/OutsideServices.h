#pragma once
// The outside services the platform layer talks to. Each is the local stand-in until another is installed; a test
// installs its own before the managers first ask.
#include "framework/core/Lifetime.h"

#include <memory>

class IAdMediationSdk;
class IAttributionSdk;
class IAppAnalyticsSdk;
class ISocialSdk;
class IPlatformGameServices;

class OutsideServices : public Quillon::Single<OutsideServices> {
public:
    IAdMediationSdk& Ads();
    IAttributionSdk& Attribution();
    IAppAnalyticsSdk& AppAnalytics();
    ISocialSdk& Social();
    IPlatformGameServices& GameServices();

    // Null puts the stand-in back.
    void Use(std::shared_ptr<IAdMediationSdk> ads) { _ads = std::move(ads); }
    void Use(std::shared_ptr<IAttributionSdk> attribution) { _attribution = std::move(attribution); }
    void Use(std::shared_ptr<IAppAnalyticsSdk> appAnalytics) { _appAnalytics = std::move(appAnalytics); }
    void Use(std::shared_ptr<ISocialSdk> social) { _social = std::move(social); }
    void Use(std::shared_ptr<IPlatformGameServices> gameServices) { _gameServices = std::move(gameServices); }

private:
    friend class Quillon::Single<OutsideServices>;
    OutsideServices() = default;

    std::shared_ptr<IAdMediationSdk> _ads;
    std::shared_ptr<IAttributionSdk> _attribution;
    std::shared_ptr<IAppAnalyticsSdk> _appAnalytics;
    std::shared_ptr<ISocialSdk> _social;
    std::shared_ptr<IPlatformGameServices> _gameServices;
};
