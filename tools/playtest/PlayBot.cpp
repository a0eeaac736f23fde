#include "tools/playtest/PlayBot.h"

#include "engine/base/Json.h"
#include "engine/host/DriverHooks.h"
#include "engine/ui/Canvas.h"
#include "game/data/ConfigTutorial.h"
#include "game/data/GameTables.h"
#include "game/model/UserData.h"
#include "game/world/map/Map.h"
#include "game/world/stores/StoreBase.h"
#include "game/world/vehicles/SleepVehicleInProductionChain.h"
#include "tools/playtest/Playtest.h"

#include <fmt/format.h>

namespace {

// How long the bot leaves the game to itself after each kind of move.
constexpr double AfterTap = 0.4;
constexpr double Idle = 1.0;
// Widgets the tutorial lifts above its dimming sort from here up, below the next layer.
constexpr int LiftedFrom = 550;
constexpr int LiftedTo = 600;

std::string EventOf(const UISystem::ButtonInfo& button) {
    if (DriverHooks::EventOf && button.node) return DriverHooks::EventOf(*button.node).name;
    return button.events.empty() ? std::string() : button.events.front();
}

// None until the save is read.
TutorialStep CurrentStep() {
    const auto& tutorial = Quillon::UserData::TutorialData.Value();
    return tutorial ? tutorial->CurrentStep : TutorialStep::None;
}

bool Lifted(const UISystem::ButtonInfo& button) {
    if (!button.node) return false;
    const Canvas* canvas = button.node->GetComponentInParent<Canvas>();
    return canvas && canvas->SortOrder >= LiftedFrom && canvas->SortOrder < LiftedTo;
}

} // namespace

bool PlayBot::Play(double seconds, std::string& error) {
    _startFrame = _driver.Frames();
    while (Elapsed() < seconds) {
        if (_driver.Finished()) {
            error = "the game quit";
            return false;
        }
        if (!Act()) Wait(Idle);
    }
    return true;
}

bool PlayBot::Act() {
    const Buttons buttons = ReadyButtons();
    if (CurrentStep() != TutorialStep::None && FollowTutorial(buttons)) return true;
    return PlayFreely(buttons);
}

// The tutorial's own "next" button first; then whatever it lifted above its dimming; then the steps that wait for a
// tap on the world.
bool PlayBot::FollowTutorial(const Buttons& buttons) {
    if (PressIfReady(buttons, "CompleteTutorial")) return true;
    if (TapLifted(buttons)) return true;
    return TapWorldStep();
}

bool PlayBot::TapWorldStep() {
    Map* map = Map::Instance();
    if (!map) return false;
    switch (CurrentStep()) {
    case TutorialStep::HireWorker1:
    case TutorialStep::HirePlanter1:
        for (const Ref<StoreBase>& vineyard : map->Vineyards())
            if (vineyard && Touch(vineyard->ID())) return true;
        return false;
    case TutorialStep::UpgradeMachine2: {
        const auto& rows = Quillon::ConfigMachine::Instance().dataArray();
        return !rows.empty() && Touch(rows.front().ID);
    }
    case TutorialStep::WakeDriverFirst2:
        for (const Ref<SleepVehicleInProductionChain>& vehicle : map->SleepVehiclesInProductionChain())
            if (vehicle && vehicle->IsSleeping() && Touch(vehicle->ID())) return true;
        return false;
    default:
        return false;
    }
}

// Between the tutorial's steps and after it: wake the drivers and claim what is ready.
bool PlayBot::PlayFreely(const Buttons& buttons) {
    for (const char* name : {"WakeUp", "ClaimMission"})
        if (PressIfReady(buttons, name)) return true;
    return false;
}

// Reading

PlayBot::Buttons PlayBot::ReadyButtons() const {
    Buttons ready;
    for (UISystem::ButtonInfo& button : UISystem::Buttons(_driver.GetGame().GetScene()))
        if (button.reachable && button.interactable) ready.push_back(std::move(button));
    return ready;
}

// Acting

bool PlayBot::TapLifted(const Buttons& buttons) {
    for (const UISystem::ButtonInfo& button : buttons) {
        if (!Lifted(button)) continue;
        TapButton(button);
        return true;
    }
    return false;
}

bool PlayBot::PressIfReady(const Buttons& buttons, std::string_view name) {
    for (const UISystem::ButtonInfo& button : buttons) {
        if (button.name != name && EventOf(button) != name) continue;
        TapButton(button);
        return true;
    }
    return false;
}

void PlayBot::TapButton(const UISystem::ButtonInfo& button) {
    Send(fmt::format("tap {} {}", button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2));
    Wait(AfterTap);
}

bool PlayBot::Touch(const std::string& id) {
    if (!Send("touch " + id)) return false;
    Wait(AfterTap);
    return true;
}

bool PlayBot::Send(const std::string& command) {
    const Json answer = Json::parse(_driver.Execute(command));
    return answer.value("ok", false);
}

void PlayBot::Wait(double seconds) { Send(fmt::format("wait {}", seconds)); }

double PlayBot::Elapsed() const {
    return static_cast<double>(_driver.Frames() - _startFrame) * _driver.Options().frame;
}
