/*
 * Copies another rectangle's placement onto the presenter's own each frame and wraps the tagged
 * nodes for callers. OnStart looks up the own rectangle, which Step needs before it can copy.
 * OnUpdate only forwards to Step, so a derived presenter adds frame work by overriding Step and
 * calling this one.
 */
#include "framework/ui/ViewPresenter/ViewPresenter.h"

#include "framework/ui/View.h"

namespace Quillon::UI::ViewPresenter {

static const component_detail::Registrar<ViewPresenter> s_register_ViewPresenter{"ViewPresenter"};

std::unique_ptr<std::vector<ViewObject>> ViewPresenter::GetTagObjects() const {
    if (tagObjects.empty()) return nullptr;
    auto objects = std::make_unique<std::vector<ViewObject>>();
    for (const Ref<Node>& tag : tagObjects)
        objects->emplace_back(tag.Get());
    return objects;
}

void ViewPresenter::SetParentView(View* view) { _parentView = Ref<View>(view); }

void ViewPresenter::OnStart() { _rectTf = Ref<RectTransform>(Get<RectTransform>()); }

void ViewPresenter::OnUpdate(float dt) { Step(dt); }

void ViewPresenter::Step(float) {
    // Without an original to follow, the presenter keeps its own placement.
    if (!originalTransform || !_rectTf) return;
    RectTransform& from = *originalTransform;
    RectTransform& to = *_rectTf;
    to.AnchorMin = from.AnchorMin;
    to.AnchorMax = from.AnchorMax;
    to.Pivot = from.Pivot;
    to.AnchoredPosition = from.AnchoredPosition;
    to.SizeDelta = from.Size();
    GetNode().SetLocalRotation(from.GetNode().LocalRotation());
    GetNode().SetLocalScale(from.GetNode().LocalScale());
}

} // namespace Quillon::UI::ViewPresenter
