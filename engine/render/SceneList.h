#pragma once
// The enabled components of one kind, kept by their enabled and disabled hooks, so that the renderer finds its
// cameras and lights without walking the tree.
#include <algorithm>
#include <vector>

template <class T>
class SceneList {
public:
    static void Add(T* item) {
        if (std::find(Items().begin(), Items().end(), item) == Items().end()) Items().push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
    // In the order they were enabled.
    // Never freed, so that a scene torn down at exit still finds it.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};
