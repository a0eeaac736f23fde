#pragma once
// What the game uses of an app-analytics service: its dependency check, its default app, and named events with
// typed parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 2, UnavailableOther = 3 };

using AppAnalyticsValue = std::variant<std::string, double, int64_t>;
using AppAnalyticsParameters = std::vector<std::pair<std::string, AppAnalyticsValue>>;

class IAppAnalyticsSdk {
public:
    virtual ~IAppAnalyticsSdk() = default;

    // Checks, and repairs where it can, what the service needs on the device; the answer comes later.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void CreateDefaultApp() = 0;

    virtual void LogEvent(const std::string& name, const AppAnalyticsParameters& parameters) = 0;
};
