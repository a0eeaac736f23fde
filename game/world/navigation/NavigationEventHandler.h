#pragma once
// Turns the go-to buttons of the missions (UI events of the kind MissionNavigation) into the screen that lets the
// player act: a machine's popup, the structure, shop, vineyard or factory screen, the orders, the seaport. One lives
// in the start scene; it hears the UI event bus while it exists and never keeps an event from other receivers.
#include "engine/scene/Component.h"
#include "framework/ui/IEvent.h"

#include <boost/describe.hpp>

#include <string>

class NavigationEventHandler : public Component, public Quillon::UI::IEventReceiver {
public:
    // Opens the screen the event names; a name it does not know, or what the player cannot act on yet (a machine
    // not owned, port orders before the seaport is built), opens nothing. Always false.
    bool OnEvent(Quillon::UI::IEventSender* sender, Quillon::UI::UIEventType eventType, const std::string& eventName,
                 const Quillon::UI::EventParams& eventParams) override;

protected:
    void OnStart() override;
    void OnDestroyed() override;

public:
    BOOST_DESCRIBE_CLASS(NavigationEventHandler, (Component), (), (), ())
};
