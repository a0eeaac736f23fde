#pragma once
// A plump button. Its clicks go to two kinds of listener kept apart: the Events written in its template, which the
// framework above interprets (AssetEvents hears them all), and OnClick for code. Clearing OnClick leaves the
// template's events in place. A button that cannot be pressed still takes down and up, and turns grey.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

class Button : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> Events;

    Subject<> OnClick;
    // Every template event of every button, in the order written, before the button's code listeners.
    static Subject<Button&, const std::string&>& AssetEvents();

    // Clicks as a player's tap would, when it can be pressed.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;
};
BOOST_DESCRIBE_STRUCT(Button, (Selectable), (Events))
