#pragma once
// A world object that travels along waypoints at a steady speed, turns toward its heading, lines up with the last
// waypoint's facing at the end, and reports reaching the last waypoint and completing the move. It also carries the tap
// contract of clickable objects: it listens on the map's bus while enabled and matches a tap against its collider.
//
//     wagon.Move(map.GetPath(12), [this] { OnArrived(); });   // OnArrived may start the next Move at once
#include "game/common/GameEvents.h"
#include "game/world/MainObject.h"

#include <glm/glm.hpp>

#include <boost/describe.hpp>

#include <functional>
#include <utility>
#include <vector>

// Waypoints in travel order: nodes whose world pose is read when the move starts. A node tagged "Back" is approached
// in reverse.
using Waypoints = std::vector<Ref<Node>>;

class MoveableObject : public MainObject {
public:
    // Moving
    // Replaces any move in progress; the path needs at least one waypoint. The callbacks of a replaced move never run.
    virtual void Move(const Waypoints& path, std::function<void()> onComplete = {},
                      std::function<void()> onReachDestination = {});
    // Ends the travel where the object stands. An object already lining up at the end still completes.
    virtual void Stop(bool cancelOnComplete);
    // One frame of movement; the map also calls it to push a blocked vehicle one step.
    void UpdatePosition(float deltaTime);
    // Places the object at a fraction (0 to 1) of its current path's length, measured from the first waypoint.
    void JumpTo(float percentPath);

    bool IsMoving() const { return !_pathWillMove.empty(); }
    // The waypoints are used up and the object is turning to the last one's facing.
    bool IsAligning() const { return waitToComplete; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float DistanceToNextWaypoint() const { return _distance; }
    size_t WaypointsAhead() const { return _pathWillMove.size(); }

    // Taps
    // False while the tutorial blocks interaction.
    virtual bool CanClick();
    virtual void OnClick(const MapInputEvent& /*evt*/) {}
    // The bus handler: OnClick when the tap hit this object's collider and a click is allowed.
    void ClickOn(const MapInputEvent& evt);

protected:
    void UpdateLogic(float deltaTime) override { UpdatePosition(deltaTime); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Position and facing sign (+1, or -1 toward a "Back" waypoint) of each waypoint still ahead.
    std::vector<std::pair<glm::vec3, int>> _pathWillMove;
    // The whole path of the current move, for JumpTo.
    std::vector<std::pair<glm::vec3, int>> _pathWillMoveDefault;
    Ref<Node> _targetPoint;
    std::function<void()> _onComplete;
    // Cleared after it runs.
    std::function<void()> _onReachDestination;
    // World units per second; vehicles set it to their stat speed times _speedRate.
    float _speed = 5;
    float _speedRate = 1;
    float _distance = 0;
    float _speedRotateRate = 0.5f;
    bool _useRotation = true;
    bool waitToComplete = false;
    // Seconds left before the final alignment is cut short.
    float waitTimeToComplete = 2;

private:
    void CompleteMove();
    void Align(float deltaTime);
    void Travel(float deltaTime);

    bool _listening = false;

public:
    BOOST_DESCRIBE_CLASS(MoveableObject, (MainObject), (), (_speed, _speedRate, _speedRotateRate, _useRotation), ())
};
