#pragma once
// The base of every object on a map: machines, stores, vineyards, workers, managers, vehicles, products, the seaport.
// The map creates it from a template, calls Init once, ticks it every frame, and destroys it after Remove().
//
//     MainObject* store = map.Spawn(row.PrefabPath, map.GetPoints(row.PointIndex), {&map, row, true});
//     // = Instantiate under the map, placed at the point, Init (each kind documents its layout), AddMainObject
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/world/IObject.h"
#include "game/world/WaitimeToDo.h"

#include <boost/describe.hpp>

#include <any>
#include <functional>
#include <memory>
#include <vector>

class Map;

// The arguments of Init, in the order the object's kind lays down.
using InitData = std::vector<std::any>;

class MainObject : public Component, public virtual IObject {
public:
    // Set up
    // Called once, right after the object is made from its template and before the map first ticks it.
    virtual void Init(const InitData& data) = 0;

    // Every frame
    // The map's entry: the object's own logic, then its delayed actions.
    void UpdateTick(float deltaTime);
    // Runs the action once the delay has passed, in this object's tick. A delay of 0 or less never runs.
    void WaitToDo(float time, std::function<void()> action);
    size_t PendingWaits() const { return listWaitimeToDo.size(); }
    // False for a kind whose own logic is empty: the map then ticks it only while it has delayed actions.
    // A kind below one of those that gives itself logic says true again.
    virtual bool HasLogic() const { return true; }

    // Removal
    void Remove() override;
    bool IsRemoved() const { return _isRemoved; }

    glm::vec3 GetPosition() const override { return GetNode().Position(); }

    // Taps
    // Whether the object listens for taps while enabled. Decided when it is enabled.
    virtual bool Clickable() const { return _clickable; }
    virtual void SetClickable(bool clickable) { _clickable = clickable; }
    // The collider's node that a tap ray must hit; none never matches.
    Ref<Node> ClickTarget() const { return _clickTarget; }

    // Keeps a subscription until the object is destroyed.
    void AddDisposable(Subscription subscription) { disposables.push_back(std::move(subscription)); }

    // The argument at the index when it holds a T, else null.
    template <class T>
    static const T* Arg(const InitData& data, size_t index) {
        return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
    }

protected:
    virtual void UpdateLogic(float deltaTime) = 0;

    // Subclasses that extend a hook call the base's.
    void OnDestroyed() override;

    Ref<Node> _clickTarget;
    std::vector<Subscription> disposables;

private:
    void AdvanceWaits(float deltaTime);

    friend class Map;
    // Asks the map that ticks this object to walk it again: it has delayed actions, is removed or destroyed.
    void WakeInMap();

    bool _clickable = false;
    bool _isRemoved = false;
    // Set by the map that ticks this object; _ticked while it is in that map's walk.
    Ref<Map> _tickMap;
    bool _ticked = false;
    uint64_t _tickOrder = 0;
    // Shared, so that an action which empties the list cannot pull its own entry away while it runs.
    std::vector<std::shared_ptr<WaitimeToDo>> listWaitimeToDo;

public:
    BOOST_DESCRIBE_CLASS(MainObject, (Component), (), (), ())
};
