#pragma once
// The game's analytics front. It builds every gameplay event (map funnel, tutorial, missions, ads, sessions, daily
// status), attaches a snapshot of the player's progress to it, and hands the events to the attribution service one
// per frame, late in the frame. Events are fire-and-forget: nothing waits for them and no failure comes back.
//
//     AttributionManager::LogMissionCompleted(12);
//
// The snapshot is three blocks kept current from the save: the user ("af_user_info"), the held managers
// ("af_manager_info") and the built machines ("af_machine_info"). Each event takes a deep copy when it is built, so
// a later change of the save never alters an event already queued.
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigTutorial.h"
#include "game/platform/PlatformObject.h"
#include "game/platform/analytics/IAttributionSdk.h"

#include <deque>
#include <string>
#include <vector>

namespace Quillon {
struct MachineData;
struct NPCManagerData;
} // namespace Quillon

// One queued event: its name and a copy of its parameters, in the order they were added.
struct AttributionEventHolder {
    std::string TrackingName;
    Json Data = Json::object();
};

class AttributionManager : public Quillon::Single<AttributionManager>, public IConversionDataReceiver {
public:
    // Nothing is sent during this many seconds of frames after the game is paused or comes back.
    static constexpr float DELAY_TIME_AFTER_BACK_GAME = 2.0f;

    // Starts the service and its revenue module, then caches the blocks. Once, by the loading screen.
    void Init();
    bool IsReady() const { return _isReady; }
    // Rebuilds the three blocks from the save; after a map change the previous map's machines and managers go.
    void ClearAndCacheLogInfos();

    // Events
    static void LogMapFunnel(const std::string& mapId, const std::string& mapAction);
    static void LogTutorial(TutorialStep step, bool isSkip);
    static void LogMissionCompleted(int missionId);
    // Sent at once, without the queue and without a timestamp.
    static void LogSessionResult(int sessionDuration);
    static void LogAdStart(const std::string& placement, const std::string& adType, const std::string& adUnit);
    static void LogAdComplete(const std::string& placement, const std::string& adType, const std::string& adUnit,
                              const std::string& adNetwork, const std::string& viewType);
    static void LogAdPopup(const std::string& placement);
    static void LogAdIcon(const std::string& placement);
    static void LogDailyUserStatus();
    // One impression's revenue to the service's revenue module; a negative amount reports nothing.
    static void LogAdsRev(const std::string& adNetwork, double adRev, const std::string& adRevCurrency);

    // The queue
    // Stamps "af_timestamp" and queues a copy.
    void AddTrackingEvent(const std::string& trackingName, Json parameters);
    void SendEvent(const std::string& eventName, const Json& parameters);
    void SendEventImmediately(const std::string& trackingName, const Json& parameters) {
        SendEvent(trackingName, parameters);
    }
    const std::deque<AttributionEventHolder>& PendingEvents() const { return _pendingEvents; }

    // The blocks, each added to the parameters as a deep copy.
    void AddUserInfoParam(Json& parameters) const;
    static void AddSessionIDParam(Json& parameters);
    void AddMachineInfosParam(Json& parameters) const;
    void AddManagerInfosParam(Json& parameters) const;
    static void AddUTCTimestampParam(Json& parameters);
    // The "af_resource_info" list of the daily status: coins, stars, gems, gold, then the chests held.
    static Json GetResourcesInfo();

    // Debugging
    std::string GetUserInfo() const { return DumpJson(_userInfo); }
    std::string GetAttributionId() const;
    void DebugCacheInfo() const;

    // A text as it is; anything else as its JSON.
    static std::string ConvertToString(const Json& value);

    // The service's conversion reports are not used.
    void OnConversionDataSuccess(const std::string&) override {}
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttribution(const std::string&) override {}
    void OnAppOpenAttributionFailure(const std::string&) override {}

private:
    friend class Quillon::Single<AttributionManager>;
    AttributionManager();
    ~AttributionManager() override;

    enum Blocks : unsigned { User = 1, Session = 2, Machines = 4, Managers = 8, Everything = 15 };
    // The own parameters followed by the blocks, in the order user, session, machines, managers.
    Json WithBlocks(Json parameters, unsigned blocks) const;
    static std::string GetNetworkType();

    void SendNext(float dt);
    void CacheManagers(const Quillon::NPCManagerData* data);
    void CacheMachines(const Quillon::MachineData* data);

    bool _isReady = false;
    std::deque<AttributionEventHolder> _pendingEvents;
    float _delayTime = 0;
    Json _userInfo = Json::object();
    OrderedMap<std::string, Json> _managerInfos;
    OrderedMap<std::string, Json> _machineInfos;
    std::vector<Subscription> _cacheDisposables;
    Subscription _pause;
    Ref<PlatformObject> _object;
};
