#pragma once
// The enumerations that several tables share. Sheets store them as their numbers.
#include <boost/describe.hpp>

// The stages a bunch of grapes goes through, from the vine to the crate.
enum class ProductType {
    Product_0 = 0, // growing on the vine
    Product_1 = 1, // picked grapes
    Product_2 = 2, // washed and sorted
    Product_3 = 3, // raw juice
    Product_4 = 4, // blended juice
    Product_5 = 5, // pasteurised juice
    Product_Packed = 6,
};
BOOST_DESCRIBE_ENUM(ProductType, Product_0, Product_1, Product_2, Product_3, Product_4, Product_5, Product_Packed)

enum class ObjectInProductionType { Vineyard = 0, Storage = 1, NPC = 2, Vehicle = 3, Machine = 4 };
BOOST_DESCRIBE_ENUM(ObjectInProductionType, Vineyard, Storage, NPC, Vehicle, Machine)

// Of trees, manager cards and port-order cards.
enum class Rarity { Rare = 0, Epic = 1, Legend = 2 };
BOOST_DESCRIBE_ENUM(Rarity, Rare, Epic, Legend)

// What a buff multiplies.
enum class AttributeType {
    None = 0,
    Speed = 1,
    InCome = 2,
    Capacity = 3,
    Automation = 4,
    Quantity = 5,
    StorageCapacity = 6,
    RecurringOrder = 7,
    OrderMaxQuantity = 8,
    OrderValue = 9,
    OrderFrequency = 10,
    LogValue = 11,
    FlashSalePlus = 12,
    ClientMagnet = 13,
    BizMiner = 14,
    MktExpert = 15,
    CashMaker = 16,
};
BOOST_DESCRIBE_ENUM(AttributeType, None, Speed, InCome, Capacity, Automation, Quantity, StorageCapacity, RecurringOrder,
                    OrderMaxQuantity, OrderValue, OrderFrequency, LogValue, FlashSalePlus, ClientMagnet, BizMiner,
                    MktExpert, CashMaker)

// The effect a manager card brings, named in the manager table by its text.
enum class BuffEffect {
    None = 0,
    MachineManager = 1,
    StorageManager = 2,
    VehicleManager = 3,
    FlashSalePlus = 4,
    ClientMagnet = 5,
    BizMiner = 6,
    MktExpert = 7,
    CashMaker = 8,
};
BOOST_DESCRIBE_ENUM(BuffEffect, None, MachineManager, StorageManager, VehicleManager, FlashSalePlus, ClientMagnet,
                    BizMiner, MktExpert, CashMaker)

// The part of the chain a manager takes charge of.
enum class AreaInCharge {
    SortAndClean = 0,
    Crusher = 1,
    Blender = 2,
    Pasteurizer = 3,
    Storage = 4,
    Vehicle = 5,
    Sale = 6,
    Workshop = 7,
    Village = 8,
    Legendary = 9,
};
BOOST_DESCRIBE_ENUM(AreaInCharge, SortAndClean, Crusher, Blender, Pasteurizer, Storage, Vehicle, Sale, Workshop,
                    Village, Legendary)
