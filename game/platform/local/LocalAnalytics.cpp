/*
 * Turns the events of both services into one bounded list in memory. Each sender builds an event
 * with JSON parameters and hands it to Keep, which also counts what TakeSent has not yet given
 * out. Ad revenue reports go to a list of their own, with the same limit, and never show up in
 * TakeSent.
 */
#include "game/platform/local/LocalAnalytics.h"

#include <algorithm>

std::vector<SentEvent> LocalAnalytics::TakeSent() {
    // Untaken events are the newest, so they sit at the tail: with 10 kept and 3 untaken, the copy
    // starts at index 7. They stay in Sent() afterwards.
    const size_t count = std::min(_untaken, _sent.size());
    std::vector<SentEvent> taken(_sent.end() - static_cast<std::ptrdiff_t>(count), _sent.end());
    _untaken = 0;
    return taken;
}

void LocalAnalytics::InitSdk(const std::string& devKey, const std::string&, IConversionDataReceiver*) {
    // The receiver hears nothing: with no installs to attribute there is no conversion data.
    _hasKey = !devKey.empty();
}

void LocalAnalytics::SendEvent(const std::string& name, const AttributionValues& values) {
    SentEvent event{name};
    for (const auto& [key, value] : values)
        event.params[key] = value;
    Keep(std::move(event));
}

void LocalAnalytics::LogAdRevenue(const AdRevenueReport& report) {
    if (_revenue.size() >= Capacity) _revenue.erase(_revenue.begin());
    _revenue.push_back(report);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    _answers.Post([done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const AppAnalyticsParameters& parameters) {
    SentEvent event{name};
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](const auto& v) { event.params[key] = v; }, value);
    Keep(std::move(event));
}

void LocalAnalytics::Keep(SentEvent event) {
    if (_sent.size() >= Capacity) _sent.pop_front();
    _sent.push_back(std::move(event));
    // Capped because an event pushed out before it was taken is gone: after 1005 sends without a
    // take, 1000 are left.
    _untaken = std::min(_untaken + 1, Capacity);
}
