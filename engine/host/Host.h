#pragma once
// The game program's host: a window, the frame loop on it, and the drawing after each frame. It runs the scene until
// the window is closed or a quit is requested (Application::CatchQuitSignals makes SIGINT and SIGTERM request one).
#include "engine/host/FrameLoop.h"
#include "engine/host/Window.h"

#include <memory>
#include <string>

class Scene;

class Host {
public:
    // Null, with error saying why in a few words, when there is no display or it cannot draw.
    static std::unique_ptr<Host> Open(const WindowOptions& options, std::string* error);
    ~Host();

    Window& GetWindow() { return *_window; }
    // Opens the sound device, closed again with the host. Without one the game plays on silently.
    void StartAudio();
    // Until quit: the last frame raises Quitting and commits the store after its handlers.
    void Run(Scene& scene);

    // One picture of the scene and the interface over it, into the current framebuffer. The playtest driver's
    // screenshots draw with it too.
    static void Draw(Scene& scene, int width, int height);
    // Starts the renderer on the current context; false, with the renderer's reason in error, when it cannot draw.
    static bool StartRenderer(std::string* error);

private:
    Host() = default;
    std::unique_ptr<Window> _window;
    bool _audio = false;
};
