/*
 * Turns gameplay moments into attribution events and feeds them to the service. The static Log
 * functions build the parameters and add cached blocks of player data; most then go through
 * AddTrackingEvent, which stamps and queues them. The LateUpdate hook calls SendNext, which takes
 * one event from the queue, and SendEvent turns its values into text. Session results and ad
 * revenue skip the queue. The blocks are filled by subscriptions to the save, set up by
 * ClearAndCacheLogInfos, which Init calls.
 */
#include "game/platform/analytics/AttributionManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigChest.h"
#include "game/model/UserData.h"
#include "game/platform/OutsideServices.h"
#include "game/platform/PlatformSettings.h"
#include "game/platform/ads/IAdMediationSdk.h"

using Quillon::UserData;

AttributionManager::AttributionManager() {
    _object = PlatformObject::Create("AttributionManager");
    _object->LateUpdate = [this](float dt) { SendNext(dt); };
    // The flag is ignored, so pausing and resuming both restart the wait.
    _pause = Application::PauseChanged.Subscribe([this](bool) { _delayTime = DELAY_TIME_AFTER_BACK_GAME; });
}

AttributionManager::~AttributionManager() {
    // The hook captures this, so it must be gone before the manager is; a later frame would
    // otherwise call into a destroyed object.
    if (_object) _object->ClearHooks();
}

void AttributionManager::Init() {
    IAttributionSdk& sdk = OutsideServices::Instance().Attribution();
    sdk.InitSdk(PlatformSettings::Instance().Data().AttributionDevKey, "", this);
    sdk.StartSdk();
    sdk.StartAdRevenue();
    _isReady = true;
    ClearAndCacheLogInfos();
}

// ---- Blocks --------------------------------------------------------------------------------------------------------

void AttributionManager::ClearAndCacheLogInfos() {
    // The old subscriptions go first, so that a repeated call does not leave two handlers on the
    // same value. The blocks are then filled by what the new subscriptions deliver.
    _cacheDisposables.clear();
    _machineInfos.clear();
    _managerInfos.clear();
    _userInfo = Json::object();

    _cacheDisposables.push_back(UserData::MapId.Subscribe([this](const std::optional<std::string>& mapId) {
        // Without a map the key stays in the block with a JSON null.
        _userInfo["af_max_map"] = mapId ? Json(*mapId) : Json(nullptr);
    }));
    _cacheDisposables.push_back(UserData::AdsTotalRev.Subscribe(
        [this](const float& revenue) { _userInfo["af_ads_value"] = FloatToJsonNumber(revenue); }));
    _cacheDisposables.push_back(UserData::AdsImpressionCounter.Subscribe(
        [this](const int32_t& impressions) { _userInfo["af_ads_impression"] = impressions; }));
    _userInfo["af_vip_club"] = false;

    _cacheDisposables.push_back(UserData::NPCManagerData.Subscribe(
        [this](const std::shared_ptr<Quillon::NPCManagerData>& data) { CacheManagers(data.get()); }));
    _cacheDisposables.push_back(UserData::MachineData.Subscribe(
        [this](const std::shared_ptr<Quillon::MachineData>& data) { CacheMachines(data.get()); }));
}

void AttributionManager::CacheManagers(const Quillon::NPCManagerData* data) {
    if (!data) return;
    // Joins the two tables for one id, a missing record counting as 0. With level 3 in Owner and 5
    // in OwnerPart the entry reads manLevel 3, cardRemain 5; with only 2 parts it reads manLevel
    // 0, cardRemain 2. GetOrAdd reuses the entry of a known id, so repeated save updates make no
    // duplicates.
    auto cache = [&](const std::string& id) {
        auto level = data->Owner.find(id);
        auto parts = data->OwnerPart.find(id);
        const int manLevel = level == data->Owner.end() ? 0 : level->second;
        const int cardRemain = parts == data->OwnerPart.end() ? 0 : parts->second;
        // A manager with neither level nor cards gets no entry.
        if (manLevel == 0 && cardRemain == 0) return;
        Json& entry = _managerInfos.GetOrAdd(id);
        entry["manID"] = id;
        entry["manLevel"] = manLevel;
        entry["cardRemain"] = cardRemain;
    };
    for (const auto& [id, level] : data->Owner)
        cache(id);
    // Adds managers known only by their parts; the others were handled by the first loop.
    for (const auto& [id, parts] : data->OwnerPart)
        if (!data->Owner.contains(id)) cache(id);
}

void AttributionManager::CacheMachines(const Quillon::MachineData* data) {
    if (!data) return;
    for (const std::string& id : data->Owner) {
        auto level = data->OwnerLevel.find(id);
        // A machine that is owned but has no level record is reported with a default level pair,
        // not left out.
        const Quillon::MachineLevel levels = level == data->OwnerLevel.end() ? Quillon::MachineLevel{} : level->second;
        Json& entry = _machineInfos.GetOrAdd(id);
        entry["machineID"] = id;
        entry["upgradeLevel"] = levels.first;
        entry["evolveLevel"] = levels.second;
    }
}

