#pragma once
// The UI event bus. Every posted event reaches every active receiver at once, in the order they became active,
// whatever the others answered: choosing one screen among many is the view manager's work, not the bus's.
// Registering and removing are queued and applied by Update, which the view manager runs at the end of its frame, so
// that receivers can come and go from inside OnEvent. A receiver removed is skipped from that moment on; one
// destroyed is dropped.
#include "engine/base/Object.h"
#include "framework/core/Lifetime.h"
#include "framework/ui/IEvent.h"

#include <memory>
#include <vector>

namespace Quillon::UI {

class EventManager : public IEventManager, public Single<EventManager> {
public:
    static EventManager& GetInstance() { return Instance(); }

    // Active from the next Update.
    void RegisterEventReceiver(IEventReceiver& receiver) override;
    // Skipped at once, gone at the next Update.
    void UnRegisterEventReceiver(IEventReceiver& receiver) override;
    void PostEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                   const EventParams& eventParams = {}) override;
    // Applies the queued registrations, then the queued removals.
    void Update();

    bool IsActive(const IEventReceiver& receiver) const;
    size_t ActiveCount() const;

private:
    friend class Single<EventManager>;
    EventManager() = default;

    struct Entry {
        uint64_t id = 0;
        IEventReceiver* receiver = nullptr;
        std::shared_ptr<const bool> alive;
        // The receiver's owner, when it is an object of the scene: dead as soon as it is destroyed.
        std::shared_ptr<Lifeline> life;
        bool Live() const { return *alive && (!life || life->alive); }
    };
    static Entry MakeEntry(IEventReceiver& receiver);
    bool IsQueuedForRemoval(uint64_t id) const;

    std::vector<Entry> _eventReceivers;
    std::vector<Entry> _register;
    std::vector<Entry> _unRegister;
};

} // namespace Quillon::UI
