#pragma once
// Signs in through the platform's game services, silently.
#include "game/platform/signin/IGameServiceProvider.h"

class PlatformGameService final : public IGameServiceProvider {
public:
    // Success only for the platform's success; an internal error or a cancel is a failure.
    void SignIn(std::function<void(GameServiceSigninResult)> callback) override;
    // The platform offers no sign-out: a call is a mistake and throws std::logic_error.
    void SignOut() override;
    bool IsLoggedIn() const override;
    std::string GetUserId() const override;
    std::string GetMyName() const override { return "PlatformGameService"; }
};
