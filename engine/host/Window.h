#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context synchronised to the display (the renderer multisamples in
// its own buffer). Offscreen, the same context draws into a hidden surface, for screenshots without a display. The
// window is also the event source of the frame loop and the clipboard's backend.
#include "engine/host/HostEvent.h"

#include <memory>
#include <string>
#include <vector>

struct WindowOptions {
    std::string title = "Sunpress";
    int width = 1280;
    int height = 800;
    bool fullscreen = false;
    bool offscreen = false;
};

struct SDL_Window;
union SDL_Event;

class Window final : public EventSource {
public:
    // Null, with error saying why in a few words ("no display", "no OpenGL ES 3.0 (...)"), when none can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels, which a high-density display makes larger than the window.
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Offscreen() const { return _offscreen; }

    void MakeCurrent();
    // Shows the frame drawn, and holds the loop to 60 frames a second at most, also where the swap does not wait for
    // the display.
    void Present();

    bool Poll(HostEvent& event) override;
    bool Wait(HostEvent& event) override;

private:
    Window() = default;
    bool Translate(const SDL_Event& event, HostEvent& out);
    bool TranslatePointer(const SDL_Event& event, HostEvent& out);
    bool TranslateFinger(const SDL_Event& event, HostEvent& out);
    bool TranslateWindow(const SDL_Event& event, HostEvent& out);
    void UpdateSize();
    int FingerSlot(int64_t finger, bool claim);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    float _pointScale = 1; // drawable pixels per window point
    bool _offscreen = false;
    double _lastPresent = 0;
    std::vector<int64_t> _fingers; // SDL's finger ids by pointer slot; -1 for a free slot
};
