// The keys of the outside services come from the settings asset, and none of them ever reaches the log.
#include "PlatformFixture.h"

#include "game/platform/PlatformSettings.h"
#include "game/platform/ads/AdsActionManager.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/analytics/AppAnalyticsManager.h"
#include "game/platform/analytics/AttributionManager.h"
#include "game/platform/analytics/GameSessionManager.h"
#include "game/platform/analytics/SocialSdkManager.h"
#include "game/platform/local/LocalAdCard.h"
#include "game/platform/local/LocalAdNetwork.h"
#include "game/platform/signin/GameServiceManager.h"

#include <regex>

// Checks the keys in the settings asset against fixed shapes, then starts the managers, plays a
// rewarded ad to its end and searches the captured log for three of those keys. Both tests read
// the values through PlatformSettings, so the search uses whatever the asset holds when it runs.
TEST_F(PlatformTest, TheSettingsHoldKeysOfTheRightShape) {
    const PlatformSettingsData& settings = PlatformSettings::Instance().Data();
    EXPECT_TRUE(std::regex_match(settings.MediationSdkKey, std::regex("[A-Za-z0-9_-]{86}")));
    EXPECT_TRUE(std::regex_match(settings.RewardedAdUnitId, std::regex("[0-9a-f]{16}")));
    EXPECT_TRUE(std::regex_match(settings.AttributionDevKey, std::regex("[A-Za-z0-9]{22}")));
    EXPECT_EQ(settings.SecretAndroid.size(), 8u);
    EXPECT_EQ(settings.SecretIos, settings.SecretAndroid);
    EXPECT_EQ(settings.InterstitialAdUnitId, "");
    EXPECT_EQ(settings.BannerAdUnitId, "");
}

TEST_F(PlatformTest, NoKeyReachesTheLogDuringAStartAndAnAd) {
    AttributionManager::Instance().Init();
    GameServiceManager::Instance().Init();
    SocialSdkManager::Instance().Init();
    AdsManager::Instance().Init("player-1", true, false, false);
    AppAnalyticsManager::Instance().Init();
    GameSessionManager::Instance().Init();
    // Thirty frames of 1/60 s give the first ad time to load before it is asked for.
    RunFor(0.5);
    AdsActionManager::ShowRewardedAds(RewardedAdsPlacement::DoubleMoney);
    RunFor(LocalAdCard::Duration + 1);
    AttributionManager::Instance().DebugCacheInfo();
    // Without this, the search below would also pass on a log that captured nothing or an ad that
    // never played.
    ASSERT_TRUE(Logged("RewardedAds:Completed[double_money]")) << logged;
    EXPECT_TRUE(LocalAnalytics::Instance().HasKey());

    const PlatformSettingsData& settings = PlatformSettings::Instance().Data();
    // SecretIos needs no entry of its own, because the test above holds it equal to SecretAndroid.
    for (const std::string& secret : {settings.MediationSdkKey, settings.AttributionDevKey, settings.SecretAndroid})
        EXPECT_EQ(logged.find(secret), std::string::npos);
}
