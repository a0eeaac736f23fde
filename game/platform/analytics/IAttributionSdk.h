#pragma once
// What the game uses of an install-attribution service: start-up with a developer key, named events with text
// values, and ad revenue reported through its revenue module.
#include "engine/base/OrderedMap.h"

#include <string>

// Hears the service's conversion and app-open attribution reports.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AdRevenueReport {
    std::string NetworkName;
    // The mediation platform that served the ad.
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
};

using AttributionValues = OrderedMap<std::string, std::string>;

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // Start-up. An empty app id: the store has none on this platform. The receiver must outlive the service's use.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, IConversionDataReceiver* receiver) = 0;
    virtual void StartSdk() = 0;
    virtual void StartAdRevenue() = 0;

    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
    // The service's own id of this installation.
    virtual std::string GetAttributionId() const = 0;
};
