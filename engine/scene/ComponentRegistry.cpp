/*
 * Keeps the registered component types and finds them by name or by C++ type.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/base/Log.h"

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so registrars in other source files may run in any order.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    if (Find(type.name)) {
        Log::Error("Component type {} is registered twice", type.name);
        return;
    }
    // Held by pointer so that addresses given to _byType and to components survive the vector's
    // growth.
    _types.push_back(std::make_unique<ComponentType>(std::move(type)));
    _byType[_types.back()->cpp] = _types.back().get();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (auto& type : _types)
        if (type->name == name) return type.get();
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}
