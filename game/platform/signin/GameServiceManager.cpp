/*
 * Runs a sign-in attempt as a routine: the provider's silent sign-in first, then, if asked for,
 * the platform's interactive one. Both paths end in one wrapped callback that reports the result
 * and sets the flag the routine waits on. A success also writes the player's id to the save. A
 * provider has to be set, by Init or UseProvider, before DoSignIn.
 */
#include "game/platform/signin/GameServiceManager.h"

#include "game/model/UserData.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/signin/PlatformGameService.h"

void GameServiceManager::Init() {
    _provider = std::make_unique<PlatformGameService>();
    IPlatformGameServices& platform = OutsideServices::Instance().GameServices();
    platform.Activate();
    platform.SetDebugLog(false);
}

Routine GameServiceManager::DoSignIn(bool authenManually, std::function<void(bool)> callback) {
    // The attempt's own flag, so that only its report ends this routine.
    auto finished = std::make_shared<bool>(false);
    auto wrapped = [callback = std::move(callback), finished](bool signedIn) {
        if (callback) callback(signedIn);
        *finished = true;
    };
    SignIn([authenManually, wrapped](GameServiceSigninResult result) {
        // The answer may come after the manager is gone, so Exists() is asked before Instance() is
        // used.
        if (!Exists()) return;
        if (result == GameServiceSigninResult::Success) {
            Instance().RememberPlayer();
            wrapped(true);
            return;
        }
        if (!authenManually) {
            wrapped(false);
            return;
        }
        // With both statuses Canceled, the silent failure leads here, and the second Canceled then
        // reports false.
        OutsideServices::Instance().GameServices().ManuallyAuthenticate([wrapped](SignInStatus status) {
            if (Exists()) Instance().AndroidManuallyAuthenticate(status, wrapped);
        });
    });
    auto done = [finished] { return *finished; };
    // A provider that answers at once, as EditorGameService does, has set the flag before this
    // wait begins.
    co_await Until(done);
}

void GameServiceManager::AndroidManuallyAuthenticate(SignInStatus status, const std::function<void(bool)>& callback) {
    const bool signedIn = status == SignInStatus::Success;
    // Runs before the id is stored, whereas a silent success stores it first, so a callback cannot
    // count on finding the new GoogleId.
    if (callback) callback(signedIn);
    if (signedIn) RememberPlayer();
}

void GameServiceManager::RememberPlayer() const { Quillon::UserData::GoogleId.SetAndRaise(GetUserId()); }

void GameServiceManager::SignIn(std::function<void(GameServiceSigninResult)> callback) {
    // Without a provider the callback is dropped uncalled, and a DoSignIn waiting for it would not
    // end.
    if (_provider) _provider->SignIn(std::move(callback));
}

void GameServiceManager::SignOut() {
    if (_provider) _provider->SignOut();
}

bool GameServiceManager::IsLoggedIn() const { return _provider && _provider->IsLoggedIn(); }

std::string GameServiceManager::GetUserId() const { return _provider ? _provider->GetUserId() : ""; }
