#pragma once
// The events of the game's bus: a world object bought, built, upgraded or collected; a tap on the map; the coin
// balance of the current map changed.
#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "game/common/EventManager.h"

#include <boost/describe.hpp>

#include <any>
#include <string>
#include <utility>

namespace Quillon {
struct UserMapData;
}

class MapEvent : public IEvent {
public:
    enum class MapEventType {
        BuyNpcVineyard = 0,
        UpgradeNpcVineyard = 1,
        BuyVineyard = 2,
        BuyVehicle = 3,
        UpgradeVehicle = 4,
        UpgradeMachine = 5,
        BuildMachine = 6,
        UpgradeEvolveMachine = 7,
        EvolveMachine = 8,
        ChangeKindVineyard = 9,
        CollectNpcVineyard = 10,
    };
    BOOST_DESCRIBE_NESTED_ENUM(MapEventType, BuyNpcVineyard, UpgradeNpcVineyard, BuyVineyard, BuyVehicle,
                               UpgradeVehicle, UpgradeMachine, BuildMachine, UpgradeEvolveMachine, EvolveMachine,
                               ChangeKindVineyard, CollectNpcVineyard)

    MapEvent(MapEventType type, std::string id) : MapEventName(type), Id(std::move(id)) {}
    MapEvent(MapEventType type, const char* id) : MapEvent(type, std::string(id)) {}
    MapEvent(MapEventType type, std::any payload) : MapEventName(type), Dat(std::move(payload)) {}

    void Reset() override {}

    MapEventType MapEventName;
    // The world object or table row concerned.
    std::string Id;
    std::any Dat;
};

// A tap whose ray hit a world object. Each clickable object reacts only when the hit transform is its own node.
class MapInputEvent : public IEvent {
public:
    explicit MapInputEvent(Ref<Node> clickedTransform) : ClickedTransform(std::move(clickedTransform)) {}

    void Reset() override {}

    Ref<Node> ClickedTransform;
};

class UserDataEvent : public IEvent {
public:
    explicit UserDataEvent(const Quillon::UserMapData* userMapData) : UserMapData(userMapData) {}

    void Reset() override {}

    // The current map's saved coin record, valid while the event is handled.
    const Quillon::UserMapData* UserMapData;
};
