#pragma once
// The declared type of a context value, fixed when its property is made: a 32-bit or 64-bit integer, a float, a text
// that may be null, or a shared record (a save record, a dictionary, a table) that may be null. The device save reads
// a stored text back as this type.
#include "engine/base/Reflect.h"

#include <boost/core/demangle.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Quillon {

enum class ValueKind { Int32, Int64, Float, Text, Object };

struct ValueType {
    std::string name;
    ValueKind kind;
    // Objects only: the JSON text of one, and a fresh one read from JSON text (null, with the reason, when it does not
    // read).
    std::string (*write)(const void* object) = nullptr;
    std::shared_ptr<void> (*read)(std::string_view text, std::string* error) = nullptr;
};

// What a property of declared type T holds: the number itself, an optional text, or the shared record.
template <class T>
struct ContextValue {
    static_assert(sizeof(T) == 0, "context values are int32_t, int64_t, float, std::string or std::shared_ptr<R>");
};
template <>
struct ContextValue<int32_t> {
    using Held = int32_t;
};
template <>
struct ContextValue<int64_t> {
    using Held = int64_t;
};
template <>
struct ContextValue<float> {
    using Held = float;
};
template <>
struct ContextValue<std::string> {
    using Held = std::optional<std::string>;
};
template <class R>
struct ContextValue<std::shared_ptr<R>> {
    using Held = std::shared_ptr<R>;
};

template <class T>
using HeldOf = typename ContextValue<T>::Held;
template <class T>
inline constexpr bool IsRecordValue = requires {
    typename T::element_type;
};

// The save keeps infinities and NaN, and reads a list or dictionary back as it was written.
inline constexpr JsonStyle SaveStyle{.nonFiniteAsText = true, .replaceCollections = true};

// Drops every null member of every object inside, so that a field stored as null keeps what the constructor made.
void DropNullMembers(Json& json);

namespace value_detail {
template <class R>
std::string RecordName() {
    if constexpr (requires { R::ContextKey(); })
        return std::string(R::ContextKey());
    else
        return boost::core::demangle(typeid(R).name());
}

template <class R>
std::string Write(const void* object) {
    const R& record = *static_cast<const R*>(object);
    if constexpr (requires { record.ToJsonText(); })
        return record.ToJsonText();
    else
        return DumpJson(ToJson(record, SaveStyle));
}

// Into a fresh record, so that a text that does not read leaves nothing half-made behind.
template <class R>
std::shared_ptr<void> Read(std::string_view text, std::string* error) {
    // A table writes its rows for the logs, but is only ever read from its sheet.
    if constexpr (requires(const R& r) { r.ToJsonText(); }) {
        *error = RecordName<R>() + " is not read from the device";
        return nullptr;
    } else {
        auto json = ParseJson(text, error);
        if (!json) return nullptr;
        if (json->is_null()) {
            *error = "null is not a " + RecordName<R>();
            return nullptr;
        }
        DropNullMembers(*json);
        auto fresh = std::make_shared<R>();
        if (!FromJson(*json, *fresh, error, SaveStyle)) return nullptr;
        return fresh;
    }
}
} // namespace value_detail

template <class T>
const ValueType& ValueTypeOf() {
    if constexpr (std::is_same_v<T, int32_t>) {
        static const ValueType type{"int32", ValueKind::Int32};
        return type;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        static const ValueType type{"int64", ValueKind::Int64};
        return type;
    } else if constexpr (std::is_same_v<T, float>) {
        static const ValueType type{"float", ValueKind::Float};
        return type;
    } else if constexpr (std::is_same_v<T, std::string>) {
        static const ValueType type{"string", ValueKind::Text};
        return type;
    } else {
        static_assert(IsRecordValue<T>,
                      "context values are int32_t, int64_t, float, std::string or std::shared_ptr<R>");
        using R = typename T::element_type;
        static const ValueType type{value_detail::RecordName<R>(), ValueKind::Object, &value_detail::Write<R>,
                                    &value_detail::Read<R>};
        return type;
    }
}

} // namespace Quillon
