#pragma once
// Copies one published property of a component to another, every frame, late in the frame, at each fixed step, or
// only when its context says so. Both components publish their properties (IPropertySource); a text destination
// takes the value's plain text.
//
//     <BindProperty Source="Counter" SourceComponent="CoinCounter" SourceProperty="Total"
//                   Destination="Label" DestinationComponent="CoinLabel" DestinationProperty="Caption"/>
#include "engine/scene/ComponentRegistry.h"

#include <string>

namespace Quillon::UI {

class IPropertySource;

enum class UpdateMethod { OnCallBind = 0, OnUpdate = 1, OnLateUpdate = 2, OnFixedUpdate = 3 };
BOOST_DESCRIBE_ENUM(UpdateMethod, OnCallBind, OnUpdate, OnLateUpdate, OnFixedUpdate)

class BindProperty final : public Component {
public:
    Ref<Node> Source;
    std::string SourceComponent;
    std::string SourceProperty;
    Ref<Node> Destination;
    std::string DestinationComponent;
    std::string DestinationProperty;
    UpdateMethod updateMethod = UpdateMethod::OnCallBind;

    UpdateMethod BindUpdateMethod() const { return updateMethod; }
    void UpdateBind();
    void UpdateBindProperty() { UpdateBind(); }

protected:
    void OnUpdate(float) override;
    void OnLateUpdate(float) override;
    void OnFixedUpdate(float) override;

private:
    static IPropertySource* Find(const Ref<Node>& node, const std::string& type);
};
BOOST_DESCRIBE_STRUCT(BindProperty, (Component),
                      (Source, SourceComponent, SourceProperty, Destination, DestinationComponent, DestinationProperty,
                       updateMethod))

} // namespace Quillon::UI
