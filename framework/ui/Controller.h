#pragma once
// The controller every screen makes for itself: set-up, redraw, start, per-frame and disposal hooks, all empty here.
// Its view owns it.
#include "engine/base/Object.h"

namespace Quillon::UI {

class DataBindContext;
class UISystem;
class View;

class Controller {
public:
    virtual ~Controller() = default;

    View* GetView() const { return _view.Get(); }
    void SetView(View* view);
    UISystem& GetSystem() const;
    // The view's context; null without a view.
    DataBindContext* GetDataBindContext() const;

    // Hooks, in the order they come: InitUI when the layer opens the view, Start on its first frame, Update every
    // frame, InvalidateUI when it comes back on top through the history, Dispose when it goes.
    virtual void InitUI() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void InvalidateUI() {}
    virtual void Dispose() {}

private:
    Ref<View> _view;
};

using IController = Controller;

} // namespace Quillon::UI
