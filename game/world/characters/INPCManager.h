#pragma once
// A manager character, as machines, stores and vehicles hold it.
#include "game/world/IObject.h"

class INPCManager : public INPC {
public:
    virtual bool IsMax() const = 0;
};
