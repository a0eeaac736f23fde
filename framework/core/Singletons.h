#pragma once
// Three ways to have one of a kind. The framework's own services use Single (Lifetime.h); these are for game code
// that wants a component or a plain class of which there is one.
//
//   SingletonBehaviour<T>  a component that keeps the first of its kind and destroys the node of any later one
//   SingletonMono<T>       a component found in the scene, or made on a node of its own, on first use
//   Singleton<T>           a plain object made on first use
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <boost/core/demangle.hpp>

#include <string>
#include <typeinfo>

namespace Quillon {

template <class T>
class SingletonBehaviour : public Component {
public:
    static T* Instance() { return s_instance.Get(); }

protected:
    void OnCreated() override { InitSingleton(); }
    // The scene is never swapped under the game, so the first one simply stays.
    void InitSingleton() {
        if (s_instance && s_instance.Get() != this) {
            Scene::Current().Destroy(&GetNode());
            return;
        }
        s_instance = Ref<T>(static_cast<T*>(this));
    }

private:
    static inline Ref<T> s_instance;
};

template <class T>
class SingletonMono : public Component {
public:
    static T& instance() {
        if (s_singleton) return *s_singleton;
        if (T* found = Find()) {
            s_singleton = Ref<T>(found);
        } else {
            Node& node = Scene::Current().CreateNode("[@" + TypeName() + "]");
            s_singleton = Ref<T>(&node.template AddComponent<T>());
        }
        return *s_singleton;
    }
    static bool IsInstanceValid() { return static_cast<bool>(s_singleton); }
    // Names its node after its kind.
    void Reset() { GetNode().SetName(TypeName()); }

private:
    static std::string TypeName() {
        std::string name = boost::core::demangle(typeid(T).name());
        if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        return name;
    }
    static T* Find() {
        for (Node* root : Scene::Current().Roots())
            if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    static inline Ref<T> s_singleton;
};

template <class T>
class Singleton {
public:
    static T& instance() {
        static T singleton;
        return singleton;
    }
};

} // namespace Quillon
