/*
 * Imitates an ad service by queueing its answers, so that no event fires inside the call that
 * asked for it. Load marks a unit ready, Show uses up that mark and queues Play, and Play opens
 * the card whose ending brings the closing events. Rewarded and interstitial ads share this path
 * and one showing flag, and differ in the event set passed along.
 */
#include "game/platform/local/LocalAdNetwork.h"

#include "engine/base/Http.h"
#include "engine/base/Log.h"
#include "game/platform/local/LocalAdCard.h"

void LocalAdNetwork::SetEnding(AdEnding ending) {
    _ending = ending;
    // Choosing any other ending puts the device back on the network.
    Network::SetReachable(ending != AdEnding::Offline);
}

void LocalAdNetwork::InitializeSdk() {
    // _initializing is never cleared, so a repeated call is ignored both before and after the
    // answer.
    if (_initializing || _initialized) return;
    _initializing = true;
    if (!_hasKey) Log::Warn("The local ad network was started without a key");
    _answers.Post([this] {
        // Set before the event, so that its handlers already find the network initialised.
        _initialized = true;
        Initialized.Notify(Configuration());
    });
}

AdInfo LocalAdNetwork::Info(const std::string& adUnitId, const std::string& format,
                            const std::string& placement) const {
    return {adUnitId, format, Name, placement, _revenue};
}

bool LocalAdNetwork::IsReady(const std::string& adUnitId) const {
    auto it = _ready.find(adUnitId);
    return _initialized && it != _ready.end() && it->second;
}

void LocalAdNetwork::Load(AdUnitEvents& events, const std::string& adUnitId, const std::string& format) {
    // The ad's details, revenue included, are fixed at the call, but the state is read when the
    // answer runs: no fill switched on in between still fails this load.
    _answers.Post([this, &events, info = Info(adUnitId, format)] {
        if (!_initialized || _noFill) {
            events.LoadFailed.Notify(info.AdUnitIdentifier, {204, _noFill ? "No fill" : "The network has not started"});
            return;
        }
        _ready[info.AdUnitIdentifier] = true;
        events.Loaded.Notify(info.AdUnitIdentifier, info);
    });
}

void LocalAdNetwork::Show(AdUnitEvents& events, const std::string& adUnitId, const std::string& placement,
                          const std::string& format) {
    const AdInfo info = Info(adUnitId, format, placement);
    const bool ready = IsReady(adUnitId);
    // The loaded ad is used up even when the show is refused below, so the unit must be loaded
    // again.
    _ready[adUnitId] = false;
    if (!ready) return Fail(events, info, "No ad is loaded for this unit");
    if (IsShowing()) return Fail(events, info, "Another ad is on screen");
    if (_ending == AdEnding::Fail) return Fail(events, info, "The ad could not be shown");
    // Raised here and not in Play, so that a second show in the same frame is refused.
    _showing = true;
    _answers.Post([this, &events, info] { Play(events, info); });
}

void LocalAdNetwork::Fail(AdUnitEvents& events, const AdInfo& info, std::string message) {
    // Takes its own copy of info, since the caller's is gone by the time the answer runs.
    _answers.Post([&events, info, message = std::move(message)] {
        events.DisplayFailed.Notify(info.AdUnitIdentifier, {-1, message}, info);
    });
}

void LocalAdNetwork::Play(AdUnitEvents& events, const AdInfo& info) {
    // Compares addresses: the set must be the Rewarded member itself for a reward to be paid.
    const bool rewarded = &events == &Rewarded;
    events.Displayed.Notify(info.AdUnitIdentifier, info);
    events.RevenuePaid.Notify(info.AdUnitIdentifier, info);
    // The card may outlive the network when a game ends with an ad on screen.
    auto card =
        LocalAdCard::Open(rewarded, [this, life = std::weak_ptr<int>(_life), &events, info, rewarded](bool watched) {
            // The token expires with the network, so this test must come before any use of this or
            // events.
            if (life.expired()) return;
            // Cleared before the events, so that a handler of Hidden can show the next loaded ad
            // at once.
            _showing = false;
            if (watched && rewarded) events.ReceivedReward.Notify(info.AdUnitIdentifier, {"reward", 1}, info);
            events.Hidden.Notify(info.AdUnitIdentifier, info);
        });
    if (_ending == AdEnding::Skip)
        _answers.Post([card] {
            // The card may have closed before this answer runs.
            if (card) card->Skip();
        });
}

// Creating a banner again resets it to hidden, with no placement.
void LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition) { _banners[adUnitId] = {}; }

void LocalAdNetwork::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    // Looked up with find, so that an unknown unit is ignored and not created.
    if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.placement = placement;
}

void LocalAdNetwork::SetBannerShown(const std::string& adUnitId, bool shown) {
    if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.shown = shown;
}

void LocalAdNetwork::LoadBanner(const std::string& adUnitId) {
    _answers.Post([this, info = Info(adUnitId, "BANNER")] { Banner.Loaded.Notify(info.AdUnitIdentifier, info); });
}

void LocalAdNetwork::ShowMediationDebugger() { Log::Info("The local ad network mediates nothing: no debugger"); }

void LocalAdNetwork::ShowConsentFlowForExistingUser(std::function<void(std::optional<ConsentFlowError>)> done) {
    _answers.Post([done = std::move(done)] {
        // An empty optional tells the caller that the flow ended without an error.
        if (done) done(std::nullopt);
    });
}
