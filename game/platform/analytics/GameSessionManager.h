#pragma once
// Counts the play sessions of this installation, measures each in real time while the game is not paused, reports
// its length whenever the game is paused or quits, and sends the daily user status at the first start of each local
// day. A resume after more than 30 minutes away begins a new session; a process start always does.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/platform/PlatformObject.h"

#include <cstdint>

class GameSessionManager : public Quillon::Single<GameSessionManager> {
public:
    static constexpr float MAX_SESSION_INACTIVE_TIME_IN_MINUTES = 30.0f;

    // The first session, and the daily user status when it is due. Once, by the loading screen.
    void Init();
    // The session counter (saved at once) goes up and the duration starts again from 0.
    void NewSession();
    void PauseGame() { LogSessionResult(); }
    // A new session after a long absence; otherwise the same one goes on.
    void ResumeGame();
    // The duration so far, in whole seconds, sent at once. It is not reset: each pause reports the growing total.
    void LogSessionResult();

    float CurrentSessionDuration() const { return _currentSessionDuration; }
    bool IsPaused() const { return _isPause; }

private:
    friend class Quillon::Single<GameSessionManager>;
    GameSessionManager();
    ~GameSessionManager();

    void Update();
    void OnPause(bool paused);

    bool _isPause = false;
    float _currentSessionDuration = 0;
    // Local ticks of the last unpaused frame.
    int64_t _lastTimeInGame = 0;
    Subscription _pause;
    Subscription _quit;
    Ref<PlatformObject> _object;
};
