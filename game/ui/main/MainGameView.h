#pragma once
// The screen over the valley while the game is played. Behind everything it shows lies a full-screen touch surface
// that turns the player's fingers into the map's input: a drag pans the camera and lets it glide on when the finger
// is lifted, two fingers zoom, and a tap is cast as a ray into the world and posted on the map's bus as a
// MapInputEvent, for the tapped object to answer. While the tutorial holds the camera still, pans, glides and zooms
// are dropped; taps still pass.
//
// The surface draws on its own canvas under the world markers, and the markers under the rest of the screen, so a
// marker's button takes its tap before the map does, and the screen's own buttons before either.
#include "engine/scene/Node.h"
#include "game/ui/common/BaseView.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/input/TouchHandler.h"

#include <glm/vec2.hpp>

class MainGameController : public Quillon::UI::Controller {};

class MainGameView : public GameScreen<MainGameView, MainGameController> {
public:
    // How far a tap's ray reaches into the world.
    static constexpr float TapDistance = 1000;

    void InitUI() override;

    // The touch surface's callbacks.
    void OnPan(glm::vec2 previous, glm::vec2 current);
    void OnTouch(bool pressed);
    void OnClick(glm::vec2 screenPoint);
    void OnZoom(float previousDistance, float currentDistance);

    // The world object a tap at the screen point lands on, passing through the walls; null over empty ground.
    static Node* TapTarget(glm::vec2 screenPoint);

    bool IsMoving() const { return moving; }

    // Template
    Ref<TouchHandler> touchHandler;

private:
    MainCamera* MapCamera();
    static bool IsBlockMoving();

    Ref<MainCamera> _mainCamera;
    // The current touch is dragging the camera.
    bool moving = false;

public:
    BOOST_DESCRIBE_CLASS(MainGameView, (BaseView), (touchHandler), (), ())
};
