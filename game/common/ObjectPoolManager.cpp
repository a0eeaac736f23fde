/*
 * Hands out nodes by key, from a list of returned ones or else by instantiating a cached template,
 * and takes them back. Lists and templates sit in two separate maps under the same keys: ClearKey
 * and Reset leave the templates, ClearPrefabKey leaves the lists, and CheckClearBundle drops from
 * both. A listed node can be destroyed from elsewhere, so a handle is tested before its node is
 * used.
 */
#include "game/common/ObjectPoolManager.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/common/CollectionExtensions.h"

#include <algorithm>
#include <cctype>

REGISTER_COMPONENT(ObjectPoolManager)

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
} // namespace

void ObjectPoolManager::OnCreated() {
    // A second pool destroys its own node and leaves the handle to the first; once the first is
    // gone, a new pool takes its place.
    if (_instance && _instance.Get() != this) {
        GetScene().Destroy(&GetNode());
        return;
    }
    _instance = this;
}

void ObjectPoolManager::OnDestroyed() {
    // A surplus pool passes through here too, and must not clear the handle to the live one.
    if (_instance.Raw() == this) _instance.Reset();
}

Ref<Node> ObjectPoolManager::Get(std::string_view key) {
    auto& pooled = _dict.GetOrAdd(std::string(key));
    // Dead handles are discarded on the way: from [dead, A, B] the first is dropped, A is returned
    // and B stays.
    while (!pooled.empty()) {
        Ref<Node> object = pooled.front();
        pooled.erase(pooled.begin());
        if (!object) continue;
        object->SetActive(true);
        object->SetParent(nullptr);
        return object;
    }
    auto prefab = GetPrefab(key);
    if (!prefab) return {};
    return Instantiate(*prefab);
}

void ObjectPoolManager::Add(std::string_view key, Node& go, std::string_view /*subKey*/) {
    go.SetActive(false);
    go.SetParent(&GetNode());
    auto& pooled = _dict.GetOrAdd(std::string(key));
    // A dead handle may share its address with a new object, so the dead go first.
    std::erase_if(pooled, [](const Ref<Node>& object) { return !object; });
    Ref<Node> object(go);
    if (!CollectionExtensions::Contains(pooled, object)) pooled.push_back(object);
}

int ObjectPoolManager::CountInPool(std::string_view key) const {
    auto found = _dict.find(key);
    if (found == _dict.end()) return 0;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const Ref<Node>& object) { return bool(object); }));
}

bool ObjectPoolManager::Contains(std::string_view key) const { return _dict.contains(key); }

void ObjectPoolManager::ClearKey(std::string_view key) {
    auto found = _dict.find(key);
    if (found == _dict.end()) return;
    // The list is moved out and its key erased before any node is destroyed, so a call back into
    // the pool meanwhile cannot change the list being walked.
    auto pooled = std::move(found->second);
    _dict.erase(key);
    for (auto& object : pooled)
        if (object) GetScene().DestroyImmediate(object.Get());
}

void ObjectPoolManager::Reset() {
    auto all = std::move(_dict);
    _dict.clear();
    for (auto& [key, pooled] : all)
        for (auto& object : pooled)
            if (object) GetScene().DestroyImmediate(object.Get());
}

void ObjectPoolManager::AddPrefab(std::string_view key, std::shared_ptr<const Template> prefab) {
    if (!_prefabs.contains(key)) _prefabs.insert_or_assign(std::string(key), std::move(prefab));
}

bool ObjectPoolManager::ContainsPrefab(std::string_view key) const { return _prefabs.contains(key); }

std::shared_ptr<const Template> ObjectPoolManager::GetPrefab(std::string_view key) {
    if (auto found = _prefabs.find(key); found != _prefabs.end()) return found->second;
    auto prefab = Template::Load(key);
    // A failed load is not cached, so the next request for the key tries again.
    if (prefab) _prefabs.insert_or_assign(std::string(key), prefab);
    return prefab;
}

void ObjectPoolManager::ClearPrefabKey(std::string_view key) { _prefabs.erase(key); }

void ObjectPoolManager::CheckClearBundle(std::string_view key) {
    // The closing slash ends the folder name: "Fx" matches "Prefabs/FX/Smoke" but not
    // "Prefabs/FxOld/Smoke".
    std::string folder = Lower(key) + "/";
    std::vector<std::string> keys;
    for (const auto& [prefabKey, prefab] : _prefabs)
        if (Lower(prefabKey).find(folder) != std::string::npos) keys.push_back(prefabKey);
    // The keys were gathered first because ClearPrefabKey erases from the map that the loop above
    // walks.
    for (const auto& prefabKey : keys) {
        ClearPrefabKey(prefabKey);
        ClearKey(prefabKey);
    }
}
