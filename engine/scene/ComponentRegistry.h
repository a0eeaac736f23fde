#pragma once
// Component types by name, so that templates can create them, set their fields from text and clone them.
//
// A component's serialised fields are its described members:
//
//     class Spinner : public Component {
//     public:
//         float Speed = 90;
//         Ref<Node> Target;
//     };
//     BOOST_DESCRIBE_STRUCT(Spinner, (Component), (Speed, Target))
//     REGISTER_COMPONENT(Spinner)        // in the .cpp
//
// Cloning copies the described fields and points references inside the cloned tree at their copies.
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Copies the described fields of `from` into `to`, of the same type.
    void (*copy)(Component& to, const Component& from, const CloneMap& map) = nullptr;
    // Sets one described field from its text. False when there is no such field or the text does not convert.
    bool (*set)(Component& target, std::string_view field, std::string_view text, FieldContext& context) = nullptr;
    // The names of the described fields, bases first.
    std::vector<std::string> fields;
    std::type_index cpp = typeid(void);
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    void Add(ComponentType type);
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    const std::vector<std::unique_ptr<ComponentType>>& Types() const { return _types; }
    // Gives a component its type, so that it can be cloned and named.
    static void Stamp(Component& component, const ComponentType& type) { component._type = &type; }
    // Runs the hook that follows a clone's copy of the fields.
    static void RunCloned(Component& component) { component.OnCloned(); }

private:
    std::vector<std::unique_ptr<ComponentType>> _types;
    std::unordered_map<std::type_index, const ComponentType*> _byType;
};

namespace component_detail {
template <class T, class F>
void ForEachMember(F&& f) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto member) { f(member); });
}

template <class T>
ComponentType MakeType(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.create = [] { return std::make_unique<T>(); };
    type.cpp = typeid(T);
    type.copy = [](Component& to, const Component& from, const CloneMap& map) {
        auto& dst = static_cast<T&>(to);
        auto& src = static_cast<const T&>(from);
        ForEachMember<T>([&](auto member) { CopyField(dst.*member.pointer, src.*member.pointer, map); });
    };
    type.set = [](Component& target, std::string_view field, std::string_view text, FieldContext& context) {
        auto& t = static_cast<T&>(target);
        bool found = false, ok = false;
        ForEachMember<T>([&](auto member) {
            if (found || field != member.name) return;
            found = true;
            ok = ParseField(text, t.*member.pointer, context);
        });
        return found && ok;
    };
    ForEachMember<T>([&](auto member) { type.fields.emplace_back(member.name); });
    return type;
}

template <class T>
struct Registrar {
    explicit Registrar(const char* name) { ComponentRegistry::Instance().Add(MakeType<T>(name)); }
};
} // namespace component_detail

#define REGISTER_COMPONENT(T) static const component_detail::Registrar<T> s_register_##T{#T};
