#pragma once
// A data object whose properties a generated row shows: each property is written into the row's context under the
// model's key, a full stop and the property's name ("order.Name").
#include "framework/ui/DataBinding/PropertyTable.h"
#include "framework/ui/ViewObject.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::UI {

class DataBindContext;

class Model {
public:
    virtual ~Model() = default;

    const IObject* GetReferenceObject() const { return _referenceObject.get(); }
    const std::string& GetKey() const { return _key; }
    // Every property into the context; nothing without one.
    void BindAll();
    void BindProperty(std::string_view propertyName);

    PropertyTable& Properties() { return _properties; }
    const PropertyTable& Properties() const { return _properties; }

    // Set by the list or model binding that built the row.
    void Attach(std::shared_ptr<DataBindContext> context, std::shared_ptr<IObject> reference, std::string key);
    DataBindContext* GetDataBindContext() const { return _dataBindContext.get(); }

private:
    void Write(const PropertyTable::Entry& entry);

    PropertyTable _properties;
    std::shared_ptr<DataBindContext> _dataBindContext;
    std::shared_ptr<IObject> _referenceObject;
    std::string _key;
};

using IModel = Model;
using ModelList = std::vector<std::shared_ptr<Model>>;

class IModelUtilities {
public:
    // The first model whose row is that object; null when none.
    static std::shared_ptr<Model> FindModelByGameObject(const ModelList& models, const IObject& object);
};

} // namespace Quillon::UI
