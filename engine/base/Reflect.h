#pragma once
// One field list per record drives JSON, sheets, templates and cloning. A record states its list once, beside it:
//
//     struct MachineLevel { int Upgrade = 1; int Evolve = 1; };
//     BOOST_DESCRIBE_STRUCT(MachineLevel, (), (Upgrade, Evolve))
//
// and nothing else about it is written by hand. A record's header needs only <boost/describe.hpp>; this header is
// for the code that reads and writes records.
//
// Field types: bool, every integer, float, double, std::string, enumerations, std::vector, std::map and OrderedMap
// keyed by text, integer or enumeration, std::optional, std::shared_ptr (null allowed), std::pair, and records.
//
// The stored form: fields by name in declaration order (a base's first); enumerations as integers; dictionary keys as
// text (an integer in decimal, an enumeration by name); a pair as {"Item1": a, "Item2": b}; an empty optional or
// pointer as null; an infinite or NaN number as null, or as the text "Infinity", "-Infinity" or "NaN" when the writer
// is asked to keep it (JsonStyle). Those three texts read back as the numbers.
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace reflect_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <class T>
inline constexpr bool IsRecord = boost::describe::has_describe_members<T>::value;
template <class T>
inline constexpr bool IsNamedEnum = boost::describe::has_describe_enumerators<T>::value;
// What a single sheet cell or XML attribute holds as plain text. Anything else is written there as JSON.
template <class T>
inline constexpr bool IsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class T>
struct HoldsScalar : std::false_type {};
template <class T>
struct HoldsScalar<std::optional<T>> : std::bool_constant<IsScalar<T>> {};
template <class T, class A>
struct HoldsScalar<std::vector<T, A>> : std::bool_constant<IsScalar<T>> {};

template <class>
inline constexpr bool Unsupported = false;

inline constexpr unsigned FieldModifiers = boost::describe::mod_public | boost::describe::mod_inherited;
} // namespace reflect_detail

// ---- Fields ------------------------------------------------------------------------------------------------------

// Calls fn(std::string_view name, Field& field) for each field of the record, in declaration order.
template <class T, class F>
void ForEachField(T& record, F&& fn) {
    using D = boost::describe::describe_members<std::remove_const_t<T>, reflect_detail::FieldModifiers>;
    boost::mp11::mp_for_each<D>([&](auto member) { fn(std::string_view(member.name), record.*member.pointer); });
}

// A record may also carry values worked out from its fields, written after them for whoever reads the stored form
// and passed over on reading. It names them in a member template, and its header still needs no JSON:
//
//     template <class F> void ForEachDerived(F&& add) const { add("Level", Level()); }
namespace reflect_detail {
struct AnyDerived {
    template <class V>
    void operator()(std::string_view, const V&) const {}
};
template <class T>
concept HasDerived = requires(const T& record) {
    record.ForEachDerived(AnyDerived{});
};
} // namespace reflect_detail

// ---- Enumerations ------------------------------------------------------------------------------------------------

// The enumerator's name, or empty for a value that has none.
template <class E>
std::string_view EnumName(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (name.empty() && d.value == value) name = d.name;
    });
    return name;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!found && name == d.name) found = d.value;
    });
    return found;
}

// ---- Text --------------------------------------------------------------------------------------------------------

// Sets a field from the text of a sheet cell or a template attribute. Numbers are read without a locale, with spaces
// around them allowed; bool is true/false in any case, or 1/0; an enumeration is its name or its number; a list is
// split at every "|" and ";", empty pieces kept (an empty cell is an empty list); an empty cell leaves an optional
// empty. Other types (records, dictionaries, pairs, lists of those) are read from JSON in the cell.
// A cell that does not read sets the zero of the type (a bad piece of a list is a zero in its place) and returns
// false, saying nothing: the reader decides what to report.
template <class T>
bool SetFromText(T& field, std::string_view text);

namespace reflect_detail {
inline std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whole text or nothing. A leading '+' is allowed, as spreadsheets write it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

template <class E>
bool ParseEnum(std::string_view text, E& out) {
    text = Trim(text);
    std::underlying_type_t<E> number{};
    if (ParseNumber(text, number)) {
        out = static_cast<E>(number);
        return true;
    }
    if constexpr (IsNamedEnum<E>) {
        if (auto named = EnumFromName<E>(text)) {
            out = *named;
            return true;
        }
    }
    return false;
}

template <class T>
bool ParseScalar(std::string_view text, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.assign(text);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        text = Trim(text);
        if (EqualsNoCase(text, "true") || text == "1") return out = true, true;
        if (EqualsNoCase(text, "false") || text == "0") return out = false, true;
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        return ParseEnum(text, out);
    } else {
        return ParseNumber(text, out);
    }
}

