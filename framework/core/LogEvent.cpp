/*
 * Keeps the event's number as JSON text among its string parameters and parses it again on each
 * read.
 */
#include "framework/core/LogEvent.h"

#include <nlohmann/json.hpp>

namespace Quillon {

LogEvent::LogEvent(const std::string& name, float value) {
    Set("Name", name);
    Set("Value", nlohmann::json(value).dump());
}

float LogEvent::Value() const { return nlohmann::json::parse(Get("Value")).get<float>(); }

} // namespace Quillon
