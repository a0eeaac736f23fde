#include "game/ui/main/Screen_InitializeView.h"

#include "engine/base/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Lifetime.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/analytics/AppAnalyticsManager.h"
#include "game/platform/analytics/AttributionManager.h"
#include "game/platform/analytics/GameSessionManager.h"
#include "game/platform/analytics/SocialSdkManager.h"
#include "game/platform/signin/GameServiceManager.h"
#include "game/services/progression/BattlePassManager.h"
#include "game/services/progression/MapManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/rewards/Screen_OfflineRewardController.h"

#include <fmt/format.h>

REGISTER_COMPONENT(Screen_InitializeView)

using Quillon::UserData;

namespace {
constexpr const char* CrusherId = "CrusherMachine_1";
constexpr const char* WagonId = "RawGrapeWapon";

// A text key that was never written reads as empty.
std::string TextOf(Quillon::ContextProperty<std::string>& key) { return key.Value().value_or(std::string()); }

// Only what has been made so far: a template still to come is left out rather than reported missing each start.
void AddIfPresent(std::vector<std::string>& paths, const std::string& path) {
    if (!path.empty() && Assets::Find(path, {".xml"})) paths.push_back(path);
}

void AddCrusherAndWagon(std::vector<std::string>& paths) {
    const auto& crushers = Quillon::ConfigEvolveMachines::Instance().Index();
    if (auto crusher = crushers.find(std::string(CrusherId)); crusher != crushers.end()) {
        AddIfPresent(paths, crusher->second.DefaultPath);
        for (const std::string& path : crusher->second.MachinePath)
            AddIfPresent(paths, path);
    }
    const auto& vehicles = Quillon::ConfigVehicle::Instance().Index();
    if (auto wagon = vehicles.find(std::string(WagonId)); wagon != vehicles.end())
        AddIfPresent(paths, wagon->second.PrefabPath);
}

// The screens of the first minutes, read ahead so that the first tap on a button opens at once.
void AddScreens(std::vector<std::string>& paths) {
    AddIfPresent(paths, MainGameView::PrefabPath());
    for (const char* name :
         {"Screen_VineYardInfo", "Screen_Structure", "Popup_MachineInfo", "Screen_Statistic", "Screen_FactoryInfo",
          "Screen_DoubleMoney", "Screen_Shop", "Popup_OrderInfo", "Screen_BattlePass"})
        AddIfPresent(paths, fmt::format("UI/{0}/{0}", name));
}

// The map MapManager::Init will create: the saved one, or the first for a new player.
std::string CurrentMapPath() {
    const auto& rows = Quillon::ConfigMap::Instance().dataArray();
    const std::string mapId = TextOf(UserData::MapId);
    if (mapId.empty()) return rows.empty() ? std::string() : rows.front().Path;
    const auto& maps = Quillon::ConfigMap::Instance().Index();
    auto row = maps.find(mapId);
    return row == maps.end() ? std::string() : row->second.Path;
}
} // namespace

void Screen_InitializeView::InitUI() {
    BaseView::InitUI();
    if (_inited) {
        // Shown again from the history after the load: nothing to do but hand over to the main screen.
        After(1.0f, [] { OpenMainScreen(); });
        return;
    }
    Advance(0);
    RunCoroutine(Load());
    Every(0.25f, [this] { TickDots(); });
}

void Screen_InitializeView::TickDots() {
    dot = dot + 1 > 3 ? 0 : dot + 1;
    if (LoadingTxt) LoadingTxt->Value = "Loading" + std::string(static_cast<size_t>(dot), '.');
}

void Screen_InitializeView::Advance(float progress) {
    if (_progress) _progress->SetSliderValue(progress, false);
}

Routine Screen_InitializeView::Load() {
    // The defaults under every key first: the key table then reads only keys that already exist.
    UserData::LoadSave();
    co_await Frames(1);

    if (TextOf(UserData::UserId).empty()) UserData::InitFirstTimeLaunchGame();
    // Before InstallVersion is filled in: an empty one marks a save from a build that did not record it.
    TutorialManager::Instance().CheckAutoPassTutorialSeaportAndUpgradeFactory();
    if (TextOf(UserData::InstallVersion).empty()) UserData::InstallVersion.SetAndRaise(Quillon::AppSettings::Version);
    UserData::CurrentVersion.Set(Quillon::AppSettings::Version);
    Advance(0.1f);

    AttributionManager::Instance().Init();
    GameServiceManager::Instance().Init();
    // A failed sign-in lets the load go on like a successful one.
    co_await GameServiceManager::Instance().DoSignIn(false);
    Advance(0.2f);

    SocialSdkManager::Instance().Init();
    const std::string userId = TextOf(UserData::UserId);
    AdsManager::Instance().Init(userId, true, false, false);
    AppAnalyticsManager::Instance().Init();
    GameSessionManager::Instance().Init();
    MissionManager::Instance().Init();
    BattlePassManager::Instance().Init();
    TutorialManager::Instance().Init();
    Advance(0.3f);
    co_await Frames(1);

    std::vector<std::string> preload;
    AddScreens(preload);
    AddCrusherAndWagon(preload);
    AddIfPresent(preload, CurrentMapPath());
    co_await Preload(preload);
    Advance(0.55f);

    std::vector<std::string> warm;
    AddCrusherAndWagon(warm);
    AddIfPresent(warm, "Prefabs/VFX/Eff_Coin");
    AddIfPresent(warm, "Prefabs/VFX/PlaceBox");
    co_await Frames(1);
    co_await WarmUp(warm);
    Advance(0.8f);

    MapManager::Instance().Init();
    co_await Frames(4);
    co_await Seconds(0.5f);
    Advance(1.0f);
    co_await Frames(3);
    Finish();
}

Routine Screen_InitializeView::Preload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const AssetRequest<Template> request = Template::LoadAsync(path);
        co_await Frames(1);
        auto done = [request] { return request.IsDone(); };
        co_await Until(done);
    }
}

Routine Screen_InitializeView::WarmUp(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        Ref<Node> sample = Instantiate(path);
        co_await Frames(3);
        if (sample) GetScene().Destroy(sample.Get());
        co_await Frames(2);
    }
}

void Screen_InitializeView::Finish() {
    _inited = true;
    // A second game in the same process loads afresh.
    Quillon::Lifetime::AtTeardown([] { _inited = false; });
    // This screen is destroyed here: nothing of it may be used after the call.
    OpenMainScreen();
    // The income of the time away, once the main screen is up.
    Screen_OfflineRewardController::Instance().CheckPushPopup();
}

void Screen_InitializeView::OpenMainScreen() {
    if (auto* manager = Quillon::UI::ViewManager::Instance())
        manager->ChangeView(MainGameView::PrefabPath(), ViewLayerType::Main);
}
