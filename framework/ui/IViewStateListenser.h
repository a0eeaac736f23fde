#pragma once
// Told by the view manager whenever it opens, closes, changes or removes a view.
namespace Quillon::UI {

class View;

class IViewStateListenser {
public:
    virtual ~IViewStateListenser() = default;
    virtual void OnPushView(View& view) = 0;
    virtual void OnPopView(View& view) = 0;
    virtual void OnChangeView(View& view) = 0;
    virtual void OnRemoveView(View& view) = 0;
};

} // namespace Quillon::UI
