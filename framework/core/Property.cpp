/*
 * Holds one typed value in a variant and tells observers when it changes. Store is the single
 * place that replaces the value: it compares, assigns, then raises, so observers are called with
 * the new value already in place. The declared ValueType decides which variant alternative Text
 * and SetFromText use, so the value given to the constructor must match that kind. DropNullMembers
 * stands apart and prunes null members from a JSON tree.
 */
#include "framework/core/Property.h"

#include <cmath>

namespace Quillon {

void DropNullMembers(Json& json) {
    // Null items of an array stay, so positions do not shift: [null, {"a": null}] becomes [null,
    // {}].
    if (json.is_array()) {
        for (Json& item : json)
            DropNullMembers(item);
        return;
    }
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end();) {
        if (it->is_null()) {
            // erase returns the element after the removed one, so this branch must not advance the
            // iterator again.
            it = json.erase(it);
            continue;
        }
        DropNullMembers(*it);
        ++it;
    }
}

Property::Property(std::string key, const ValueType& type, Value value)
    : _key(std::move(key)), _type(&type), _value(std::move(value)) {}

bool Property::IsNull() const {
    if (auto* text = std::get_if<std::optional<std::string>>(&_value)) return !text->has_value();
    if (auto* object = std::get_if<std::shared_ptr<void>>(&_value)) return *object == nullptr;
    return false;
}

void Property::Raise() { _changed.Notify(*this); }

Subscription Property::Subscribe(std::function<void(const Property&)> observer) {
    // Copied before the move below empties the parameter; the direct call then reaches the new
    // observer alone, where Raise would notify the others too.
    auto first = observer;
    auto subscription = _changed.Subscribe(std::move(observer));
    first(*this);
    return subscription;
}

bool Property::IsEqual(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<float>(&a)) {
        float y = std::get<float>(b);
        // As a number compares with itself: NaN to NaN is no change.
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    // Records compare by pointer here, so two objects with equal contents count as different.
    return a == b;
}

void Property::Store(Value value, bool always) {
    if (!always && IsEqual(_value, value)) return;
    _value = std::move(value);
    Raise();
}

std::string Property::Text() const {
    switch (_type->kind) {
    case ValueKind::Int32:
        return std::to_string(std::get<int32_t>(_value));
    case ValueKind::Int64:
        return std::to_string(std::get<int64_t>(_value));
    case ValueKind::Float:
        return DumpJson(ToJson(std::get<float>(_value), SaveStyle));
    case ValueKind::Text: {
        const auto& text = std::get<std::optional<std::string>>(_value);
        return text ? *text : "null";
    }
    case ValueKind::Object: {
        const auto& object = std::get<std::shared_ptr<void>>(_value);
        return object ? _type->write(object.get()) : "null";
    }
    }
    return "null";
}

namespace {
template <class N>
bool ReadNumber(std::string_view text, Property::Value& out, std::string* error) {
    N number{};
    if (!FromJsonText(text, number, error)) return false;
    out = number;
    return true;
}
} // namespace

bool Property::SetFromText(std::string_view text, std::string* error) {
    // Parsed into a local first, so a failed read returns before Store and leaves the value alone.
    Value read;
    switch (_type->kind) {
    case ValueKind::Int32:
        if (!ReadNumber<int32_t>(text, read, error)) return false;
        break;
    case ValueKind::Int64:
        if (!ReadNumber<int64_t>(text, read, error)) return false;
        break;
    case ValueKind::Float:
        if (!ReadNumber<float>(text, read, error)) return false;
        break;
    case ValueKind::Text:
        read = std::optional<std::string>(std::string(text));
        break;
    case ValueKind::Object: {
        // Only a null record takes this shortcut; over a live record the text "null" goes to the
        // type's own reader.
        if (IsNull() && reflect_detail::Trim(text) == "null") return true;
        auto object = _type->read(text, error);
        if (!object) return false;
        read = std::move(object);
        break;
    }
    }
    Store(std::move(read), false);
    return true;
}

} // namespace Quillon
