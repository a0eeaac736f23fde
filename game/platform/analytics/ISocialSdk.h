#pragma once
// What the game uses of a social-network service: starting it, and reporting that the app was opened.
#include <functional>

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // The handler runs once the attempt is over, whether or not it succeeded.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
};
