/*
 * Copies a model's properties into its row's context. Attach must supply the context and key
 * first; until then both bind calls do nothing. Properties are not watched, so a change shows only
 * after BindAll or BindProperty reads the getter again.
 */
#include "framework/ui/DataBinding/Model.h"

#include "framework/ui/DataBinding/DataBindContext.h"

namespace Quillon::UI {

void Model::Attach(std::shared_ptr<DataBindContext> context, std::shared_ptr<IObject> reference, std::string key) {
    _dataBindContext = std::move(context);
    _referenceObject = std::move(reference);
    _key = std::move(key);
}

// Uses the context unchecked, so callers test it first.
void Model::Write(const PropertyTable::Entry& entry) { _dataBindContext->Set(_key + "." + entry.name, entry.get()); }

void Model::BindAll() {
    if (!_dataBindContext) return;
    for (const PropertyTable::Entry& entry : _properties.Entries())
        Write(entry);
}

void Model::BindProperty(std::string_view propertyName) {
    if (!_dataBindContext) return;
    if (const PropertyTable::Entry* entry = _properties.Find(propertyName)) Write(*entry);
}

std::shared_ptr<Model> IModelUtilities::FindModelByGameObject(const ModelList& models, const IObject& object) {
    for (const auto& model : models) {
        const IObject* reference = model ? model->GetReferenceObject() : nullptr;
        // Null models and models without a reference object are passed over.
        if (reference && reference->CompareViewObject(&object)) return model;
    }
    return nullptr;
}

} // namespace Quillon::UI
