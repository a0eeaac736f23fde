#pragma once
// A dynamic_cast from a component to one of the interface's roles (a layout source, a graphic), answered once per
// component type. The interface asks this of every component of every shown node each frame, and a cast that fails
// walks the whole class tree comparing type names.
#include "engine/scene/Component.h"

#include <typeinfo>
#include <unordered_map>

template <class T>
T* CachedCast(Component* component) {
    // Keyed by the type's own record: one per type in the program, so its address will do.
    static std::unordered_map<const std::type_info*, bool> isA;
    if (!component) return nullptr;
    auto [it, fresh] = isA.try_emplace(&typeid(*component), false);
    if (fresh) it->second = dynamic_cast<T*>(component) != nullptr;
    return it->second ? dynamic_cast<T*>(component) : nullptr;
}
