#pragma once
// The map camera. It sits on the rig, the parent of the main orthographic camera, and the rig stands on the ground
// point the camera looks at. A drag moves the rig at once, the release lets it glide on, the pinch and the wheel
// change the camera's size between MinSize and MaxSize, and a focus tweens the rig (and the size) onto a world
// object and back. The rig never leaves the area closed by the colliders on the layer "Wall": a move that meets one
// stops just in front of it and slides the rest of its way along it.
//
// The main screen's touch surface feeds the drag, release and pinch; the navigation manager focuses; a new map
// sends the rig back to its start.
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <glm/glm.hpp>

#include <boost/describe.hpp>

#include <cstdint>
#include <memory>

class Camera;

class MainCamera : public Component {
public:
    // The MainCamera on the parent of the scene's main camera; null when there is none.
    static MainCamera* Current();

    // Gestures
    // One drag step from screen point pre to current (pixels from the top left).
    void UpdatePositionFromScreenPoint(glm::vec2 current, glm::vec2 pre);
    // After the finger is lifted: the rig glides on 15 times the last drag step, easing in.
    void AutoMove();
    // Pinch by d, the change of the distance between two fingers in pixels (positive when they spread).
    void CheckZoom(float d);

    // Focus
    // Tweens onto the target over 0.5 s; hasZoom zooms in to sizeZoomToFocus, else the size goes to the one saved
    // before the focus. saveSizeBeforeFocus remembers the size in force now first.
    void Focus(Node& target, bool hasZoom, bool saveSizeBeforeFocus);
    // Onto the target at once; the size and a glide are left alone.
    void ForceFocus(Node& target);
    // Back to the size saved before the focus, at the default height.
    void UnFocus();
    // Fully zoomed out.
    void ForceResetCamera();
    // Tweens the size to orthoSize and the rig to its default height over 0.3 s.
    void ZoomOut(float orthoSize);
    // At once to the start point, fully zoomed out: for a newly loaded map.
    void BackCameraToInitPoint();

    // Full screens stop all drawing of the world while they cover it; true brings back the culling mask that the
    // most recently created map camera found. Nothing happens without a main camera.
    static void Rendering(bool value);

    float GetMaxSize() const { return MaxSize; }
    bool IsGliding() const { return _autoMove; }
    bool IsFocusing() const { return _sequenceFocus && _sequenceFocus->IsActive(); }
    float Size() const;
    // The point the rig moves to when focusing on the target.
    glm::vec3 FocusPoint(const Node& target) const;

    // Whether a move from prePoint to point along forward meets a wall. colliderPoint is then just in front of it;
    // with needTargetPoint, targetPoint is where the rest of the move slides along the wall, and when nothing is
    // found behind the wall to slide on, the move is cancelled: both points are prePoint.
    static bool CheckLimitMap(glm::vec3 point, glm::vec3 prePoint, glm::vec3 forward, glm::vec3& colliderPoint,
                              glm::vec3& targetPoint, bool needTargetPoint);

    // Template
    float MaxSize = 50;
    float MinSize = 15;
    float sizeZoomToFocus = 30;
    // Where the rig stands from a focused object.
    glm::vec3 offsetFocus{0};

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnLateUpdate(float dt) override;
    void OnDestroyed() override;

private:
    Camera* MainCam() const;
    void SetSize(float size);
    void KillFocus();
    void StopGlide();
    void Glide(float dt);
    void WheelZoom();

    glm::vec3 _destinationPoint{0};
    glm::vec3 _dir{0};
    bool _autoMove = false;
    float _d = 0;
    float _preSizeBeforeFocus = 15;
    float _defaultY = 0;
    std::shared_ptr<Sequence> _sequenceFocus;
    glm::vec3 _initPoint{0};
    static inline uint32_t _cullingMaskDefault = 0xFFFFFFFFu;

public:
    BOOST_DESCRIBE_CLASS(MainCamera, (Component), (MaxSize, MinSize, sizeZoomToFocus, offsetFocus), (), ())
};
