#pragma once
// A named event with text parameters, for statistics and logs. "Name" holds the event's name and "Value" a number as
// its JSON text.
//
//     LogEvent("level_up", 3).Param("map", "2");
#include "framework/core/IEvent.h"

#include <map>
#include <string>

namespace Quillon {

class LogEvent : public IEvent {
public:
    LogEvent() = default;
    LogEvent(const LogEvent& other) = default;
    LogEvent(const std::string& name, float value);

    std::string Name() const { return Get("Name"); }
    float Value() const;

    // Reading a parameter that is not set is an error.
    const std::string& Get(const std::string& key) const { return Params.at(key); }
    void Set(const std::string& key, std::string value) { Params[key] = std::move(value); }
    LogEvent& Param(const std::string& key, std::string value) {
        Set(key, std::move(value));
        return *this;
    }
    bool Has(const std::string& key) const { return Params.contains(key); }

    std::map<std::string, std::string> Params;
};

} // namespace Quillon
