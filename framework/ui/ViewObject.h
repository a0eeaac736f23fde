#pragma once
// A scene object as scripts, models and tutorial flows hold it, compared by the object it wraps.
#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace Quillon::UI {

class IObject {
public:
    virtual ~IObject() = default;
    virtual Node* GetObject() const = 0;
    virtual bool CompareViewObject(const IObject* other) const = 0;
};

class ViewObject final : public IObject {
public:
    ViewObject() = default;
    explicit ViewObject(Node* object) : Object(object) {}

    Node* GetObject() const override { return Object.Get(); }
    // True only for another wrapper of the same scene object.
    bool CompareViewObject(const IObject* other) const override {
        auto* wrapper = dynamic_cast<const ViewObject*>(other);
        return wrapper && wrapper->Object.Raw() == Object.Raw() && Object.Raw();
    }

    Ref<Node> Object;
};

} // namespace Quillon::UI
