#include "game/ui/main/MainGameView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"
#include "framework/core/AppSettings.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/FX_ViewView.h"
#include "game/ui/main/TopbarView.h"
#include "game/world/map/Map.h"

REGISTER_COMPONENT(MainGameView)

void MainGameView::InitUI() {
    BaseView::InitUI();
    // Pinches need a second finger; the installer starts the game with one. It stays on from here.
    Quillon::AppSettings::MultiTouch = true;
    _mainCamera = Ref<MainCamera>(MainCamera::Current());
    // The top bar and the reward overlay stay for the whole run, over whatever screen is on the Main layer.
    if (!TopbarView::Find(ViewLayerType::Top)) TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    FX_ViewController::Instance().InitUI();
    if (!touchHandler) return;
    touchHandler->InitTouchHandler([this](glm::vec2 previous, glm::vec2 current) { OnPan(previous, current); },
                                   [this](bool pressed) { OnTouch(pressed); },
                                   [this](glm::vec2 point) { OnClick(point); },
                                   [this](float previous, float current) { OnZoom(previous, current); });
}

// The rig may come after the screen (a test, a map still loading); look again until there is one.
MainCamera* MainGameView::MapCamera() {
    if (!_mainCamera) _mainCamera = Ref<MainCamera>(MainCamera::Current());
    return _mainCamera.Get();
}

bool MainGameView::IsBlockMoving() { return TutorialManager::Instance().IsBlockMoving(); }

void MainGameView::OnPan(glm::vec2 previous, glm::vec2 current) {
    if (previous == current || IsBlockMoving()) {
        moving = false;
        return;
    }
    moving = true;
    if (MainCamera* camera = MapCamera()) camera->UpdatePositionFromScreenPoint(current, previous);
}

void MainGameView::OnTouch(bool pressed) {
    if (pressed) return;
    if (moving && !IsBlockMoving())
        if (MainCamera* camera = MapCamera()) camera->AutoMove();
    moving = false;
}

Node* MainGameView::TapTarget(glm::vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const uint32_t mask = Layers::Everything & ~Layers::Mask(Layers::Wall);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, TapDistance, mask);
    return hit ? hit->node.Get() : nullptr;
}

void MainGameView::OnClick(glm::vec2 screenPoint) {
    Node* hit = TapTarget(screenPoint);
    if (!hit) return;
    MapInputEvent tap{Ref<Node>(hit)};
    Map::Events().HandleEvent(tap);
}

void MainGameView::OnZoom(float previousDistance, float currentDistance) {
    if (IsBlockMoving()) return;
    if (MainCamera* camera = MapCamera()) camera->CheckZoom(currentDistance - previousDistance);
}