void AttributionManager::AddUserInfoParam(Json& parameters) const { parameters["af_user_info"] = _userInfo; }

void AttributionManager::AddSessionIDParam(Json& parameters) {
    // Read when the event is built, not cached like the other blocks, so a queued event keeps the
    // session number of its creation.
    parameters["af_session_id"] = UserData::GameSessionCounter.Value();
}

void AttributionManager::AddMachineInfosParam(Json& parameters) const {
    // The map keys are dropped because each entry carries its own machineID. With no machines the
    // parameter is still present, as an empty array.
    Json machines = Json::array();
    for (const auto& [id, entry] : _machineInfos)
        machines.push_back(entry);
    parameters["af_machine_info"] = std::move(machines);
}

void AttributionManager::AddManagerInfosParam(Json& parameters) const {
    Json managers = Json::array();
    for (const auto& [id, entry] : _managerInfos)
        managers.push_back(entry);
    parameters["af_manager_info"] = std::move(managers);
}

void AttributionManager::AddUTCTimestampParam(Json& parameters) { parameters["af_timestamp"] = Time::NowUtcTicks(); }

Json AttributionManager::GetResourcesInfo() {
    auto item = [](std::string name, std::string quantity) {
        return Json{{"resourceName", std::move(name)}, {"quantity", std::move(quantity)}};
    };
    // The coin service may not have started yet (the daily status goes out during loading), so the balance is read
    // from the save: the current map's record, or none yet.
    double cash = 0;
    // The cash stays 0 if there is no map id, no map data or no record for the current map.
    const auto mapId = UserData::MapId.Value();
    if (const auto maps = UserData::MapData.Value(); maps && mapId) {
        if (auto it = maps->Owner.find(*mapId); it != maps->Owner.end()) cash = it->second.TotalCoin;
    }
    Json resources = Json::array();
    resources.push_back(item("cash", DoubleExtensions::ConvertToString(cash)));
    resources.push_back(item("star", DoubleExtensions::ConvertToString(UserData::Star.Value())));
    resources.push_back(item("gem", DoubleExtensions::ConvertToString(UserData::Gem.Value())));
    resources.push_back(item("gold", DoubleExtensions::ConvertToString(UserData::Gold.Value())));
    const auto chests = UserData::ChestData.Value();
    // Without chest data the list ends after the four currencies.
    if (!chests) return resources;
    // Walks the config rows, not the save, so chests come in config order and a saved id without a
    // row is not listed. Three chests held under a row's ID give that ID followed by " chest",
    // with quantity "3".
    for (const auto& row : Quillon::ConfigChest::Instance().dataArray()) {
        auto held = chests->Owner.find(row.ID);
        if (held == chests->Owner.end() || held->second <= 0) continue;
        resources.push_back(item(row.ID + " chest", std::to_string(held->second)));
    }
    return resources;
}

// Each block is one bit of the mask. User | Session | Managers is 1 + 2 + 8 = 11, which leaves out
// Machines (4), and Everything is all four bits, 15. The parameters come by value, so the blocks
// are added to this function's own object.
Json AttributionManager::WithBlocks(Json parameters, unsigned blocks) const {
    if (blocks & User) AddUserInfoParam(parameters);
    if (blocks & Session) AddSessionIDParam(parameters);
    if (blocks & Machines) AddMachineInfosParam(parameters);
    if (blocks & Managers) AddManagerInfosParam(parameters);
    return parameters;
}

// ---- Events --------------------------------------------------------------------------------------------------------

void AttributionManager::LogMapFunnel(const std::string& mapId, const std::string& mapAction) {
    auto& self = Instance();
    self.AddTrackingEvent("af_funnel", self.WithBlocks({{"af_map", mapId}, {"af_map_action", mapAction}}, Everything));
}

void AttributionManager::LogTutorial(TutorialStep step, bool isSkip) {
    auto& self = Instance();
    // The step is reported as its number, so changing the enum's values changes what is reported.
    Json own{{"af_tutorial_step", static_cast<int>(step)}, {"af_tutorial_type", isSkip ? "skip" : "not skip"}};
    self.AddTrackingEvent("af_tutorial", self.WithBlocks(std::move(own), Everything));
}

void AttributionManager::LogMissionCompleted(int missionId) {
    auto& self = Instance();
    self.AddTrackingEvent("af_mission_completed", self.WithBlocks({{"af_mission_id", missionId}}, User | Session));
}

void AttributionManager::LogSessionResult(int sessionDuration) {
    auto& self = Instance();
    // Going straight to SendEvent, this overtakes events still in the queue and ignores the wait
    // after a pause.
    self.SendEvent("af_session_result", self.WithBlocks({{"af_session_duration", sessionDuration}}, Everything));
}

