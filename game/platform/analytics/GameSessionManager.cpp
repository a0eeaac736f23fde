/*
 * Runs a session clock from a per-frame hook, and turns the pause, resume and quit signals into
 * reports or a new session. Each unpaused frame adds to the duration and stamps the local time. A
 * resume measures the absence from that stamp.
 */
#include "game/platform/analytics/GameSessionManager.h"

#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "game/model/UserData.h"
#include "game/platform/analytics/AttributionManager.h"

#include <cmath>
#include <limits>

using Quillon::UserData;

GameSessionManager::GameSessionManager() {
    _object = PlatformObject::Create("GameSessionManager");
    _object->Update = [this](float) { Update(); };
    _pause = Application::PauseChanged.Subscribe([this](bool paused) { OnPause(paused); });
    _quit = Application::Quitting.Subscribe([this] { LogSessionResult(); });
}

GameSessionManager::~GameSessionManager() {
    // The hook captures this, so it must not outlast the manager.
    if (_object) _object->ClearHooks();
}

void GameSessionManager::Init() {
    NewSession();
    const int64_t now = Time::NowLocalTicks();
    // The stored value is a local midnight: a start at 15:00 reports and stores the coming one,
    // and a start at 18:00 returns here.
    if (UserData::NextTimeSendLogDailyInTick.Value() >= now) return;
    UserData::NextTimeSendLogDailyInTick.SetAndRaise(ticks::NextMidnight(now));
    AttributionManager::LogDailyUserStatus();
}

void GameSessionManager::NewSession() {
    UserData::GameSessionCounter.SetAndRaise(UserData::GameSessionCounter.Value() + 1);
    _currentSessionDuration = 0;
}

void GameSessionManager::Update() {
    // A paused frame must not move the stamp, or ResumeGame would measure no absence.
    if (_isPause) return;
    _currentSessionDuration += Time::UnscaledDeltaTime();
    _lastTimeInGame = Time::NowLocalTicks();
}

void GameSessionManager::OnPause(bool paused) {
    _isPause = paused;
    if (paused)
        LogSessionResult();
    else
        ResumeGame();
}

void GameSessionManager::ResumeGame() {
    // Whole seconds, the rest dropped: 1,800.9 s away is still the same session.
    const int64_t away = (Time::NowLocalTicks() - _lastTimeInGame) / ticks::PerSecond;
    // 30 minutes are 1,800 s. The comparison is strict: 1,800 keeps the session, 1,801 begins
    // another.
    const auto limit = static_cast<int64_t>(MAX_SESSION_INACTIVE_TIME_IN_MINUTES * 60);
    if (limit < away) NewSession();
}

void GameSessionManager::LogSessionResult() {
    // To the nearest second, halves to the even one: 2.5 s is 2, 3.5 s is 4.
    const double seconds = std::nearbyint(static_cast<double>(_currentSessionDuration));
    // Converting a double beyond the range of int is undefined, so the largest int stands in.
    const int whole =
        seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
    AttributionManager::LogSessionResult(whole);
}