// Dictionary keys: text as is, integers in decimal, enumerations by name (their number when they have none).
template <class K>
std::string KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (IsNamedEnum<K>) {
            if (auto name = EnumName(key); !name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        return std::to_string(key);
    } else {
        static_assert(Unsupported<K>, "dictionary keys are text, integers or enumerations");
    }
}
} // namespace reflect_detail

// ---- JSON --------------------------------------------------------------------------------------------------------

// Choices of ToJson and FromJson for a save, which must read back exactly what it wrote.
struct JsonStyle {
    // "Infinity", "-Infinity" and "NaN" in place of null, so that a save keeps such a number and stays readable.
    bool nonFiniteAsText = false;
    // A list or dictionary that is read replaces what the constructor put in, rather than adding to it.
    bool replaceCollections = false;
};

namespace reflect_detail {
inline Json NonFinite(double value, const JsonStyle& style) {
    if (!style.nonFiniteAsText) return Json(nullptr);
    if (std::isnan(value)) return Json("NaN");
    return Json(value > 0 ? "Infinity" : "-Infinity");
}

inline bool NonFiniteFromText(const std::string& text, double& out) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (text == "Infinity") return out = infinity, true;
    if (text == "-Infinity") return out = -infinity, true;
    if (text == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
    return false;
}

template <class T>
Json Write(const T& value, const JsonStyle& style = {}) {
    if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        return value ? Write(*value, style) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<std::underlying_type_t<T>>(value), style);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            return Json(static_cast<int64_t>(value));
        else
            return Json(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return std::isfinite(value) ? Json(FloatToJsonNumber(value)) : NonFinite(value, style);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? Json(value) : NonFinite(value, style);
    } else if constexpr (IsVector<T>::value) {
        Json out = Json::array();
        for (const typename T::value_type& item : value)
            out.push_back(Write(item, style));
        return out;
    } else if constexpr (IsMap<T>::value) {
        Json out = Json::object();
        for (const auto& [key, item] : value)
            out[KeyToText(key)] = Write(item, style);
        return out;
    } else if constexpr (IsPair<T>::value) {
        return Json{{"Item1", Write(value.first, style)}, {"Item2", Write(value.second, style)}};
    } else if constexpr (IsRecord<T>) {
        Json out = Json::object();
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { out[std::string(name)] = Write(field, style); });
        if constexpr (HasDerived<T>)
            value.ForEachDerived(
                [&](std::string_view name, const auto& derived) { out[std::string(name)] = Write(derived, style); });
        return out;
    } else {
        static_assert(Unsupported<T>, "not a field type: see Reflect.h");
    }
}

// Gathers what did not read, naming where: "Orders[2].Price: expected a number, found string".
class Reader {
public:
    static constexpr int MaxListed = 8;

    explicit Reader(const JsonStyle& style = {}) : style(style) {}
    const JsonStyle style;

    void Enter(std::string_view name) { _path.push_back({name, 0, false}); }
    void Enter(size_t index) { _path.push_back({{}, index, true}); }
    void Leave() { _path.pop_back(); }

    // Always false, so that a reader can `return r.Fail(...)`.
    bool Fail(std::string_view what) {
        if (++_count > MaxListed) return false;
        if (!_text.empty()) _text += '\n';
        _text += Path();
        _text += ": ";
        _text += what;
        return false;
    }
    bool Expected(std::string_view expected, const Json& found) {
        return Fail(std::string("expected ") + std::string(expected) + ", found " + found.type_name());
    }

    std::string Errors() const {
        if (_count <= MaxListed) return _text;
        return _text + "\n(and " + std::to_string(_count - MaxListed) + " more)";
    }
    bool Failed() const { return _count > 0; }

private:
    struct Step {
        std::string_view name;
        size_t index;
        bool isIndex;
    };

    std::string Path() const {
        std::string path;
        for (const Step& step : _path) {
            if (step.isIndex) {
                path += '[' + std::to_string(step.index) + ']';
                continue;
            }
            if (!path.empty()) path += '.';
            path += step.name;
        }
        return path.empty() ? std::string("(top)") : path;
    }