void AttributionManager::LogAdStart(const std::string& placement, const std::string& adType,
                                    const std::string& adUnit) {
    auto& self = Instance();
    Json own{{"af_ad_placement", placement}, {"af_ad_type", adType}, {"af_ad_unit", adUnit}};
    self.AddTrackingEvent("af_ad_start", self.WithBlocks(std::move(own), Everything));
}

void AttributionManager::LogAdComplete(const std::string& placement, const std::string& adType,
                                       const std::string& adUnit, const std::string& adNetwork,
                                       const std::string& viewType) {
    auto& self = Instance();
    Json own{{"af_ad_placement", placement},
             {"af_ad_type", adType},
             {"af_ad_unit", adUnit},
             {"af_ad_network", adNetwork},
             {"af_view_type", viewType}};
    self.AddTrackingEvent("af_ad_complete", self.WithBlocks(std::move(own), Everything));
}

void AttributionManager::LogAdPopup(const std::string& placement) {
    auto& self = Instance();
    // The type is written out here and has to match MediationRewardedAds::ADTYPE_NAME for popup,
    // start and completion events to share one ad type.
    Json own{{"af_ad_placement", placement}, {"af_ad_type", "REWARD"}};
    self.AddTrackingEvent("af_ad_popup", self.WithBlocks(std::move(own), User | Session));
}

void AttributionManager::LogAdIcon(const std::string& placement) {
    auto& self = Instance();
    Json own{{"af_ad_placement", placement}, {"af_ad_type", "REWARD"}};
    self.AddTrackingEvent("af_ad_icon", self.WithBlocks(std::move(own), User | Session));
}

void AttributionManager::LogDailyUserStatus() {
    auto& self = Instance();
    // The resources are read now, so changes made while the event waits in the queue do not show
    // in it.
    Json own{{"af_resource_info", GetResourcesInfo()}};
    self.AddTrackingEvent("af_user_status", self.WithBlocks(std::move(own), User | Session | Managers));
}

void AttributionManager::LogAdsRev(const std::string& adNetwork, double adRev, const std::string& adRevCurrency) {
    // A revenue of exactly 0 is still reported.
    if (adRev < 0) return;
    OutsideServices::Instance().Attribution().LogAdRevenue({adNetwork, GetNetworkType(), adRevCurrency, adRev});
}

std::string AttributionManager::GetNetworkType() { return OutsideServices::Instance().Ads().PlatformName(); }

// ---- Queue and sending ---------------------------------------------------------------------------------------------

void AttributionManager::AddTrackingEvent(const std::string& trackingName, Json parameters) {
    // Stamped on entry to the queue, not on sending, so an event held back by the pause wait or by
    // others ahead of it keeps the time it happened.
    AddUTCTimestampParam(parameters);
    _pendingEvents.push_back({trackingName, std::move(parameters)});
}

// Runs once per LateUpdate and sends at most one event. After a pause change the wait is 2 s: with
// frames of 0.5 s it goes 1.5, 1, 0.5, 0, and the fourth frame sends, because 0 no longer blocks.
// One more frame takes it below 0, where the countdown stops.
void AttributionManager::SendNext(float dt) {
    if (_delayTime >= 0) _delayTime -= dt;
    if (_delayTime > 0 || _pendingEvents.empty()) return;
    // Taken out of the queue before sending, as pop_front destroys the element.
    AttributionEventHolder next = std::move(_pendingEvents.front());
    _pendingEvents.pop_front();
    SendEvent(next.TrackingName, next.Data);
}

void AttributionManager::SendEvent(const std::string& eventName, const Json& parameters) {
    Log::Debug("Attribution event {}: {}", eventName, ConvertToString(parameters));
    AttributionValues values;
    // The service gets a flat table of texts, so nested blocks such as af_user_info travel as JSON
    // text inside a single value, and a mission id of 12 becomes "12".
    for (const auto& [key, value] : parameters.items())
        values.insert_or_assign(key, ConvertToString(value));
    OutsideServices::Instance().Attribution().SendEvent(eventName, values);
}

std::string AttributionManager::ConvertToString(const Json& value) {
    // Dumping a string as JSON would wrap it in quotes, so text is returned directly: skip stays
    // skip.
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

std::string AttributionManager::GetAttributionId() const {
    return OutsideServices::Instance().Attribution().GetAttributionId();
}

void AttributionManager::DebugCacheInfo() const {
    // Uses the same builders as the events, so the log shows the lists as an event built now would
    // carry them.
    Json managers = Json::object();
    AddManagerInfosParam(managers);
    Json machines = Json::object();
    AddMachineInfosParam(machines);
    Log::Info("Attribution blocks: user {}, managers {}, machines {}", DumpJson(_userInfo),
              DumpJson(managers["af_manager_info"]), DumpJson(machines["af_machine_info"]));
}
