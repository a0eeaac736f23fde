#pragma once
// Places a nested screen asset inside its node when it starts, sized to the node, and lets its view take in the new
// nested views, presenters and texts.
#include "framework/ui/ViewPresenter/ViewPresenter.h"

#include <string>

namespace Quillon::UI::ViewPresenter {

class BindView final : public ViewPresenter {
public:
    // A template path; nothing is placed when empty.
    std::string viewPrefab;

    Node* Instance() const { return _instance.Get(); }

protected:
    void OnStart() override;

private:
    Ref<Node> _instance;
};
BOOST_DESCRIBE_STRUCT(BindView, (ViewPresenter), (viewPrefab))

} // namespace Quillon::UI::ViewPresenter
