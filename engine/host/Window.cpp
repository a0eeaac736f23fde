/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the HostEvents the
 * frame loop takes. Poll and Wait pass raw events through Translate, which hands window, finger
 * and mouse events to helpers of their own. Positions leave here in drawable pixels, so UpdateSize
 * has to run after a size change before later pointer events are scaled. Present swaps the picture
 * and also paces the loop.
 */
#include "engine/host/Window.h"

#include "engine/base/Clipboard.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr double PacedFrameSeconds = 1.0 / 60;
// A signal cannot wake SDL's wait, so the background looks up this often.
constexpr int WaitMilliseconds = 250;

// A variable that is set but empty counts as unset.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

double Seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

// The default framebuffer stays single-sampled: the renderer draws into its own multisampled buffer and resolves it
// here, and only a single-sampled buffer can take that resolve or be read back.
void SetContextAttributes() {
    // SDL reads these when the window and context are created, so they have to be set before that;
    // the reset drops whatever an earlier window asked for.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

bool InitVideo(bool offscreen, std::string* error) {
    // Keeps SDL from turning SIGINT and SIGTERM into quit events of its own;
    // Application::CatchQuitSignals handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offscreen) {
        // Override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!HasEnv("SDL_VIDEODRIVER") && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
        *error = "no display";
        return false;
    }
    // Asked before the init below, after which the answer would be yes either way. Only the call
    // that starts the video takes the extra library load.
    const bool fresh = !SDL_WasInit(SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    // With nothing to show on, SDL quietly falls back to a hidden surface; a player would see nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool hidden = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // A hidden driver is accepted when SDL_VIDEODRIVER is set, since it was then chosen on
    // purpose.
    if (!offscreen && hidden && !HasEnv("SDL_VIDEODRIVER")) {
        // Undoes the init above by hand, because no Window exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        *error = "no display";
        return false;
    }
    // The graphics driver then stays loaded to the end of the process: one unloaded earlier leaves its memory
    // unaccounted for, which the sanitizers would report as the game's own leaks.
    SetContextAttributes();
    if (fresh) SDL_GL_LoadLibrary(nullptr);
    return true;
}

void InstallClipboard() {
    Clipboard::SetBackend([](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); },
                          [] {
                              char* text = SDL_GetClipboardText();
                              // SDL allocates the text and leaves it to the caller to free, so it
                              // is copied first.
                              std::string copy = text ? text : "";
                              SDL_free(text);
                              return copy;
                          });
}
} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    std::string ignored;
    // Lets the steps below write their reason without checking for null.
    if (!error) error = &ignored;
    if (!InitVideo(options.offscreen, error)) return nullptr;

    // Made only once the video is up, because the destructor quits it unconditionally; the early
    // returns below rely on that to clean up.
    auto window = std::unique_ptr<Window>(new Window());
    window->_offscreen = options.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    else
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        *error = std::string("no window (") + SDL_GetError() + ")";
        return nullptr; // the destructor lets the video go
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        *error = std::string("no OpenGL ES 3.0 (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    // Host::Open reads the size right after this, before a resize event could have set it.
    window->UpdateSize();
    window->_lastPresent = Seconds();
    // Off-screen there is no desktop to share a clipboard with, and the playtest keeps its own in memory.
    if (!options.offscreen) InstallClipboard();
    return window;
}

// Teardown runs against the order of opening: the context goes before its window, and the video
// last. A window that never got its context never installed the clipboard either, so it leaves the
// current backend alone.
Window::~Window() {
    if (_context && !_offscreen) Clipboard::SetBackend(nullptr, nullptr);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

void Window::Present() {
    SDL_GL_SwapWindow(_window);
    double elapsed = Seconds() - _lastPresent;
    // Holds the pace when the swap returns at once. The time since the last Present includes the
    // frame's work: after 6 ms, 10.67 ms remain of 16.67, cut to a delay of 10 ms.
    if (elapsed < PacedFrameSeconds) SDL_Delay(static_cast<Uint32>((PacedFrameSeconds - elapsed) * 1000));
    // Read again after the delay, so that the wait is not counted as part of the next frame.
    _lastPresent = Seconds();
}

void Window::UpdateSize() {
    int points = 0, ignored = 0;
    SDL_GetWindowSize(_window, &points, &ignored);
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    // Mouse positions come in window points while the game works in pixels: 1280 points across
    // 2560 pixels give a scale of 2. A width of zero falls back to 1 rather than dividing by it.
    _pointScale = points > 0 ? static_cast<float>(_width) / static_cast<float>(points) : 1.0f;
}

bool Window::Poll(HostEvent& event) {
    SDL_Event sdl;
    // Events that mean nothing to the game are dropped here, until one translates or the queue is
    // empty.
    while (SDL_PollEvent(&sdl))
        if (Translate(sdl, event)) return true;
    return false;
}

bool Window::Wait(HostEvent& event) {
    SDL_Event sdl;
    if (!SDL_WaitEventTimeout(&sdl, WaitMilliseconds)) return false;
    // If the event that ended the wait means nothing, the rest of the queue is tried without
    // blocking again. A false result returns control to FrameLoop::Step, which checks for a quit
    // request on its next call.
    return Translate(sdl, event) || Poll(event);
}

bool Window::Translate(const SDL_Event& event, HostEvent& out) {
    // The caller reuses one HostEvent, so leftovers such as the text of an earlier event have to
    // be cleared.
    out = HostEvent{};
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.kind = HostEvent::Kind::CloseRequested;
        return true;
    case SDL_APP_DIDENTERBACKGROUND:
        out.kind = HostEvent::Kind::Background;
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        out.kind = HostEvent::Kind::Foreground;
        return true;
    case SDL_WINDOWEVENT:
        return TranslateWindow(event, out);
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        // The text field reads erasing and ending as characters of the typed text; they repeat while held.
        if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            out.input.kind = InputEvent::Kind::Text;
            out.input.text = key == SDLK_BACKSPACE ? "\b" : "\n";
            return true;
        }
        // Holding the key goes back once, not once per repeat.
        if (event.key.repeat) return false;
        if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) return false;
        out.input.kind = InputEvent::Kind::Back;
        return true;
    }
    case SDL_TEXTINPUT:
        out.input.kind = InputEvent::Kind::Text;
        out.input.text = event.text.text;
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event, out);
    default:
        return TranslatePointer(event, out);
    }
}

