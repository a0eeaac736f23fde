#pragma once
// Starts the social-network service and reports each app activation to it.
#include "framework/core/Lifetime.h"

class SocialSdkManager : public Quillon::Single<SocialSdkManager> {
public:
    // Activates at once when the service is already up; otherwise starts it and activates when it reports back.
    void Init();
    void InitCallback();

private:
    friend class Quillon::Single<SocialSdkManager>;
    SocialSdkManager() = default;
};