    std::vector<Step> _path;
    std::string _text;
    int _count = 0;
};

// std::in_range refuses char, which a field may be.
template <class T>
bool Fits(int64_t value) {
    if (value < 0) return std::is_signed_v<T> && value >= static_cast<int64_t>(std::numeric_limits<T>::min());
    return static_cast<uint64_t>(value) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}
template <class T>
bool Fits(uint64_t value) {
    return value <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}

template <class T>
bool ReadInteger(const Json& json, T& out, Reader& r) {
    auto take = [&](auto value) {
        if (!Fits<T>(value)) return r.Fail("number " + std::to_string(value) + " is out of range");
        out = static_cast<T>(value);
        return true;
    };
    if (json.is_number_unsigned()) return take(json.get<uint64_t>());
    if (json.is_number_integer()) return take(json.get<int64_t>());
    if (!json.is_number_float()) return r.Expected("an integer", json);
    // 3.0 is an integer; 3.5 is not.
    double value = json.get<double>();
    if (!std::isfinite(value) || value != std::trunc(value) || value < -0x1p63 || value >= 0x1p64)
        return r.Fail("number " + DumpJson(json) + " is not an integer");
    return value < 0 ? take(static_cast<int64_t>(value)) : take(static_cast<uint64_t>(value));
}

template <class K>
bool KeyFromText(std::string_view text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key.assign(text);
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        return ParseEnum(text, key);
    } else {
        // Keys are written exactly, so no spaces or '+' are taken here.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    }
}

// True when the value was taken; out is changed only then. A record is taken when it is an object, even if some of
// its fields were not.
template <class T>
bool Read(const Json& json, T& out, Reader& r) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) return out.reset(), true;
        typename T::value_type value{};
        if (!Read(json, value, r)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsShared<T>::value) {
        if (json.is_null()) return out.reset(), true;
        // A fresh copy of what the constructor made, so that no one else's object is written over.
        using E = typename T::element_type;
        auto fresh = out ? std::make_shared<E>(*out) : std::make_shared<E>();
        if (!Read(json, *fresh, r)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return r.Expected("true or false", json);
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (IsNamedEnum<T>) {
            if (json.is_string()) {
                auto named = EnumFromName<T>(json.get_ref<const std::string&>());
                if (!named) return r.Fail("no enumerator named " + json.get<std::string>());
                out = *named;
                return true;
            }
        }
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number, r)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out, r);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_string()) {
            double special = 0;
            if (!NonFiniteFromText(json.get_ref<const std::string&>(), special)) return r.Expected("a number", json);
            out = static_cast<T>(special);
            return true;
        }
        if (!json.is_number()) return r.Expected("a number", json);
        double value = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Saturate rather than overflow: a finite double stays finite.
            constexpr double largest = std::numeric_limits<float>::max();
            if (std::isfinite(value)) value = value > largest ? largest : value < -largest ? -largest : value;
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return r.Expected("a string", json);
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        // Items are added to what the constructor put in the list; null items are dropped.
        if (!json.is_array()) return r.Expected("an array", json);
        if (r.style.replaceCollections) out.clear();
        for (size_t i = 0; i < json.size(); ++i) {
            if (json[i].is_null()) continue;
            typename T::value_type item{};
            r.Enter(i);
            if (Read(json[i], item, r)) out.push_back(std::move(item));
            r.Leave();
        }
        return true;
    } else if constexpr (IsMap<T>::value) {
        // Entries are set over those the constructor put in; null values are dropped.
        if (!json.is_object()) return r.Expected("an object", json);
        if (r.style.replaceCollections) out.clear();
        for (const auto& [text, value] : json.items()) {
            if (value.is_null()) continue;
            r.Enter(text);
            typename T::key_type key{};
            typename T::mapped_type item{};
            if (!KeyFromText(text, key))
                r.Fail("not a key of this dictionary");
            else if (Read(value, item, r))
                out.insert_or_assign(std::move(key), std::move(item));
            r.Leave();
        }
        return true;
    } else if constexpr (IsPair<T>::value) {
        if (!json.is_object()) return r.Expected("an object", json);
        auto readItem = [&](const char* name, auto& item) {
            auto it = json.find(name);
            if (it == json.end()) return;
            r.Enter(name);
            Read(*it, item, r);
            r.Leave();
        };
        readItem("Item1", out.first);
        readItem("Item2", out.second);
        return true;
    } else if constexpr (IsRecord<T>) {
        if (!json.is_object()) return r.Expected("an object", json);
        ForEachField(out, [&](std::string_view name, auto& field) {
            auto it = json.find(name);
            if (it == json.end()) return;
            r.Enter(name);
            Read(*it, field, r);
            r.Leave();
        });
        return true;
    } else {
        static_assert(Unsupported<T>, "not a field type: see Reflect.h");
    }
}
} // namespace reflect_detail

