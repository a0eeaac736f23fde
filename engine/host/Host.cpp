/*
 * Brings up the window and its context first, then the renderer on that context, and runs the
 * frame loop with the window as its event source. After a foreground frame the loop calls back to
 * draw the scene with the interface over it and present the picture.
 */
#include "engine/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"

std::unique_ptr<Host> Host::Open(const WindowOptions& options, std::string* error) {
    auto window = Window::Open(options, error);
    if (!window) return nullptr;
    // On failure the local window is destroyed on return, which also lets its context and SDL's
    // video go.
    if (!StartRenderer(error)) return nullptr;
    auto host = std::unique_ptr<Host>(new Host());
    host->_window = std::move(window);
    Screen::SetSize(host->_window->Width(), host->_window->Height());
    return host;
}

// This body runs before the members are destroyed, so the renderer shuts down while the window's
// context still exists.
Host::~Host() {
    if (_audio) Audio::Shutdown();
    Renderer::Shutdown();
}

void Host::StartAudio() {
    if (_audio) return;
    _audio = true;
    Audio::Init(); // without a device the game plays on silently
}

bool Host::StartRenderer(std::string* error) {
    // The renderer logs why it cannot draw; here that becomes the one line the player reads.
    std::string reason;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && reason.empty()) reason = line;
    });
    const bool ready = Renderer::Init();
    // The sink refers to the local reason, so it must be gone before this function returns.
    Log::SetSink(nullptr);
    if (ready) return true;
    if (error) *error = "cannot draw (" + (reason.empty() ? std::string("no reason given") : reason) + ")";
    return false;
}

void Host::Run(Scene& scene) {
    auto hush = Application::PauseChanged.Subscribe([](bool paused) { Audio::Pause(paused); });
    FrameLoop loop(scene, *_window);
    loop.SetDraw([&] {
        Draw(scene, _window->Width(), _window->Height());
        _window->Present();
    });
    loop.Run();
}

void Host::Draw(Scene& scene, int width, int height) {
    static DrawList2D overlay; // kept to reuse its memory
    UISystem::Draw(overlay, scene);
    Renderer::Render(scene, overlay, width, height);
}
