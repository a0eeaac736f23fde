/*
 * The raises act only on a change: each compares with its stored flag, so reporting the same state
 * twice notifies once, while the signal handler merely sets a flag that the frame loop polls.
 */
#include "engine/host/Application.h"

#include <csignal>

namespace {
void OnQuitSignal(int) { Application::RequestQuit(); }
} // namespace

void Application::CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Application::Reset() {
    s_focused = true;
    s_paused = false;
    s_quitRaised = false;
    s_quitRequested = 0;
}

void Application::RaiseFocus(bool focused) {
    if (s_focused == focused) return;
    // Stored before notifying, so a handler that asks IsFocused sees the new state.
    s_focused = focused;
    FocusChanged.Notify(focused);
}

void Application::RaisePause(bool paused) {
    if (s_paused == paused) return;
    s_paused = paused;
    PauseChanged.Notify(paused);
}

void Application::RaiseQuit() {
    if (s_quitRaised) return;
    s_quitRaised = true;
    Quitting.Notify();
}
