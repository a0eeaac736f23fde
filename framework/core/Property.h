#pragma once
// One named value of the user context. Setting it notifies only when the value differs: numbers and texts by value (a
// null text differs from ""), records by identity. A record is shared and changed in place, then announced with Raise.
#include "engine/base/Signal.h"
#include "framework/core/ValueType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace Quillon {

class Property {
public:
    using Value = std::variant<int32_t, int64_t, float, std::optional<std::string>, std::shared_ptr<void>>;

    // Notifies nobody.
    Property(std::string key, const ValueType& type, Value value);
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const std::string& Key() const { return _key; }
    const ValueType& DataType() const { return *_type; }
    bool IsNull() const;

    // Typed access, T as declared. Any other T is a programming error and throws std::bad_cast.
    template <class T>
    HeldOf<T> Get() const;
    template <class T>
    void Set(HeldOf<T> value) {
        Store(Box<T>(std::move(value)), false);
    }
    template <class T>
    void SetAndRaise(HeldOf<T> value) {
        Store(Box<T>(std::move(value)), true);
    }
    // Notifies the current value again.
    void Raise();

    // The observer hears the current value at once, then every notification, in subscription order.
    [[nodiscard]] Subscription Subscribe(std::function<void(const Property&)> observer);

    // The stored form: a text as it is, anything else as JSON ("null" for a null value).
    std::string Text() const;
    // Reads the stored form back over the value, notifying when it differs. False, with the reason, when the text is
    // not a value of the declared type; the value is then untouched. A stored null over a null record changes nothing.
    bool SetFromText(std::string_view text, std::string* error);

    // The change test of Set.
    static bool IsEqual(const Value& a, const Value& b);

private:
    template <class T>
    Value Box(HeldOf<T> value) const {
        CheckType(ValueTypeOf<T>());
        if constexpr (IsRecordValue<T>)
            return Value(std::in_place_type<std::shared_ptr<void>>, std::move(value));
        else
            return Value(std::in_place_type<HeldOf<T>>, std::move(value));
    }
    void CheckType(const ValueType& asked) const {
        if (&asked != _type) throw std::bad_cast();
    }
    void Store(Value value, bool always);

    std::string _key;
    const ValueType* _type;
    Value _value;
    Subject<const Property&> _changed;
};

template <class T>
HeldOf<T> Property::Get() const {
    CheckType(ValueTypeOf<T>());
    if constexpr (IsRecordValue<T>)
        return std::static_pointer_cast<typename T::element_type>(std::get<std::shared_ptr<void>>(_value));
    else
        return std::get<HeldOf<T>>(_value);
}

} // namespace Quillon
