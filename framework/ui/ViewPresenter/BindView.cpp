/*
 * Fills the node once, after the base start, and leaves quietly when no template is set or
 * instantiating it gives null.
 */
#include "framework/ui/ViewPresenter/BindView.h"

#include "engine/scene/Instantiate.h"
#include "framework/ui/View.h"

namespace Quillon::UI::ViewPresenter {

static const component_detail::Registrar<BindView> s_register_BindView{"BindView"};

void BindView::OnStart() {
    ViewPresenter::OnStart();
    if (viewPrefab.empty()) return;
    _instance = Instantiate(viewPrefab, &GetNode());
    if (!_instance) return;
    _instance->SetLocalScale(glm::vec3(1));
    auto* own = Get<RectTransform>();
    auto* placed = _instance->GetComponent<RectTransform>();
    if (own && placed) placed->SizeDelta = own->SizeDelta;
    // Done last, so that the instance is already in place and sized when the parent view takes it
    // in.
    if (View* parent = GetParentView()) parent->InitRelativeView();
}

} // namespace Quillon::UI::ViewPresenter
