#pragma once
// The one way in to the framework's services: the view manager, the UI event bus, the session, the script
// interpreter and the utilities. It keeps nothing of its own.
#include "framework/core/Lifetime.h"

namespace Quillon::UI {

class EventManager;
class Session;
class ViewManager;
namespace Action {
class IAction;
}
namespace Utilities {
class Utilities;
}

class UISystem : public Single<UISystem> {
public:
    Utilities::Utilities& GetUtilities();
    // Null before the view manager's first frame.
    ViewManager* GetViewManager();
    Session& GetSession();
    EventManager& GetEventManager();
    // Never null: a stand-in that runs nothing until an interpreter is installed.
    Action::IAction& GetAction();
    // The interpreter installs itself here; null puts the stand-in back. It is not owned.
    void SetAction(Action::IAction* action) { _action = action; }

private:
    friend class Single<UISystem>;
    UISystem() = default;
    Action::IAction* _action = nullptr;
};

} // namespace Quillon::UI
