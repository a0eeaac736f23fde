#pragma once
// Assets by path without extension ("Prefabs/MainGame/Crusher"), each read once and kept for the rest of the run, or
// until forgotten. A missing asset, an absolute path or a ".." segment gives nothing.
//
//     auto crusher = AssetCache::Load<Template>("Prefabs/MainGame/Crusher");
//     auto sheet = AssetCache::Load<std::string>("Configs/ConfigMachine");   // text: .tsv, .txt, .json, .xml
//
// A type becomes loadable by specialising AssetLoader with `static std::shared_ptr<T> Load(std::string_view path)`.
#include "engine/base/Assets.h"
#include "engine/base/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<std::string> {
    static std::shared_ptr<std::string> Load(std::string_view path);
};

// A pollable load that finishes on a later frame, on the main thread. An asset already in the cache is done at once.
template <class T>
class AssetRequest {
public:
    AssetRequest() = default;

    // Does the loading on the first poll after the frame of the request.
    bool IsDone() const;
    // The asset, or null when missing. Finishes the load now if it is still pending.
    std::shared_ptr<const T> Result() const;
    const std::string& Path() const;

private:
    friend class AssetCache;
    struct State {
        std::string path;
        int64_t frame = 0;
        bool done = false;
        std::shared_ptr<const T> result;
    };
    std::shared_ptr<State> _state;
};

class AssetCache {
public:
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);
    template <class T>
    static AssetRequest<T> LoadAsync(std::string_view path);
    template <class T>
    static bool IsCached(std::string_view path) {
        return Entries(typeid(T)).contains(std::string(path));
    }
    // Forgets everything, so that a test or a tool can read the files afresh.
    static void Clear() { Store().clear(); }
    // Forgets the asset at a path and those in the folder of the same name ("Prefabs/Maps/Map_1" and
    // "Prefabs/Maps/Map_1/..."), for assets that are seldom asked for again. Whoever holds one keeps it; a later load
    // reads the file again.
    template <class T>
    static void Forget(std::string_view path);

private:
    using Table = std::unordered_map<std::string, std::shared_ptr<const void>>;
    static std::unordered_map<std::type_index, Table>& Store();
    static Table& Entries(std::type_index type) { return Store()[type]; }
};

template <class T>
std::shared_ptr<const T> AssetCache::Load(std::string_view path) {
    if (!Assets::IsSafe(path)) return nullptr;
    std::string key(path);
    if (auto it = Entries(typeid(T)).find(key); it != Entries(typeid(T)).end())
        return std::static_pointer_cast<const T>(it->second);
    // A loader may load others (a template its includes), so the table is looked up again afterwards.
    std::shared_ptr<const T> asset = AssetLoader<T>::Load(path);
    Entries(typeid(T))[key] = asset;
    return asset;
}

template <class T>
void AssetCache::Forget(std::string_view path) {
    std::erase_if(Entries(typeid(T)), [path](const auto& entry) {
        const std::string_view key = entry.first;
        return key == path || (key.size() > path.size() && key.starts_with(path) && key[path.size()] == '/');
    });
}

template <class T>
AssetRequest<T> AssetCache::LoadAsync(std::string_view path) {
    AssetRequest<T> request;
    request._state = std::make_shared<typename AssetRequest<T>::State>();
    request._state->path = std::string(path);
    request._state->frame = Time::FrameCount();
    if (!Assets::IsSafe(path) || IsCached<T>(path)) {
        request._state->result = Load<T>(path);
        request._state->done = true;
    }
    return request;
}

template <class T>
bool AssetRequest<T>::IsDone() const {
    if (!_state) return true;
    if (!_state->done && Time::FrameCount() > _state->frame) Result();
    return _state->done;
}

template <class T>
std::shared_ptr<const T> AssetRequest<T>::Result() const {
    if (!_state) return nullptr;
    if (!_state->done) {
        _state->result = AssetCache::Load<T>(_state->path);
        _state->done = true;
    }
    return _state->result;
}

template <class T>
const std::string& AssetRequest<T>::Path() const {
    static const std::string none;
    return _state ? _state->path : none;
}
