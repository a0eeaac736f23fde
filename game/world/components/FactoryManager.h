#pragma once
// The first factory's two levels, kept for the day the factory is built; nothing asks for them yet.
#include "framework/core/Lifetime.h"

class FactoryManager : public Quillon::Single<FactoryManager> {
public:
    void CreateFactory1_Level1() {}
    void CreateFactory1_Level2() {}

private:
    friend class Quillon::Single<FactoryManager>;
    FactoryManager() = default;
};
