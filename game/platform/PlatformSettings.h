#pragma once
// The keys of the outside services, the build's secret and the game server's addresses, read once from the settings
// asset "Settings/PlatformSettings". The keys and the secret are handed to the services and never written to the log.
#include "framework/core/Lifetime.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <utility>

struct PlatformSettingsData {
    std::string MediationSdkKey;
    std::string RewardedAdUnitId;
    // The dormant ad formats have no unit in this build.
    std::string InterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string AttributionDevKey;
    std::string SecretAndroid;
    std::string SecretIos;
    // "live", "uat", "beta" or anything else, which picks the development server.
    std::string BuildFlavor;
    // The game server's address per environment, posted to as it stands. An empty one means no server: nothing is sent.
    std::string ServerLive;
    std::string ServerUat;
    std::string ServerBeta;
    std::string ServerDev;
    // The seed of the payload hash, which the server shares.
    int32_t ServerHashSeed = 0;
    // Lets a developer open the cheat panel. Off in every build that reaches players.
    bool CheatPanel = false;
};
BOOST_DESCRIBE_STRUCT(PlatformSettingsData, (),
                      (MediationSdkKey, RewardedAdUnitId, InterstitialAdUnitId, BannerAdUnitId, AttributionDevKey,
                       SecretAndroid, SecretIos, BuildFlavor, ServerLive, ServerUat, ServerBeta, ServerDev,
                       ServerHashSeed, CheatPanel))

class PlatformSettings : public Quillon::Single<PlatformSettings> {
public:
    static constexpr const char* AssetPath = "Settings/PlatformSettings";

    // Empty texts, with an error logged once, when the asset is missing or does not read.
    const PlatformSettingsData& Data() const { return _data; }
    // Other values for this run, as a test's loopback server needs.
    void Use(PlatformSettingsData data) { _data = std::move(data); }

private:
    friend class Quillon::Single<PlatformSettings>;
    PlatformSettings();

    PlatformSettingsData _data;
};
