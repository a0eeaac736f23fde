#pragma once
// The base of the components that tie a screen asset's controls to the framework. Each learns its owning view when
// the view collects its relatives, posts as itself, and can follow another rectangle's placement every frame.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IEvent.h"
#include "framework/ui/ViewObject.h"

#include <memory>
#include <vector>

namespace Quillon::UI {
class View;
}

namespace Quillon::UI::ViewPresenter {

class ViewPresenter : public Component, public IEventSender {
public:
    // Objects that scripts and tutorial flows can ask the presenter for.
    std::vector<Ref<Node>> tagObjects;
    // A rectangle whose anchors, place, turn, scale and size this one copies every frame (optional).
    Ref<RectTransform> originalTransform;

    virtual View* GetParentView() const { return _parentView.Get(); }
    void SetParentView(View* view);
    // Null when there are none.
    virtual std::unique_ptr<std::vector<ViewObject>> GetTagObjects() const;

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;
    // The presenter's own step, every frame.
    virtual void Step(float dt);

private:
    Ref<View> _parentView;
    Ref<RectTransform> _rectTf;
};
BOOST_DESCRIBE_STRUCT(ViewPresenter, (Component), (tagObjects, originalTransform))

} // namespace Quillon::UI::ViewPresenter
