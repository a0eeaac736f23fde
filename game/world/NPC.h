#pragma once
// The base of the characters that walk the map: vineyard workers, builders and strollers.
#include "game/world/MoveableObject.h"

class NPC : public MoveableObject, public INPC {
public:
    void Init(const InitData& /*data*/) override {}

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }

private:
    int _level = 0;

public:
    BOOST_DESCRIBE_CLASS(NPC, (MoveableObject), (), (), ())
};

// Markers that templates may carry; they do nothing.
class IFactory1NPC : public Component {};
BOOST_DESCRIBE_STRUCT(IFactory1NPC, (Component), ())

class IProductionNPC : public Component {};
BOOST_DESCRIBE_STRUCT(IProductionNPC, (Component), ())
