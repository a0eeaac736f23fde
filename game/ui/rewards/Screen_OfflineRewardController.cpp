#include "game/ui/rewards/Screen_OfflineRewardController.h"

#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "framework/core/Lifetime.h"
#include "framework/ui/ViewManager.h"
#include "game/model/UserData.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/rewards/Screen_OfflineRewardView.h"
#include "game/world/map/Map.h"

namespace {
Screen_OfflineRewardController* s_instance = nullptr;
}

Screen_OfflineRewardController& Screen_OfflineRewardController::Instance() {
    if (s_instance) return *s_instance;
    s_instance = new Screen_OfflineRewardController();
    s_instance->_focus = Application::FocusChanged.Subscribe([](bool focused) {
        if (focused && s_instance) s_instance->CheckPushPopup();
    });
    Map::IsOfflineIncomePending = [] { return s_instance && s_instance->IsPending(); };
    // The screen has no way back: while it is up the back key reaches nothing under it either. Taken before the
    // frame's buttons look at it.
    if (Scene::HasCurrent())
        Scene::Current().AddSystem(FrameStage::FirstFrame, [] {
            if (!Showing) return;
            if (auto* manager = Quillon::UI::ViewManager::Instance()) manager->TakeBackKey();
        });
    Quillon::Lifetime::AtTeardown([] {
        Map::IsOfflineIncomePending = nullptr;
        Showing = false;
        delete std::exchange(s_instance, nullptr);
    });
    return *s_instance;
}

bool Screen_OfflineRewardController::Available() {
    const int64_t lastOnline = Quillon::UserData::LastOnlineTime.Value();
    if (lastOnline <= 0) return false;
    const int64_t away = Time::NowLocalTicks() - lastOnline;
    if (away <= 0) return false;
    const double minutes = static_cast<double>(away) / static_cast<double>(ticks::PerMinute);
    if (minutes < MIN_LIMIT_OFFLANE_TIME) return false;
    return TutorialManager::Instance().IsPassTutorial(TutorialStep::HireWorker3);
}

void Screen_OfflineRewardController::CheckPushPopup() {
    if (!Available() || Showing) return;
    disposable.Release();
    disposable = Scene::Current().Timers().After(0.5f, [this] { Open(); });
}

void Screen_OfflineRewardController::Open() {
    disposable.Release();
    // A lesson on show keeps the player's attention: the welcome back waits until its steps are done. (A step
    // saved when the game closed mid-lesson resumes only after the welcome back.)
    const TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsActiveTutorial.Value() && tutorial.CurrentStep() != TutorialStep::None) {
        disposable = Scene::Current().Timers().After(0.5f, [this] { Open(); });
        return;
    }
    // One still closing finishes first; its close stamps the leaving time.
    Screen_OfflineRewardView::Close(ViewLayerType::Highest);
    Screen_OfflineRewardView::Show(ShowType::Push, ViewLayerType::Highest);
}
