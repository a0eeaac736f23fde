#include "app/Game.h"

#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Store.h"
#include "engine/host/DriverHooks.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "framework/core/SystemInstall.h"
#include "framework/ui/Action/Action.h"
#include "game/platform/InstallPlatform.h"
#include "game/platform/ads/AdsManager.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/common/RewardedAdsButton.h"
#include "game/world/map/Map.h"
#include "game/world/map/MapWorldPort.h"

namespace {
Game::StartScene& StartSceneHook() {
    static Game::StartScene hook = Game::DefaultStartScene;
    return hook;
}
} // namespace

void Game::SetStartScene(StartScene build) { StartSceneHook() = build ? std::move(build) : DefaultStartScene; }

void Game::DefaultStartScene(Scene& scene) {
    // The game's own scene; the engine's test valley stands in where it is missing, and without either a bare
    // camera fills the window with its sky.
    if (Assets::Find("Scenes/Main", {".xml"})) {
        Instantiate("Scenes/Main");
        return;
    }
    if (Assets::Find("Scenes/TestScene", {".xml"})) {
        Instantiate("Scenes/TestScene");
        return;
    }
    scene.CreateNode("Main Camera").AddComponent<Camera>();
}

std::unique_ptr<Game> Game::Open(const Setup& setup, std::string* error) {
    Assets::SetRoot(setup.assets);
    auto store = Store::Open(setup.saveDir, error);
    if (!store) return nullptr;
    auto game = std::unique_ptr<Game>(new Game());
    game->_store = std::move(store);
    game->_scene = std::make_unique<Scene>();
    Scene& scene = *game->_scene;
    scene.SetCommit([store = game->_store.get()] { store->Commit(); });
    UISystem::Install(scene);
    AnimationSystems::Install(scene);
    // The framework's services come up first, before anything of the start scene can ask for them.
    Quillon::SystemInstall::Boot(scene, *game->_store);
    // The flow graph's scripts run from here on: making the interpreter installs it.
    Quillon::UI::Action::Action::Instance();
    InstallPlatform(scene);
    MapWorldPort::Install();
    GameScreenPort::Install();
    DriverHooks::Objects = [] {
        const Map* map = Map::Instance();
        return map ? map->TappableObjects() : std::vector<TappableObject>{};
    };
    RewardedAdsButton::SetAvailability([] { return AdsManager::Instance().IsRewardedAdsAvailable(); });
    return game;
}

void Game::Begin() {
    if (_begun) return;
    _begun = true;
    StartSceneHook()(*_scene);
}

Game::~Game() = default;
