/*
 * Builds a fresh save on Map_1 in the global user data, opens the main screen over it, and moves
 * the tutorial along by editing its record directly. The constructor stores the map and its owner
 * entry first, and then starts the coin manager and the map's initial objects. Open comes after
 * that, and the tutorial helpers write into the shared record and raise it so that its listeners
 * see the change. Waiting, Passed and the Shown overloads read the outcome back.
 */
#pragma once
// The main screen over the real tables, sprites and screen assets, on the first map of a fresh save, with the tutorial
// record at hand.
#include "../ScreenFixture.h"

#include "engine/scene/Instantiate.h"
#include "game/data/ConfigMap.h"
#include "game/model/MapData.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/MapManager.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/MainGameView.h"

#include <algorithm>
#include <initializer_list>
#include <string>

struct MainHudFixture : ScreenFixture {
    MainHudFixture() {
        Quillon::UserData::SetDefaultConfig();
        Quillon::UserData::MapId.Set(std::string("Map_1"));
        Quillon::UserMapData map;
        map.MapId = Quillon::ConfigMap::Instance().Index().at("Map_1").Index;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign("Map_1", map);
        CoinManager::Instance().Init();
        MapManager::InitOriginPossessionObject("Map_1");
        sprites = Instantiate("Prefabs/GameSprite");
    }

    MainGameView& Open() {
        MainGameView::Show(ShowType::Change, Quillon::UI::ViewLayerType::Main);
        Frame();
        MainGameView* view = MainGameView::Find(Quillon::UI::ViewLayerType::Main);
        EXPECT_TRUE(view);
        return *view;
    }

    static Quillon::TutorialData& Tutorial() { return *Quillon::UserData::TutorialData.Value(); }
    static void Pass(std::initializer_list<TutorialStep> steps) {
        for (TutorialStep step : steps)
            Tutorial().Completed.push_back(step);
        // Adding to the list tells nobody, so the record is raised once, after the whole batch is
        // in.
        Quillon::UserData::TutorialData.Raise();
    }
    // Every step up to and including the last.
    static void PassUpTo(TutorialStep last) {
        // Counts the enum's numbers from 1, so a last step numbered 3 adds 1, 2 and 3. Steps
        // already in the list are added again.
        for (int step = 1; step <= static_cast<int>(last); ++step)
            Tutorial().Completed.push_back(static_cast<TutorialStep>(step));
        Quillon::UserData::TutorialData.Raise();
    }
    static void Current(TutorialStep step) {
        Tutorial().CurrentStep = step;
        Quillon::UserData::TutorialData.Raise();
    }
    static bool Waiting(TutorialStep step) {
        const auto& waiting = Tutorial().WaitingSteps;
        return std::find(waiting.begin(), waiting.end(), step) != waiting.end();
    }
    static bool Passed(TutorialStep step) { return TutorialManager::Instance().IsPassTutorial(step); }

    template <class T>
    static bool Shown(const Ref<T>& part) {
        // An unset reference counts as not shown, and so does a part whose own switch is on under
        // a hidden parent.
        return part && part->GetNode().ActiveInHierarchy();
    }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

    Ref<Node> sprites;
};
