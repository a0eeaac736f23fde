#pragma once
// A store: an ordered list of sub-stores.
#include "engine/base/Object.h"
#include "game/world/IObject.h"

#include <memory>
#include <vector>

class ISubStorage;

class IStorage : public virtual IObject {
public:
    // In their fixed order, index 0 first.
    virtual const std::vector<Ref<ISubStorage>>& GetSubStores() const = 0;

    virtual const std::shared_ptr<Lifeline>& Life() const = 0;
};
