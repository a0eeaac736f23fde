/*
 * Joins a view's named values to the components that show them. The first write or bind creates
 * the DataContext and subscribes to it, so each later Set comes back through BindChanged.
 * Components are searched for anew on each call rather than cached, so nodes added or removed in
 * between need no registration.
 */
#include "framework/ui/DataBinding/DataBindContext.h"

#include "framework/ui/DataBinding/BindProperty.h"
#include "framework/ui/DataBinding/BindText.h"
#include "framework/ui/DataBinding/IBindable.h"
#include "framework/ui/View.h"

namespace Quillon::UI {

bool DataBindContext::HasView(const Node& node) { return node.GetComponent<View>() != nullptr; }

Node* DataBindContext::RootObject() const {
    if (_owner) return &_owner->GetNode();
    return _root.Get();
}

DataContext& DataBindContext::EnsureContext() {
    if (_dataContext) return *_dataContext;
    _dataContext = std::make_unique<DataContext>();
    // The callback holds this object's address. The subscription is declared after the context, so
    // it is destroyed before the subject it listens to.
    _changed = _dataContext->ContextChanged().Subscribe([this](const std::string& key) { BindChanged(key); });
    return *_dataContext;
}

void DataBindContext::Set(const std::string& key, std::any value) {
    DataContext& context = EnsureContext();
    // The context exists by now even if the value is empty, and an earlier value under the key
    // stays.
    if (!value.has_value()) return;
    context.Set(key, std::move(value));
}

void DataBindContext::BindChanged(const std::string& key) {
    for (IBindable* bindable : GetComponents<IBindable>()) {
        auto own = bindable->Key();
        // Writing "coins" binds components keyed "coins" and those with no key or an empty one,
        // but skips one keyed "gems".
        if (!own || own->empty() || *own == key) bindable->Bind(*_dataContext);
    }
}

std::vector<std::string> DataBindContext::GetAllKeys() {
    std::vector<std::string> keys;
    for (IBindable* bindable : GetComponents<IBindable>()) {
        if (auto key = bindable->Key()) keys.push_back(*key);
        if (auto more = bindable->Keys()) keys.insert(keys.end(), more->begin(), more->end());
    }
    return keys;
}

void DataBindContext::BindAll() {
    DataContext& context = EnsureContext();
    for (IBindable* bindable : GetComponents<IBindable>())
        bindable->Bind(context);
}

void DataBindContext::UpdateBindProperty() {
    for (BindProperty* property : GetComponents<BindProperty>())
        if (property->updateMethod == UpdateMethod::OnCallBind) property->UpdateBind();
}

void DataBindContext::BindTextLocalize() {
    DataContext& context = EnsureContext();
    for (BindText* text : GetComponents<BindText>())
        text->Localize(context);
}

} // namespace Quillon::UI
