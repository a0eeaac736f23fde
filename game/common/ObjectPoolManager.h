#pragma once
// Keeps inactive objects for reuse, keyed by the path of the template they were made from, so that short effects and
// sounds are not made and destroyed every time. Callers take an object with Get; the object gives itself back with
// Add when it is done. Also caches the templates by the same key.
//
// Pooled objects are inactive children of the pool's node; objects handed out are active and have no parent. A pooled
// object that was destroyed meanwhile is passed over.
#include "engine/base/OrderedMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ObjectPoolManager : public Component {
public:
    // The live pool, or null before one has been created. Later pools destroy themselves.
    static ObjectPoolManager* Instance() { return _instance.Get(); }

    // Objects
    // The oldest pooled object of the key, else a new instance of its template (the key then has a list, empty).
    // Empty when there is neither: callers check.
    Ref<Node> Get(std::string_view key);
    // Deactivates the object and keeps it under the key, once however often it is given back.
    void Add(std::string_view key, Node& go, std::string_view subKey = {});
    int CountInPool(std::string_view key) const;
    // The key has a list, perhaps empty.
    bool Contains(std::string_view key) const;
    // Destroys the key's pooled objects at once and forgets the key.
    void ClearKey(std::string_view key);
    // Destroys every pooled object and forgets every key; the templates stay cached.
    void Reset();

    // Templates
    // The first template of a key stays.
    void AddPrefab(std::string_view key, std::shared_ptr<const Template> prefab);
    bool ContainsPrefab(std::string_view key) const;
    // The cached template, else the one at that path, cached once found.
    std::shared_ptr<const Template> GetPrefab(std::string_view key);
    void ClearPrefabKey(std::string_view key);
    // Drops the templates and pooled objects of every key that lies in the bundle folder of that name, in any case.
    void CheckClearBundle(std::string_view key);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Ref<ObjectPoolManager> _instance;
    OrderedMap<std::string, std::vector<Ref<Node>>> _dict;
    OrderedMap<std::string, std::shared_ptr<const Template>> _prefabs;
};
BOOST_DESCRIBE_STRUCT(ObjectPoolManager, (Component), ())
