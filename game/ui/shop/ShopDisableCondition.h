#pragma once
// Whether a pack or an item of the shop is left out. A condition is a component the asset places and points to, so
// that an offer can be taken off the shelf without a change of code.
//
//     <Node name="Hidden"> <ShopAlwaysDisable/> </Node>
//     <ShopPack _disableCondition="Hidden" .../>
#include "engine/scene/ComponentRegistry.h"

class ShopDisableCondition : public Component {
public:
    virtual bool IsDisable() const = 0;
};
BOOST_DESCRIBE_STRUCT(ShopDisableCondition, (Component), ())

class ShopAlwaysDisable final : public ShopDisableCondition {
public:
    bool IsDisable() const override { return true; }
};
BOOST_DESCRIBE_STRUCT(ShopAlwaysDisable, (ShopDisableCondition), ())
