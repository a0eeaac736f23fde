#pragma once
// How a described field is read from template text and copied by a clone. Add an overload of ParseField (and, for
// handle-like types, CopyField) to support a new field type.
#include "engine/base/Object.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Node;
// Defined with Node.
template <class T>
T* ComponentOf(Node* node);

// Source objects of a cloned tree to their copies.
using CloneMap = std::unordered_map<const Object*, Object*>;

// What a field being read from a template can reach: the node it sits on, and a way to resolve references once the
// whole tree exists.
struct FieldContext {
    Node* node = nullptr;
    // Finds a node by a path relative to `from`: "Body/Lid", "../Wheel", "/" for the template's root.
    std::function<Node*(Node* from, std::string_view path)> findNode;
    // Runs after the whole tree is built.
    std::function<void(std::function<void()>)> defer;
    // Told when a reference finds no node, or a node without the wanted component.
    std::function<void(std::string_view path)> unresolved;
    std::string error;
};

// Splits a list cell at ';' (or ',' when no ';' is present), trimming blanks; empty text gives no items.
std::vector<std::string_view> SplitFieldList(std::string_view text);
std::string_view TrimField(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" or "r g b [a]" in 0..1.
bool ParseColor(std::string_view text, glm::vec4& out);

bool ParseField(std::string_view text, bool& out, FieldContext&);
bool ParseField(std::string_view text, std::string& out, FieldContext&);
bool ParseField(std::string_view text, float& out, FieldContext&);
bool ParseField(std::string_view text, double& out, FieldContext&);
bool ParseField(std::string_view text, glm::vec2& out, FieldContext&);
bool ParseField(std::string_view text, glm::vec3& out, FieldContext&);
bool ParseField(std::string_view text, glm::vec4& out, FieldContext&);
// Euler angles in degrees.
bool ParseField(std::string_view text, glm::quat& out, FieldContext&);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) bool ParseField(std::string_view text, T& out,
                                                                            FieldContext&) {
    text = TrimField(text);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Enumerations by name or by number.
template <class E>
requires std::is_enum_v<E>
bool ParseField(std::string_view text, E& out, FieldContext& context) {
    text = TrimField(text);
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
            if (!found && text == e.name) {
                out = e.value;
                found = true;
            }
        });
        if (found) return true;
    }
    std::underlying_type_t<E> value{};
    if (!ParseField(text, value, context)) return false;
    out = static_cast<E>(value);
    return true;
}

template <class T>
bool ParseField(std::string_view text, std::vector<T>& out, FieldContext& context) {
    out.clear();
    for (auto item : SplitFieldList(text)) {
        T value{};
        if (!ParseField(item, value, context)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

Node* ResolveNodePath(FieldContext& context, std::string_view path);

// References name a node by path, and a component by the path of its node: it is looked up once the tree is built.
template <class T>
bool ParseField(std::string_view text, Ref<T>& out, FieldContext& context) {
    text = TrimField(text);
    out.Reset();
    if (text.empty() || text == "none") return true;
    std::string path(text);
    Node* from = context.node;
    auto* target = &out;
    auto find = context.findNode;
    auto miss = context.unresolved;
    context.defer([target, path, from, find, miss] {
        Node* node = find ? find(from, path) : nullptr;
        if (node) {
            if constexpr (std::is_same_v<T, Node>) {
                *target = Ref<Node>(node);
            } else {
                *target = Ref<T>(ComponentOf<T>(node));
            }
        }
        if (!*target && miss) miss(path);
    });
    return true;
}

// A list of references is read in place, so that each deferred lookup writes into its own element.
template <class T>
bool ParseField(std::string_view text, std::vector<Ref<T>>& out, FieldContext& context) {
    auto items = SplitFieldList(text);
    out.assign(items.size(), Ref<T>());
    for (size_t i = 0; i < items.size(); ++i)
        if (!ParseField(items[i], out[i], context)) return false;
    return true;
}

template <class T>
void CopyField(T& to, const T& from, const CloneMap&) {
    if constexpr (std::is_copy_assignable_v<T>) to = from;
}

template <class T>
void CopyField(Ref<T>& to, const Ref<T>& from, const CloneMap& map) {
    auto it = map.find(static_cast<const Object*>(from.Raw()));
    to = it == map.end() ? from : Ref<T>(static_cast<T*>(it->second));
}

template <class T>
void CopyField(std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from, const CloneMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        CopyField(to[i], from[i], map);
}

// Lists of "key=node path" records, as a screen names the holder of each state: "Locked=Cards/Locked; Open=Cards/Open".
// Each record is read in place, so that its node is found into it, and a clone's records point into the clone.
template <class Record, class Key>
bool ParseKeyedHolders(std::string_view text, std::vector<Record>& out, FieldContext& context, Key Record::*key,
                       Ref<Node> Record::*holder) {
    const auto items = SplitFieldList(text);
    out.assign(items.size(), Record{});
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t at = items[i].find('=');
        if (at == std::string_view::npos) return false;
        if (!ParseField(items[i].substr(0, at), out[i].*key, context) ||
            !ParseField(items[i].substr(at + 1), out[i].*holder, context))
            return false;
    }
    return true;
}

template <class Record>
void CopyKeyedHolders(std::vector<Record>& to, const std::vector<Record>& from, const CloneMap& map,
                      Ref<Node> Record::*holder) {
    to = from;
    for (size_t i = 0; i < from.size(); ++i)
        CopyField(to[i].*holder, from[i].*holder, map);
}
