#pragma once
// What the rest of the world asks of a wheeled carrier, and of one whose driver dozes off.
#include "game/world/IObject.h"

class IVehicle : public virtual IObject {
public:
    // The manager character in charge of the vehicle, or null.
    virtual INPC* Manager() = 0;
    // Starts the drive along the route planned so far.
    virtual void Move() = 0;
};

class ISleepable {
public:
    virtual ~ISleepable() = default;

    virtual bool IsSleeping() const = 0;
    // The working time has run out and the vehicle stands at home, awake.
    virtual bool CanSleep() const = 0;
    virtual void Sleep() = 0;
    virtual void Wakeup() = 0;
};
