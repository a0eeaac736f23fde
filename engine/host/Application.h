#pragma once
// The game's life cycle as the platform reports it. Going to the background (a minimised window, a sleeping machine)
// raises focus lost, then pause; coming back raises unpause, then focus gained. Quitting is raised once, before the
// last store commit. Nothing is raised at start-up, and losing only the keyboard focus raises nothing.
#include "engine/base/Signal.h"

#include <csignal>

class Application {
public:
    static bool IsFocused() { return s_focused; }
    static bool IsPaused() { return s_paused; }
    static bool IsQuitting() { return s_quitRaised; }

    static inline Subject<bool> FocusChanged; // false when the game loses focus
    static inline Subject<bool> PauseChanged; // true when the game goes to the background
    static inline Subject<> Quitting;

    // Asks the frame loop to quit at its next frame. Safe to call from a signal handler.
    static void RequestQuit() { s_quitRequested = 1; }
    static bool QuitRequested() { return s_quitRequested != 0; }
    // Makes SIGINT and SIGTERM request a quit.
    static void CatchQuitSignals();

    // Back to the state at start-up, for a second game in the same process.
    static void Reset();

private:
    friend class FrameLoop;
    static void RaiseFocus(bool focused);
    static void RaisePause(bool paused);
    static void RaiseQuit();

    static inline bool s_focused = true;
    static inline bool s_paused = false;
    static inline bool s_quitRaised = false;
    static inline volatile std::sig_atomic_t s_quitRequested = 0;
};
