/*
 * Asks the analytics service to check its dependencies and creates the default app only if they
 * are reported available.
 */
#include "game/platform/analytics/AppAnalyticsManager.h"

#include "game/platform/OutsideServices.h"
#include "game/platform/analytics/IAppAnalyticsSdk.h"

void AppAnalyticsManager::Init() {
    OutsideServices::Instance().AppAnalytics().CheckAndFixDependencies([](DependencyStatus status) {
        // Instance() is reached only if the singleton still exists when the answer comes.
        if (!Exists()) return;
        auto& self = Instance();
        self._isReady = status == DependencyStatus::Available;
        if (self._isReady) OutsideServices::Instance().AppAnalytics().CreateDefaultApp();
    });
}
