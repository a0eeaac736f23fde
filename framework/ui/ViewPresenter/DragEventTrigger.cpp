/*
 * Posts each drag step under the node's name, with the pointer event reachable only while
 * PostEvent runs.
 */
#include "framework/ui/ViewPresenter/DragEventTrigger.h"

#include "framework/ui/EventManager.h"

namespace Quillon::UI::ViewPresenter {

static const component_detail::Registrar<DragEventTrigger> s_register_DragEventTrigger{"DragEventTrigger"};

void DragEventTrigger::Post(UIEventType type, const PointerEvent& event) {
    const std::string name = GetNode().Name();
    _currentEventData = &event;
    EventManager::Instance().PostEvent(this, type, name);
    // The event is borrowed from the caller, so its address is dropped before returning.
    _currentEventData = nullptr;
}

} // namespace Quillon::UI::ViewPresenter
