#pragma once
// The words the view framework is spoken in: the ten view layers, the kinds of UI event, the parameters a view is
// opened with and the parameters an event carries.
#include <boost/describe.hpp>

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::UI {

// The index of a layer in the manager's list and the hundreds of its drawing order.
enum class ViewLayerType {
    Background = 0,
    Main = 1, // full screens
    Navigation = 2,
    Top = 3,     // the top bar
    Topmost = 4, // popups and dialogs over full screens
    Tutorial = 5,
    TutorialBlock = 6,
    BlockEvent = 7, // the input blocker
    Highest = 8,
    UI_FX = 9,  // reward fly-ins
    Count = 10, // also the type of a layer added by name
};
BOOST_DESCRIBE_ENUM(ViewLayerType, Background, Main, Navigation, Top, Topmost, Tutorial, TutorialBlock, BlockEvent,
                    Highest, UI_FX, Count)

inline constexpr int ViewLayerCount = static_cast<int>(ViewLayerType::Count);

enum class UIEventType {
    UserEvent = 0,
    ButtonClicked = 1, // a click posts the button's event name, a held button "Hold_" and the name
    BeginDrag = 2,
    Drag = 3,
    EndDrag = 4,
    Question = 5,
    Message = 6,
    ViewGraph = 7,
    WaitEvent = 8,
    Tutorial = 9,
    MissionNavigation = 10,
    NumEventType = 11,
};
BOOST_DESCRIBE_ENUM(UIEventType, UserEvent, ButtonClicked, BeginDrag, Drag, EndDrag, Question, Message, ViewGraph,
                    WaitEvent, Tutorial, MissionNavigation, NumEventType)

// What a view is opened with. A view re-created from the history gets none, so read them with View::Parameter.
using ViewParams = std::vector<std::any>;
// What an event carries; empty when it carries nothing.
using EventParams = std::vector<std::string>;

class IViewUtilities {
public:
    // The layer of that exact name, or Main for any other text.
    static ViewLayerType GetLayerTypeByString(std::string_view viewLayer);
    static std::string_view LayerName(ViewLayerType layer);
};

} // namespace Quillon::UI
