/*
 * Delivers a posted event to the handlers listed under its type. Dispatch walks a snapshot instead
 * of the live list, because handlers may add, remove or post while it runs; the snapshot buffers
 * come from a pool and go back at the end. Remove matches by Equals, so a freshly built handler
 * finds the stored one.
 */
#include "game/common/EventManager.h"

#include "engine/base/Log.h"
#include "game/common/CollectionExtensions.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <exception>

namespace {
std::string TypeName(const std::type_info* type) { return type ? boost::core::demangle(type->name()) : "function"; }
} // namespace

void EventManager::Dispatch(std::type_index type, const std::type_info& eventType, const void* event) {
    auto found = _eventHandlers.find(type);
    if (found == _eventHandlers.end() || found->second.empty()) return;
    int count = static_cast<int>(found->second.size());
    std::vector<Entry> snapshot;
    if (!_temporaryArrayPool.empty()) {
        // Taking the buffer out of the pool keeps nested posts from using the same one.
        snapshot = std::move(_temporaryArrayPool.back());
        _temporaryArrayPool.pop_back();
    }
    // The iterator is not used after this copy, since a handler that registers a new event type
    // may rehash the table and invalidate it.
    CollectionExtensions::Copy(found->second, snapshot, 0, 0, count);
    // A reused buffer can be longer than this list; entries past count are null.
    for (int i = 0; i < count; ++i) {
        const event_detail::Handler& handler = *snapshot[i];
        if (!handler.IsAlive()) {
            if (!handler.sceneObject) continue;
            std::string owner = TypeName(handler.declaringType);
            Log::Warn("{0} destroyed but its {1} handler ({0}.{2}) is still registered, removing handler now.  The "
                      "object should remove this handler itself to minimize leaks.",
                      owner, boost::core::demangle(eventType.name()), handler.methodName);
            // The snapshot still owns the handler, so the reference outlives the erased entry.
            Remove(type, handler);
            continue;
        }
        try {
            handler.Invoke(event);
        } catch (const std::exception& e) {
            Log::Error("Exception in {} handler {}.{}: {}", boost::core::demangle(eventType.name()),
                       TypeName(handler.declaringType), handler.methodName, e.what());
        } catch (...) {
            Log::Error("Exception in {} handler {}.{}", boost::core::demangle(eventType.name()),
                       TypeName(handler.declaringType), handler.methodName);
        }
    }
    // Releases the references, so that the pool does not keep removed handlers alive.
    CollectionExtensions::Clear(snapshot, 0, count);
    _temporaryArrayPool.push_back(std::move(snapshot));
}

void EventManager::Remove(std::type_index type, const event_detail::Handler& handler) {
    auto found = _eventHandlers.find(type);
    if (found == _eventHandlers.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->Equals(handler)) {
            list.erase(it);
            return;
        }
    }
}
