#pragma once
// Signs the player in to the platform's game services at start-up, without asking, and keeps the platform's player
// id in the save (GoogleId). Nothing depends on the result: the loading screen only waits for the attempt to end.
//
//     co_await GameServiceManager::Instance().DoSignIn(false);
#include "engine/scene/Routine.h"
#include "framework/core/Lifetime.h"
#include "game/platform/signin/IGameServiceProvider.h"
#include "game/platform/signin/IPlatformGameServices.h"

#include <functional>
#include <memory>
#include <string>

class GameServiceManager : public Quillon::Single<GameServiceManager> {
public:
    // Chooses the platform's provider and activates the platform's game services. Before DoSignIn.
    void Init();

    // One attempt, ended when the platform reports a status; there is no time-out. After a silent failure,
    // authenManually asks the player. callback(signed in) runs first, when given.
    Routine DoSignIn(bool authenManually, std::function<void(bool)> callback);
    Routine DoSignIn(bool authenManually) { return DoSignIn(authenManually, {}); }
    // The end of an interactive sign-in.
    void AndroidManuallyAuthenticate(SignInStatus status, const std::function<void(bool)>& callback);

    // The provider's answers; nothing, false or "" before Init.
    void SignIn(std::function<void(GameServiceSigninResult)> callback);
    void SignOut();
    bool IsLoggedIn() const;
    std::string GetUserId() const;

    // For runs without the platform; Init puts the platform's provider back.
    void UseProvider(std::unique_ptr<IGameServiceProvider> provider) { _provider = std::move(provider); }

private:
    friend class Quillon::Single<GameServiceManager>;
    GameServiceManager() = default;

    void RememberPlayer() const;

    std::unique_ptr<IGameServiceProvider> _provider;
};
