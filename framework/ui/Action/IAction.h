#pragma once
// The script interpreter of the flow graph, as the views and the view manager use it: views hand it the lines of
// their "OnInit", "OnDispose" and "OnBack" lists, and the manager advances it once a frame and blocks input while a
// script asks for it. Until an interpreter is installed (UISystem::SetAction), scripts are not run.
#include <string>
#include <vector>

namespace Quillon::UI {
class View;
}

namespace Quillon::UI::Action {

class IAction {
public:
    virtual ~IAction() = default;
    // Starts a script; the view is not kept.
    virtual void RunAction(View* view, const std::string& name, const std::vector<std::string>& codes) = 0;
    // One frame of every running script.
    virtual void UpdateAction() = 0;
    // A script is running.
    virtual bool IsRun() const = 0;
    virtual void BlockEvent(bool block) = 0;
    // Running scripts keep UI input blocked.
    virtual bool IsBlockEvent() const = 0;
};

} // namespace Quillon::UI::Action
