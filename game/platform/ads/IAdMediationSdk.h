#pragma once
// What the game uses of an ad-mediation service: start-up with a key and a user id, one ad unit per format with its
// callbacks, the mediation debugger and the consent service. Every callback arrives on the main thread.
#include "engine/base/Signal.h"

#include <glm/vec4.hpp>

#include <functional>
#include <optional>
#include <string>

// The impression record that comes with most callbacks.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    // US dollars.
    double Revenue = 0;
};

struct AdErrorInfo {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

// Where the user's data-protection consent is asked for.
enum class ConsentGeography { Unknown = 0, Gdpr = 1, Other = 2 };

struct AdSdkConfiguration {
    ::ConsentGeography Geography = ::ConsentGeography::Unknown;
};

// What the consent flow reports when it could not finish.
struct ConsentFlowError {
    int Code = 0;
    std::string Message;
    int CmpCode = 0;
    std::string CmpMessage;
};

enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

// The callbacks of one ad format, each with the ad unit it concerns.
struct AdUnitEvents {
    Subject<std::string, AdInfo> Loaded;
    Subject<std::string, AdErrorInfo> LoadFailed;
    Subject<std::string, AdInfo> Displayed;
    Subject<std::string, AdErrorInfo, AdInfo> DisplayFailed;
    Subject<std::string, AdInfo> Clicked;
    Subject<std::string, AdInfo> RevenuePaid;
    Subject<std::string, AdInfo> Hidden;
    // Rewarded ads only.
    Subject<std::string, AdReward, AdInfo> ReceivedReward;
    // Banners only.
    Subject<std::string, AdInfo> Expanded;
    Subject<std::string, AdInfo> Collapsed;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // The mediation platform's own name, as the revenue events report it.
    virtual std::string PlatformName() const = 0;

    // Start-up
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Initialized fires once, when the service is ready.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual AdSdkConfiguration Configuration() const = 0;
    Subject<AdSdkConfiguration> Initialized;

    // Rewarded
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    AdUnitEvents Rewarded;

    // Interstitial
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;
    AdUnitEvents Interstitial;

    // Banner
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const glm::vec4& color) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    AdUnitEvents Banner;

    // Medium rectangles are never shown; only their revenue is heard.
    AdUnitEvents MRec;

    // Tools
    virtual void ShowMediationDebugger() = 0;
    // The flow for a user who has answered before; no error on success.
    virtual void ShowConsentFlowForExistingUser(std::function<void(std::optional<ConsentFlowError>)> done) = 0;
};
