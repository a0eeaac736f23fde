#pragma once
// Starts the app-analytics service: checks (and repairs) what it needs on the device and makes its default app.
// Nothing in the game waits for it; the ad layer logs its revenue events whether it is ready or not.
#include "framework/core/Lifetime.h"

class AppAnalyticsManager : public Quillon::Single<AppAnalyticsManager> {
public:
    void Init();
    bool IsReady() const { return _isReady; }
    void InitAnalyticsDone() {}

private:
    friend class Quillon::Single<AppAnalyticsManager>;
    AppAnalyticsManager() = default;

    bool _isReady = false;
};
