#pragma once
// Turns drags on its node into UI events named after the node: BeginDrag, Drag and EndDrag. While one is being
// delivered, receivers can read the pointer with GetEventData.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/IEvent.h"

namespace Quillon::UI::ViewPresenter {

class DragEventTrigger final : public Component, public DragHandler, public IEventSender {
public:
    // Null outside a delivery.
    const PointerEvent* GetEventData() const { return _currentEventData; }

    void OnBeginDrag(const PointerEvent& event) override { Post(UIEventType::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Post(UIEventType::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Post(UIEventType::EndDrag, event); }

private:
    void Post(UIEventType type, const PointerEvent& event);
    const PointerEvent* _currentEventData = nullptr;
};
BOOST_DESCRIBE_STRUCT(DragEventTrigger, (Component), ())

} // namespace Quillon::UI::ViewPresenter
