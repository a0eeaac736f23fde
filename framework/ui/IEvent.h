#pragma once
// Who posts and who hears the UI events: buttons, drag areas and scripts post a type, a name and text parameters on
// the bus; receivers answer whether they handled it.
#include "framework/ui/UITypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillon::UI {

// Marks what may post an event: views, presenters, drag areas, script commands.
class IEventSender {
public:
    virtual ~IEventSender() = default;
};

// Each receiver has an id of its own for life, so that the bus never mistakes a new receiver for a freed one that
// happened to live at the same address.
class IEventReceiver {
public:
    IEventReceiver();
    IEventReceiver(const IEventReceiver&) = delete;
    IEventReceiver& operator=(const IEventReceiver&) = delete;
    virtual ~IEventReceiver();

    // True when the event was handled.
    virtual bool OnEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                         const EventParams& eventParams) = 0;

    uint64_t ReceiverId() const { return _id; }
    // Goes false when the receiver is destroyed.
    std::shared_ptr<const bool> Alive() const { return _alive; }

private:
    uint64_t _id;
    std::shared_ptr<bool> _alive;
};

class IEventManager {
public:
    virtual ~IEventManager() = default;
    virtual void RegisterEventReceiver(IEventReceiver& receiver) = 0;
    virtual void UnRegisterEventReceiver(IEventReceiver& receiver) = 0;
    virtual void PostEvent(IEventSender* sender, UIEventType eventType, const std::string& eventName,
                           const EventParams& eventParams = {}) = 0;
};

} // namespace Quillon::UI
