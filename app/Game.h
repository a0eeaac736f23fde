#pragma once
// The game without its window: the store, the scene with the engine's systems, and the start scene. The game program
// and the playtest driver start it the same way, so the driver plays the real thing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class Scene;
class Store;

class Game {
public:
    struct Setup {
        std::filesystem::path saveDir;
        std::filesystem::path assets;
    };
    // The store and the scene with the engine's systems, still empty. Null, with error in one line, when the save
    // folder cannot be used.
    static std::unique_ptr<Game> Open(const Setup& setup, std::string* error);
    // Builds the start scene, once; the sound device should be open by then.
    void Begin();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Scene& GetScene() { return *_scene; }
    Store& GetStore() { return *_store; }

    // What the scene holds when the game starts. By default the test scene template, or nothing when it is absent.
    using StartScene = std::function<void(Scene&)>;
    static void SetStartScene(StartScene build);
    static void DefaultStartScene(Scene& scene);

private:
    Game() = default;
    // Declared first so that it goes last: the scene's teardown may still write to it.
    std::unique_ptr<Store> _store;
    std::unique_ptr<Scene> _scene;
    bool _begun = false;
};
