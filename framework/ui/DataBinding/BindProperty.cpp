#include "framework/ui/DataBinding/BindProperty.h"

#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/PropertyTable.h"

namespace Quillon::UI {

static const component_detail::Registrar<BindProperty> s_register_BindProperty{"BindProperty"};

IPropertySource* BindProperty::Find(const Ref<Node>& node, const std::string& type) {
    if (!node) return nullptr;
    for (auto& component : node->Components())
        if (component->IsAlive() && (type.empty() || component->TypeName() == type))
            if (auto* source = dynamic_cast<IPropertySource*>(component.get())) return source;
    return nullptr;
}

void BindProperty::UpdateBind() {
    if (SourceProperty.empty() || DestinationProperty.empty()) return;
    IPropertySource* source = Find(Source, SourceComponent);
    IPropertySource* destination = Find(Destination, DestinationComponent);
    if (!source || !destination) return;
    const PropertyTable::Entry* from = source->Properties().Find(SourceProperty);
    const PropertyTable::Entry* to = destination->Properties().Find(DestinationProperty);
    if (!from || !to || !to->set) return;
    std::any value = from->get();
    to->set(to->isText ? std::any(BindText::PlainText(value)) : value);
}

void BindProperty::OnUpdate(float) {
    if (updateMethod == UpdateMethod::OnUpdate) UpdateBind();
}
void BindProperty::OnLateUpdate(float) {
    if (updateMethod == UpdateMethod::OnLateUpdate) UpdateBind();
}
void BindProperty::OnFixedUpdate(float) {
    if (updateMethod == UpdateMethod::OnFixedUpdate) UpdateBind();
}

} // namespace Quillon::UI
