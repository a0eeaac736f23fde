#pragma once
// The analytics services that run on the device alone: every event sent, to the attribution or the app-analytics
// service, is kept in a bounded list in memory and goes nowhere else. Sending never fails, also before start.
#include "engine/base/Json.h"
#include "framework/core/Lifetime.h"
#include "game/platform/analytics/IAppAnalyticsSdk.h"
#include "game/platform/analytics/IAttributionSdk.h"
#include "game/platform/local/PendingAnswers.h"

#include <deque>
#include <string>
#include <vector>

struct SentEvent {
    std::string name;
    // Attribution values are texts; app-analytics values keep their numbers.
    Json params = Json::object();
};

class LocalAnalytics : public IAttributionSdk, public IAppAnalyticsSdk, public Quillon::Single<LocalAnalytics> {
public:
    // The oldest events go first beyond this.
    static constexpr size_t Capacity = 1000;

    // The events sent since the last call, oldest first.
    std::vector<SentEvent> TakeSent();
    const std::deque<SentEvent>& Sent() const { return _sent; }
    const std::vector<AdRevenueReport>& AdRevenue() const { return _revenue; }
    bool HasKey() const { return _hasKey; }
    bool Started() const { return _started; }
    bool AdRevenueStarted() const { return _adRevenueStarted; }
    bool AppCreated() const { return _appCreated; }

    // IAttributionSdk
    void InitSdk(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver) override;
    void StartSdk() override { _started = true; }
    void StartAdRevenue() override { _adRevenueStarted = true; }
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenueReport& report) override;
    std::string GetAttributionId() const override { return "local-installation"; }

    // IAppAnalyticsSdk
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void CreateDefaultApp() override { _appCreated = true; }
    void LogEvent(const std::string& name, const AppAnalyticsParameters& parameters) override;

private:
    friend class Quillon::Single<LocalAnalytics>;
    LocalAnalytics() = default;

    void Keep(SentEvent event);

    std::deque<SentEvent> _sent;
    size_t _untaken = 0;
    std::vector<AdRevenueReport> _revenue;
    bool _hasKey = false;
    bool _started = false;
    bool _adRevenueStarted = false;
    bool _appCreated = false;
    PendingAnswers _answers;
};
