/*
 * Hands out the interface services, which are single instances reached through their own Instance
 * calls. The script interpreter is the exception: it is a plain pointer set from outside, and a
 * do-nothing object answers in its place while that pointer is null.
 */
#include "framework/ui/UISystem.h"

#include "framework/ui/Action/IAction.h"
#include "framework/ui/EventManager.h"
#include "framework/ui/Session.h"
#include "framework/ui/Utilities/Utilities.h"
#include "framework/ui/ViewManager.h"

namespace Quillon::UI {

namespace {
// Runs nothing, so that a flow graph's scripts wait for the interpreter rather than fail.
class NoAction final : public Action::IAction {
public:
    void RunAction(View*, const std::string&, const std::vector<std::string>&) override {}
    void UpdateAction() override {}
    bool IsRun() const override { return false; }
    void BlockEvent(bool block) override { _block = block; }
    bool IsBlockEvent() const override { return _block; }

private:
    bool _block = true;
};
} // namespace

Utilities::Utilities& UISystem::GetUtilities() { return Utilities::Utilities::Instance(); }
ViewManager* UISystem::GetViewManager() { return ViewManager::Instance(); }
Session& UISystem::GetSession() { return Session::Instance(); }
EventManager& UISystem::GetEventManager() { return EventManager::Instance(); }

Action::IAction& UISystem::GetAction() {
    // Made on the first call and shared by later ones, so a block flag set on it stays set for the
    // next caller.
    static NoAction none;
    return _action ? *_action : none;
}

} // namespace Quillon::UI
