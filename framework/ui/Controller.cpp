#include "framework/ui/Controller.h"

#include "framework/ui/UISystem.h"
#include "framework/ui/View.h"

namespace Quillon::UI {

void Controller::SetView(View* view) { _view = Ref<View>(view); }

UISystem& Controller::GetSystem() const { return UISystem::Instance(); }

DataBindContext* Controller::GetDataBindContext() const {
    View* view = GetView();
    return view ? &view->GetDataBindContext() : nullptr;
}

} // namespace Quillon::UI
