#pragma once
// The text of one sheet cell as a typed value. A list is split at every "|" and ";", empty pieces dropped; a record
// takes the pieces into its fields in order; a type with a static Parse reads itself. A cell that does not read
// becomes the zero of its type and nothing is said: the content check reports such cells.
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillon {

class DataUtil {
public:
    // False when the text is not a T; out is then the zero of T, or a record filled up to the piece that failed.
    template <class T>
    static bool ObjectGet(std::string_view data, T& out);
    template <class T>
    static std::optional<T> ObjectGet(std::string_view data) {
        T value{};
        if (!ObjectGet(data, value)) return std::nullopt;
        return value;
    }

    // Empty pieces are dropped; a piece that does not read is a zero in its place.
    template <class T>
    static std::vector<T> ArrayGet(std::string_view data) {
        std::vector<T> items;
        for (std::string_view piece : Pieces(data)) {
            T item{};
            ObjectGet(piece, item);
            items.push_back(std::move(item));
        }
        return items;
    }

    template <class K, class V>
    static OrderedMap<K, std::string> ConvertObjectToStringDictionary(const OrderedMap<K, V>& dict) {
        OrderedMap<K, std::string> texts;
        for (const auto& [key, value] : dict) {
            if constexpr (std::is_same_v<V, std::string>)
                texts.insert_or_assign(key, value);
            else
                texts.insert_or_assign(key, fmt::format("{}", value));
        }
        return texts;
    }

    static std::vector<std::string_view> Pieces(std::string_view data) {
        std::vector<std::string_view> pieces;
        size_t start = 0;
        while (start <= data.size()) {
            size_t end = std::min(data.find_first_of("|;", start), data.size());
            if (end > start) pieces.push_back(data.substr(start, end - start));
            start = end + 1;
        }
        return pieces;
    }
};

namespace data_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
} // namespace data_detail

template <class T>
bool DataUtil::ObjectGet(std::string_view data, T& out) {
    if constexpr (data_detail::IsVector<T>::value) {
        out = ArrayGet<typename T::value_type>(data);
        return true;
    } else if constexpr (requires { T::Parse(data); }) {
        out = T::Parse(data);
        return true;
    } else if constexpr (reflect_detail::IsScalar<T>) {
        T value{};
        bool ok = reflect_detail::ParseScalar(data, value);
        out = ok ? std::move(value) : T{};
        return ok;
    } else if constexpr (reflect_detail::IsRecord<T>) {
        out = T{};
        auto pieces = Pieces(data);
        size_t next = 0;
        bool ok = true;
        using Fields = boost::describe::describe_members<T, reflect_detail::FieldModifiers>;
        boost::mp11::mp_for_each<Fields>([&](auto member) {
            if (!ok || next >= pieces.size()) return;
            ok = ObjectGet(pieces[next++], out.*member.pointer);
        });
        return ok;
    } else {
        return SetFromText(out, data);
    }
}

} // namespace Quillon
