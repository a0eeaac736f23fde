/*
 * Adapts the platform's game services to the provider interface. It keeps no state: each call
 * fetches the services from OutsideServices and passes the question on.
 */
#include "game/platform/signin/PlatformGameService.h"

#include "game/platform/OutsideServices.h"
#include "game/platform/signin/IPlatformGameServices.h"

#include <stdexcept>

void PlatformGameService::SignIn(std::function<void(GameServiceSigninResult)> callback) {
    OutsideServices::Instance().GameServices().Authenticate([callback = std::move(callback)](SignInStatus status) {
        // InternalError and Canceled both become Failed, so the caller cannot tell a refusal from
        // a fault.
        if (callback)
            callback(status == SignInStatus::Success ? GameServiceSigninResult::Success
                                                     : GameServiceSigninResult::Failed);
    });
}

// Throws on each call, and GameServiceManager::SignOut passes the exception on while this provider
// is set.
void PlatformGameService::SignOut() { throw std::logic_error("PlatformGameService cannot sign out"); }

bool PlatformGameService::IsLoggedIn() const { return OutsideServices::Instance().GameServices().IsAuthenticated(); }

std::string PlatformGameService::GetUserId() const { return OutsideServices::Instance().GameServices().PlayerId(); }
