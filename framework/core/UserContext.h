#pragma once
// The one store of named, typed, observable values: every saved field of the player, the framework's settings and
// every loaded table. A property is made on first use of its key and never removed; its type never changes. The
// context relays every notification of every property, as the property, before the property's own observers hear it.
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "framework/core/Property.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class UserContext : public Single<UserContext> {
public:
    // Lookup; nothing is made.
    Property* Get(std::string_view key) const;
    bool Has(std::string_view key) const { return _properties.contains(key); }
    // The stored form of the value (a text as it is, anything else as JSON); none when the key does not exist.
    std::optional<std::string> Item(std::string_view key) const;

    // The property of the key, made with the default when it is new; its making is relayed once, carrying the default.
    // Null, with "Invalid Cast {0} to {1}" logged, when the key holds another type.
    Property* GetOrCreate(std::string_view key, const ValueType& type, Property::Value defaultValue);
    template <class T>
    Property* GetOrCreate(std::string_view key, HeldOf<T> defaultValue = {}) {
        const ValueType& type = ValueTypeOf<T>();
        if constexpr (IsRecordValue<T>)
            return GetOrCreate(key, type, std::shared_ptr<void>(std::move(defaultValue)));
        else
            return GetOrCreate(key, type, Property::Value(std::move(defaultValue)));
    }

    // Every property, in the order of making.
    const OrderedMap<std::string, std::unique_ptr<Property>>& GetAll() const { return _properties; }
    std::vector<Property*> GetProperties() const;

    // Every notification of every property from now on; nothing is replayed.
    [[nodiscard]] Subscription Subscribe(std::function<void(const Property&)> observer) {
        return _relay.Subscribe(std::move(observer));
    }

private:
    friend class Single<UserContext>;
    UserContext() = default;

    OrderedMap<std::string, std::unique_ptr<Property>> _properties;
    Subject<const Property&> _relay;
};

} // namespace Quillon
