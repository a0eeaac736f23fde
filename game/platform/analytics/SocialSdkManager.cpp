/*
 * Reports the activation by one of two routes: directly, or through InitCallback once a start-up
 * has succeeded.
 */
#include "game/platform/analytics/SocialSdkManager.h"

#include "engine/base/Log.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/analytics/ISocialSdk.h"

void SocialSdkManager::Init() {
    ISocialSdk& social = OutsideServices::Instance().Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init([] {
        // The answer may come after this manager is gone, so it is looked up again and not
        // captured.
        if (Exists()) Instance().InitCallback();
    });
}

void SocialSdkManager::InitCallback() {
    ISocialSdk& social = OutsideServices::Instance().Social();
    if (!social.IsInitialized()) {
        Log::Warn("The social SDK failed to initialise");
        return;
    }
    social.ActivateApp();
}
