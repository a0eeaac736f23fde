#pragma once
// What every world object offers to be found and taken off the map, and the two marker interfaces of characters and
// machines.
#include <glm/vec3.hpp>

class IObject {
public:
    virtual ~IObject() = default;

    virtual glm::vec3 GetPosition() const = 0;
    // Flags the object; the map takes it off when its frame walk next reaches it.
    virtual void Remove() = 0;
};

class INPC : public virtual IObject {};

class IMachine : public virtual IObject {};
