#pragma once
// What the game uses of the platform's game services: activating them as the social platform, the silent and the
// interactive sign-in, and the signed-in player's id.
#include <functional>
#include <string>

enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

class IPlatformGameServices {
public:
    virtual ~IPlatformGameServices() = default;

    virtual void Activate() = 0;
    virtual void SetDebugLog(bool enabled) = 0;

    // Each reports exactly one status.
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual void ManuallyAuthenticate(std::function<void(SignInStatus)> done) = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
};