template <class T>
Json ToJson(const T& value, const JsonStyle& style = {}) {
    return reflect_detail::Write(value, style);
}

// Fills value from json over what its constructor put in. Missing members keep their defaults; a member of the wrong
// type (or null where null is no value) keeps its default and is reported; null items of lists and dictionaries are
// dropped. False, with error (when given) saying what and where, when anything did not read.
template <class T>
bool FromJson(const Json& json, T& value, std::string* error = nullptr, const JsonStyle& style = {}) {
    reflect_detail::Reader reader(style);
    reflect_detail::Read(json, value, reader);
    if (error) *error = reader.Errors();
    return !reader.Failed();
}

template <class T>
std::string ToJsonText(const T& value, int indent = -1, const JsonStyle& style = {}) {
    return DumpJson(ToJson(value, style), indent);
}

template <class T>
bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    auto json = ParseJson(text, error);
    return json && FromJson(*json, value, error);
}

// ---- Cloning -----------------------------------------------------------------------------------------------------

namespace reflect_detail {
using CloneMap = std::unordered_map<const void*, std::shared_ptr<void>>;

// Points every shared_ptr reached through the field lists at its own copy, one copy per original object.
template <class T>
void Rebind(T& value, CloneMap& copies) {
    if constexpr (IsShared<T>::value) {
        if (!value) return;
        using E = typename T::element_type;
        if (auto it = copies.find(value.get()); it != copies.end()) {
            value = std::static_pointer_cast<E>(it->second);
            return;
        }
        auto copy = std::make_shared<std::remove_const_t<E>>(*value);
        copies.emplace(value.get(), copy);
        value = copy;
        Rebind(*copy, copies);
    } else if constexpr (IsOptional<T>::value) {
        if (value) Rebind(*value, copies);
    } else if constexpr (IsVector<T>::value) {
        if constexpr (!std::is_same_v<typename T::value_type, bool>)
            for (auto& item : value)
                Rebind(item, copies);
    } else if constexpr (IsMap<T>::value) {
        for (auto& entry : value)
            Rebind(entry.second, copies);
    } else if constexpr (IsPair<T>::value) {
        Rebind(value.first, copies);
        Rebind(value.second, copies);
    } else if constexpr (IsRecord<T>) {
        ForEachField(value, [&](std::string_view, auto& field) { Rebind(field, copies); });
    }
}
} // namespace reflect_detail

// A deep copy: every record reached through a shared_ptr is copied too, and two pointers to one record in the source
// point to one copy in the result. Records are copied whole (their caches too); what is reached only from fields
// outside the field list stays shared. Pointers are copied as their declared type.
template <class T>
T DeepClone(const T& source) {
    T copy = source;
    reflect_detail::CloneMap copies;
    reflect_detail::Rebind(copy, copies);
    return copy;
}

// ---- Text, continued ---------------------------------------------------------------------------------------------

template <class T>
bool SetFromText(T& field, std::string_view text) {
    using namespace reflect_detail;
    if constexpr (IsScalar<T>) {
        T value{};
        bool ok = ParseScalar(text, value);
        field = std::move(value);
        return ok;
    } else if constexpr (IsOptional<T>::value && HoldsScalar<T>::value) {
        field.reset();
        if (Trim(text).empty()) return true;
        typename T::value_type value{};
        if (!ParseScalar(text, value)) return false;
        field = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value && HoldsScalar<T>::value) {
        field.clear();
        if (text.empty()) return true;
        bool ok = true;
        size_t start = 0;
        while (true) {
            size_t end = text.find_first_of("|;", start);
            typename T::value_type item{};
            ok = ParseScalar(text.substr(start, end - start), item) && ok;
            field.push_back(std::move(item));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return ok;
    } else {
        field = T{};
        if (Trim(text).empty()) return true;
        auto json = ParseJson(text);
        T value{};
        if (!json || !FromJson(*json, value)) return false;
        field = std::move(value);
        return true;
    }
}
