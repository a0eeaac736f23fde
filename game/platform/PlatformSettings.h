#pragma once
// The keys of the outside services and the build's secret, read once from the settings asset
// "Settings/PlatformSettings". They are handed to the services and never written to the log.
#include "framework/core/Lifetime.h"

#include <boost/describe.hpp>

#include <string>

struct PlatformSettingsData {
    std::string MediationSdkKey;
    std::string RewardedAdUnitId;
    // The dormant ad formats have no unit in this build.
    std::string InterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string AttributionDevKey;
    std::string SecretAndroid;
    std::string SecretIos;
};
BOOST_DESCRIBE_STRUCT(PlatformSettingsData, (),
                      (MediationSdkKey, RewardedAdUnitId, InterstitialAdUnitId, BannerAdUnitId, AttributionDevKey,
                       SecretAndroid, SecretIos))

class PlatformSettings : public Quillon::Single<PlatformSettings> {
public:
    static constexpr const char* AssetPath = "Settings/PlatformSettings";

    // Empty texts, with an error logged once, when the asset is missing or does not read.
    const PlatformSettingsData& Data() const { return _data; }

private:
    friend class Quillon::Single<PlatformSettings>;
    PlatformSettings();

    PlatformSettingsData _data;
};
