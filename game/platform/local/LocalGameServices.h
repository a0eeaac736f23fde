#pragma once
// The platform game services that run on the device alone. Each sign-in reports exactly one status, in a later
// frame: failure unless a test or the driver says otherwise.
#include "framework/core/Lifetime.h"
#include "game/platform/local/PendingAnswers.h"
#include "game/platform/signin/IPlatformGameServices.h"

class LocalGameServices : public IPlatformGameServices, public Quillon::Single<LocalGameServices> {
public:
    static constexpr const char* LocalPlayerId = "local-player";

    // Scripting: the status of the next silent and interactive sign-ins.
    void SetSilentStatus(SignInStatus status) { _silent = status; }
    void SetManualStatus(SignInStatus status) { _manual = status; }
    bool Active() const { return _active; }
    bool DebugLogOn() const { return _debugLog; }

    void Activate() override { _active = true; }
    void SetDebugLog(bool enabled) override { _debugLog = enabled; }
    void Authenticate(std::function<void(SignInStatus)> done) override { Answer(_silent, std::move(done)); }
    void ManuallyAuthenticate(std::function<void(SignInStatus)> done) override { Answer(_manual, std::move(done)); }
    bool IsAuthenticated() const override { return _authenticated; }
    std::string PlayerId() const override { return _authenticated ? LocalPlayerId : ""; }

private:
    friend class Quillon::Single<LocalGameServices>;
    LocalGameServices() = default;

    void Answer(SignInStatus status, std::function<void(SignInStatus)> done) {
        _answers.Post([this, status, done = std::move(done)] {
            _authenticated = status == SignInStatus::Success;
            if (done) done(status);
        });
    }

    SignInStatus _silent = SignInStatus::Canceled;
    SignInStatus _manual = SignInStatus::Canceled;
    bool _active = false;
    bool _debugLog = true;
    bool _authenticated = false;
    PendingAnswers _answers;
};
