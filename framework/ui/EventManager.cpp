/*
 * Keeps three lists: active receivers, queued additions and queued removals. PostEvent walks a
 * copy of the active list, and only Update changes the list itself, so handlers can register,
 * remove or post freely. Entries are matched by id and checked for life before their raw pointer
 * is used.
 */
#include "framework/ui/EventManager.h"

#include "engine/base/Object.h"

#include <algorithm>

namespace Quillon::UI {

namespace {
uint64_t NextReceiverId() {
    // Ids start at 1, so the 0 of a default Entry matches no receiver.
    static uint64_t next = 0;
    return ++next;
}
} // namespace

IEventReceiver::IEventReceiver() : _id(NextReceiverId()), _alive(std::make_shared<bool>(true)) {}

// Entries share this flag and keep it alive, so they can still read it after the receiver is gone.
IEventReceiver::~IEventReceiver() { *_alive = false; }

EventManager::Entry EventManager::MakeEntry(IEventReceiver& receiver) {
    Entry entry{receiver.ReceiverId(), &receiver, receiver.Alive(), nullptr};
    if (auto* object = dynamic_cast<Object*>(&receiver)) entry.life = object->Life();
    return entry;
}

void EventManager::RegisterEventReceiver(IEventReceiver& receiver) { _register.push_back(MakeEntry(receiver)); }

void EventManager::UnRegisterEventReceiver(IEventReceiver& receiver) { _unRegister.push_back(MakeEntry(receiver)); }

bool EventManager::IsQueuedForRemoval(uint64_t id) const {
    return std::any_of(_unRegister.begin(), _unRegister.end(), [id](const Entry& e) { return e.id == id; });
}

void EventManager::PostEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                             const EventParams& eventParams) {
    // A receiver may post, register or remove while it is called; the walk is over what was active when it began.
    // The name and parameters are copied too, since a handler may destroy whoever owns them.
    const auto receivers = _eventReceivers;
    const std::string name = eventName;
    const EventParams params = eventParams;
    for (const Entry& entry : receivers) {
        // Tested at each step, not once before the loop, because an earlier handler may have
        // destroyed or removed a receiver further on.
        if (!entry.Live() || IsQueuedForRemoval(entry.id)) continue;
        entry.receiver->OnEvent(sender, eventType, name, params);
    }
}

void EventManager::Update() {
    auto added = std::move(_register);
    _register.clear();
    for (Entry& entry : added) {
        // Entries added earlier in this loop count as active, so registering twice in one frame
        // still gives one entry and one call per event.
        if (!entry.Live() || IsActive(*entry.receiver)) continue;
        _eventReceivers.push_back(std::move(entry));
    }
    // Removals come after additions, so a receiver both registered and removed since the last
    // Update ends up inactive.
    auto removed = std::move(_unRegister);
    _unRegister.clear();
    for (const Entry& entry : removed) {
        auto it = std::find_if(_eventReceivers.begin(), _eventReceivers.end(),
                               [&](const Entry& active) { return active.id == entry.id; });
        if (it != _eventReceivers.end()) _eventReceivers.erase(it);
    }
    // Drops receivers that were destroyed without being removed.
    std::erase_if(_eventReceivers, [](const Entry& e) { return !e.Live(); });
}

bool EventManager::IsActive(const IEventReceiver& receiver) const {
    const uint64_t id = receiver.ReceiverId();
    return std::any_of(_eventReceivers.begin(), _eventReceivers.end(),
                       [id](const Entry& e) { return e.id == id && e.Live(); });
}

size_t EventManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_eventReceivers.begin(), _eventReceivers.end(), [](const Entry& e) { return e.Live(); }));
}

} // namespace Quillon::UI
