/*
 * Keeps the properties by key and makes them on demand: GetOrCreate looks a key up through Get,
 * and only a new one is stored and joined to the shared relay.
 */
#include "framework/core/UserContext.h"

#include "engine/base/Log.h"

namespace Quillon {

Property* UserContext::Get(std::string_view key) const {
    auto it = _properties.find(key);
    return it == _properties.end() ? nullptr : it->second.get();
}

std::optional<std::string> UserContext::Item(std::string_view key) const {
    Property* property = Get(key);
    if (!property) return std::nullopt;
    return property->Text();
}

Property* UserContext::GetOrCreate(std::string_view key, const ValueType& type, Property::Value defaultValue) {
    if (Property* found = Get(key)) {
        // Types are compared by address, which works because ValueTypeOf returns one static object
        // per type; an equal name is not enough.
        if (&found->DataType() == &type) return found;
        Log::Error("Invalid Cast {} to {}", type.name, found->DataType().name);
        return nullptr;
    }
    auto made = std::make_unique<Property>(std::string(key), type, std::move(defaultValue));
    // Taken before the move; the pointer stays good because the map owns the property through a
    // unique_ptr.
    Property* property = made.get();
    _properties.insert_or_assign(std::string(key), std::move(made));
    // The relay is the first observer, so the device save writes a key before anyone else hears of it.
    property->Subscribe([this](const Property& changed) { _relay.Notify(changed); }).Forget();
    return property;
}

std::vector<Property*> UserContext::GetProperties() const {
    std::vector<Property*> all;
    all.reserve(_properties.size());
    for (const auto& [key, property] : _properties)
        all.push_back(property.get());
    return all;
}

} // namespace Quillon
