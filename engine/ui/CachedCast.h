#pragma once
// A dynamic_cast from a component to one of the interface's roles (a layout source, a graphic), answered once per
// component type. The interface asks this of every component of every shown node each frame, and a cast walks the
// class tree comparing type names, which costs more than the rest of a layout pass.
//
// The answer kept is where the role lies inside an object of that type, so later casts are an addition. That holds
// for the roles, which are never virtual bases, asked of components that are fully made.
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace cached_cast {
// Open addressing on the address of the type's record: the game is one program, so the linker keeps one record per
// type and the address tells types apart.
class OffsetTable {
public:
    static constexpr std::ptrdiff_t NotA = INT32_MIN;

    // The role's offset for this type, or null when the type is new.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (_slots.empty()) return nullptr;
        for (size_t i = Hash(type) & (_slots.size() - 1);; i = (i + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[i];
            if (slot.type == type) return &slot.offset;
            if (!slot.type) return nullptr;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if ((_count + 1) * 2 > _slots.size()) Grow();
        Place(type, offset);
        ++_count;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* type) {
        auto bits = reinterpret_cast<uintptr_t>(type);
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32);
    }
    void Place(const std::type_info* type, std::ptrdiff_t offset) {
        size_t i = Hash(type) & (_slots.size() - 1);
        while (_slots[i].type)
            i = (i + 1) & (_slots.size() - 1);
        _slots[i] = {type, offset};
    }
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.type) Place(slot.type, slot.offset);
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
};
} // namespace cached_cast

template <class T>
T* CachedCast(Component* component) {
    static cached_cast::OffsetTable table;
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    const std::ptrdiff_t* offset = table.Find(type);
    if (!offset) {
        T* cast = dynamic_cast<T*>(component);
        table.Add(type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component)
                             : cached_cast::OffsetTable::NotA);
        return cast;
    }
    if (*offset == cached_cast::OffsetTable::NotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + *offset);
}