bool Window::TranslateWindow(const SDL_Event& event, HostEvent& out) {
    switch (event.window.event) {
    // Some desktops only hide a minimised window, and show it again on restore; either way no one sees it.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        out.kind = HostEvent::Kind::Background;
        return true;
    // One restore may bring several of these. FrameLoop::Take ignores a foreground event unless it
    // is in the background, so the extra ones, and the one for first showing the window, raise
    // nothing.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        out.kind = HostEvent::Kind::Foreground;
        return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Measured afresh because the event's own size is in points; this also renews the scale
        // for mouse positions.
        UpdateSize();
        out.kind = HostEvent::Kind::Resized;
        out.width = _width;
        out.height = _height;
        return true;
    case SDL_WINDOWEVENT_CLOSE:
        out.kind = HostEvent::Kind::CloseRequested;
        return true;
    default:
        // Keyboard focus comes and goes with other windows; the game plays on.
        return false;
    }
}

bool Window::TranslatePointer(const SDL_Event& event, HostEvent& out) {
    InputEvent& input = out.input;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as fingers; SDL's mouse copies of them would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        input.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
        input.position = glm::vec2(event.button.x, event.button.y) * _pointScale;
        return true;
    case SDL_MOUSEMOTION:
        // Movement counts only while the left button is held, so hovering produces no events.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return false;
        input.kind = InputEvent::Kind::PointerMove;
        input.position = glm::vec2(event.motion.x, event.motion.y) * _pointScale;
        return true;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        input.kind = InputEvent::Kind::Wheel;
        // A flipped wheel reports the opposite sign, so it is negated: -1 becomes 1.
        input.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        input.position = glm::vec2(x, y) * _pointScale;
        return true;
    }
    default:
        return false;
    }
}

// Maps SDL's finger ids to small, steady pointer numbers, with -1 marking a free slot. Fingers 7
// and 9 take slots 0 and 1; when 7 lifts, slot 0 is free and finger 12 takes it, while 9 keeps
// slot 1. Slots are never erased, as that would renumber the fingers still down.
int Window::FingerSlot(int64_t finger, bool claim) {
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == finger) return static_cast<int>(i);
    if (!claim) return -1;
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == -1) {
            _fingers[i] = finger;
            return static_cast<int>(i);
        }
    _fingers.push_back(finger);
    return static_cast<int>(_fingers.size() - 1);
}

bool Window::TranslateFinger(const SDL_Event& event, HostEvent& out) {
    const auto& f = event.tfinger;
    // Only a press may claim a slot; a move or release of a finger that has none is dropped.
    int slot = FingerSlot(f.fingerId, event.type == SDL_FINGERDOWN);
    if (slot < 0) return false;
    InputEvent& input = out.input;
    input.pointer = slot;
    // Finger positions are fractions of the window, so they scale by the pixel size and not by
    // _pointScale: 0.5 across 1280 pixels is 640.
    input.position = {f.x * static_cast<float>(_width), f.y * static_cast<float>(_height)};
    if (event.type == SDL_FINGERDOWN)
        input.kind = InputEvent::Kind::PointerDown;
    else if (event.type == SDL_FINGERMOTION)
        input.kind = InputEvent::Kind::PointerMove;
    else {
        input.kind = InputEvent::Kind::PointerUp;
        // Freed only after the release event has taken its slot number, ready for the next press.
        _fingers[static_cast<size_t>(slot)] = -1;
    }
    return true;
}
