#pragma once
// The ad network that runs on the device alone: no network, every answer on the main thread in a later frame.
// "Initialised" fires once; every load is answered and nothing reloads by itself; an ad is ready from its load until
// it is shown. A show reports displayed, revenue, reward and hidden, once; a skipped one has no reward; a failed one
// reports only its failure. How the next ads end can be scripted; by default they are watched to the end.
#include "framework/core/Lifetime.h"
#include "game/platform/ads/IAdMediationSdk.h"
#include "game/platform/local/PendingAnswers.h"

#include <map>
#include <memory>
#include <string>

// Offline also takes the device off the network, so that the game finds no internet.
enum class AdEnding { Reward = 0, Skip = 1, Fail = 2, Offline = 3 };

class LocalAdNetwork : public IAdMediationSdk, public Quillon::Single<LocalAdNetwork> {
public:
    static constexpr const char* Name = "LocalAds";
    static constexpr double DefaultRevenue = 0.0125;

    // Scripting
    void SetEnding(AdEnding ending);
    AdEnding Ending() const { return _ending; }
    // With no fill every load fails, as when the network has no ad to give.
    void SetNoFill(bool noFill) { _noFill = noFill; }
    // US dollars paid for each impression from now on.
    void SetImpressionRevenue(double revenue) { _revenue = revenue; }
    void SetConsentGeography(ConsentGeography geography) { _geography = geography; }
    // A show in progress, for tests and the playtest driver.
    bool IsShowing() const { return _showing; }

    // IAdMediationSdk
    std::string PlatformName() const override { return Name; }
    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    AdSdkConfiguration Configuration() const override { return {_geography}; }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(Rewarded, adUnitId, "REWARDED"); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
        Show(Rewarded, adUnitId, placement, "REWARDED");
    }

    void LoadInterstitial(const std::string& adUnitId) override { Load(Interstitial, adUnitId, "INTER"); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        Show(Interstitial, adUnitId, placement, "INTER");
    }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string&, const glm::vec4&) override {}
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override { SetBannerShown(adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { SetBannerShown(adUnitId, false); }
    void DestroyBanner(const std::string& adUnitId) override { _banners.erase(adUnitId); }
    void LoadBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}

    void ShowMediationDebugger() override;
    void ShowConsentFlowForExistingUser(std::function<void(std::optional<ConsentFlowError>)> done) override;

private:
    friend class Quillon::Single<LocalAdNetwork>;
    LocalAdNetwork() = default;

    struct BannerState {
        std::string placement;
        bool shown = false;
    };

    AdInfo Info(const std::string& adUnitId, const std::string& format, const std::string& placement = {}) const;
    bool IsReady(const std::string& adUnitId) const;
    void Load(AdUnitEvents& events, const std::string& adUnitId, const std::string& format);
    void Show(AdUnitEvents& events, const std::string& adUnitId, const std::string& placement,
              const std::string& format);
    void Fail(AdUnitEvents& events, const AdInfo& info, std::string message);
    void Play(AdUnitEvents& events, const AdInfo& info);
    void SetBannerShown(const std::string& adUnitId, bool shown);

    AdEnding _ending = AdEnding::Reward;
    double _revenue = DefaultRevenue;
    ConsentGeography _geography = ConsentGeography::Other;
    bool _noFill = false;
    bool _hasKey = false;
    bool _initializing = false;
    bool _initialized = false;
    std::string _userId;
    // Units with an ad loaded and not yet shown.
    std::map<std::string, bool> _ready;
    std::map<std::string, BannerState> _banners;
    bool _showing = false;
    PendingAnswers _answers;
    std::shared_ptr<int> _life = std::make_shared<int>();
};
