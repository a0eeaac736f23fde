#pragma once
// One way of signing the player in to the platform's game services.
#include <functional>
#include <string>

enum class GameServiceSigninResult { Success = 0, Failed = 1 };

class IGameServiceProvider {
public:
    virtual ~IGameServiceProvider() = default;

    virtual void SignIn(std::function<void(GameServiceSigninResult)> callback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetMyName() const = 0;
};
