/*
 * Shows one machine from the config row it was opened with: the build panel while the player has
 * no record of it, the upgrade and evolve panels afterwards. RefreshView does the full drawing, on
 * deliveries of the manager cards and after each action, while UpdateView only keeps buttons,
 * price colours and particle timers current between redraws. Events go to the Do methods, which
 * ask the machine service for permission, act and then redraw. The arrows close this popup and
 * open another for the neighbour. Opening lights the machine's outline and focuses the map on it,
 * and closing undoes both.
 */
#include "game/ui/main/Popup_MachineInfoView.h"

#include "engine/base/Time.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigProductionChain.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/NPCManagerService.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"
#include "game/world/machines/MachineSelectedOutline.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationManager.h"

#include <algorithm>

REGISTER_COMPONENT(Popup_MachineInfoView)

using Quillon::ConfigMachineData;
using Quillon::UserData;

namespace {
MachineService& Machines() { return MachineService::Instance(); }

GameSprite* Icons() { return GameSprite::Instance(); }

// Gives an empty sprite while there is no GameSprite instance.
SpriteRef PictureOf(const std::string& id, int level) {
    return Icons() ? Icons()->GetUpgradeSpriteByMachine(id, level) : SpriteRef();
}

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}
// For components, whose node is what gets switched; an unset reference is skipped, so the drawing
// code need not test its widgets.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->GetNode().SetActive(active);
}
// Needed beside the template: for a Ref<Node> the compiler prefers this plain overload, which
// switches the node itself.
void SetActive(const Ref<Node>& node, bool active) { SetActive(node.Get(), active); }

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->Interactable = interactable;
}

void SetText(const Ref<Text>& label, std::string value) {
    if (label) label->Value = std::move(value);
}

// The skin's first colour when affordable (or at its limit), its second when not.
void Skin(const Ref<Text>& label, const Ref<FlexibleUIText>& skin, bool primary) {
    // The colour is left alone unless both the label and its skin are set.
    if (label && skin) label->Color = primary ? skin->PrimaryColor : skin->SecondaryColor;
}

std::string Amount(double value) { return DoubleExtensions::ConvertToString(value); }

double Balance() { return CoinManager::Instance().TotalCoin(); }

// The machine's world object; null when none is registered.
MachineSelectedOutline* OutlineOf(const std::string& machineId) {
    Node* node = NavigationManager::Instance().GetNavigationGameObject(machineId);
    return node ? node->GetComponent<MachineSelectedOutline>() : nullptr;
}
} // namespace

// ---- Opening -------------------------------------------------------------------------------------------------------

void Popup_MachineInfoView::Show(const ConfigMachineData& row, bool fromAnotherMachine) {
    // The parameters are read back by position: the row at 0 in RefreshView, the flag at 1 in
    // InitUI. Changing the order here means changing it there.
    Show(ShowType::Change, ViewLayerType::Main, {row, fromAnotherMachine});
}

void Popup_MachineInfoView::Open(const std::string& machineId) {
    // An id with no row in the machine table opens nothing.
    const auto& rows = Quillon::ConfigMachine::Instance().Index();
    auto row = rows.find(machineId);
    if (row != rows.end()) Show(row->second, false);
}

void Popup_MachineInfoView::InitUI() {
    BaseView::InitUI();
    // True only when an arrow of another machine's popup led here; a missing parameter counts as a
    // fresh opening.
    _fromAnotherMachine = Parameter<bool>(1).value_or(false);
    // Re-created from the layer's history, it has no machine to show.
    _hasRow = Parameter<ConfigMachineData>(0).has_value();
    // Delivers the current cards at once: the first drawing.
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { RefreshView(); });
    if (!_hasRow) return;
    // Comes after the subscription, whose first delivery runs RefreshView and stores the machine's
    // row; the outline and the focus need to know which machine it is.
    Outline(true);
    NavigationManager::Instance().Focus(MachineId(), true, !_fromAnotherMachine);
}

void Popup_MachineInfoView::Outline(bool lit) {
    MachineSelectedOutline* outline = OutlineOf(MachineId());
    // A machine with no registered object in the world, or one without an outline, is simply not
    // lit.
    if (!outline) return;
    if (lit)
        outline->FocusOutlineActive();
    else
        outline->FocusOutlineDeactivated();
}

void Popup_MachineInfoView::Close(std::function<void()> callBack, bool playAnimOut) {
    // The outline, the focus and the tutorial are handled on the first call only; a further call
    // while the popup is closing goes straight to the base, with its callback.
    if (!IsClosing()) {
        Outline(false);
        NavigationManager::Instance().UnFocus();
        TutorialManager::Instance().KeepStepTargetInView();
    }
    BaseView::Close(std::move(callBack), playAnimOut);
}

// ---- Drawing -------------------------------------------------------------------------------------------------------

void Popup_MachineInfoView::RefreshView() {
    if (!_hasRow) return;
    // The dereference relies on the test above: _hasRow is true only if parameter 0 held a row.
    _configMachineData = *Parameter<ConfigMachineData>(0);
    const std::string& id = MachineId();
    // Null means the machine is not built yet, which selects the build panel below. The pointer is
    // fetched again on each redraw, so the first redraw after a build switches panels.
    _userMachineData = Machines().UserMachineData(id);
    SetText(_nameText, _configMachineData.MachineName);
    DrawRouting();
    DrawManagerSlot();
    if (!_userMachineData) {
        DrawBuildPanel();
        return;
    }
    // All the panels are switched both here and in DrawBuildPanel, because the same popup goes
    // from one state to the other when the machine is built.
    SetActive(_upgradePanel, true);
    SetActive(_evolvePanel, true);
    SetActive(_buildPanel, false);
    SetActive(_incomeIcon, true);
    // Milestones count from 0 and pictures from 1, so a machine at milestone 0 shows its level 1
    // picture.
    if (_upgradeIcon) _upgradeIcon->Sprite = PictureOf(id, _userMachineData->CurrentEvolveMilestone() + 1);
    DrawUpgradePanel();
    DrawEvolvePanel();
}

void Popup_MachineInfoView::DrawRouting() {
    const auto& routings = Quillon::ConfigMachineRouting::Instance().Index();
    auto found = routings.find(MachineId());
    // A machine without a routing row belongs to no line and no group, so the line and both arrows
    // are hidden.
    if (found == routings.end()) {
        SetActive(_machinesInLineGroup, false);
        SetActive(_prevButton, false);
        SetActive(_nextButton, false);
        return;
    }
    const Quillon::ConfigMachineRoutingData& routing = found->second;
    const auto& line = routing.MachinesInLine;
    // The strip of machines needs at least three entries; a line of two hides it, and entries past
    // the third are not drawn.
    const bool side = line.size() >= 3;
    SetActive(_machinesInLineGroup, side);
    if (side)
        for (size_t i = 0; i < 3 && i < _machinesInLine.size(); ++i) {
            MachineInLineButton* button = _machinesInLine[i].Get();
            if (!button) continue;
            // An empty id is a gap in the line: its button is hidden and not set up. The first
            // argument of Init marks the machine on show.
            button->GetNode().SetActive(!line[i].empty());
            if (!line[i].empty()) button->Init(line[i] == MachineId(), line[i]);
        }
    if (Icons()) {
        if (_inputIcon) _inputIcon->Sprite = Icons()->GetSpriteByProductType(static_cast<int>(routing.Input));
        if (_outputIcon) _outputIcon->Sprite = Icons()->GetSpriteByProductType(static_cast<int>(routing.Output));
    }
    DrawNeighbours(routing);
}

// Finds the machines the arrows lead to. Whether an arrow is visible depends on the place in the
// whole group, but where it leads and whether it can be pressed depend on the machines that can be
// unlocked.
void Popup_MachineInfoView::DrawNeighbours(const Quillon::ConfigMachineRoutingData& routing) {
    // Cleared first, so that a machine at an end of the list keeps no neighbour from an earlier
    // drawing.
    _prevMachineID.reset();
    _nextMachineID.reset();
    const auto& groups = Quillon::ConfigMachineRouting::Instance().Group<&Quillon::ConfigMachineRoutingData::Group>();
    auto group = groups.find(routing.Group);
    const size_t groupSize = group == groups.end() ? 0 : group->second.size();
    std::vector<Quillon::ConfigMachineRoutingData> open;
    if (group != groups.end())
        for (const auto& row : group->second)
            if (Machines().CanUnlock(row.ID)) open.push_back(row);
    // Sorted after the filter, so locked machines are stepped over: with orders 1 to 4 and 3
    // locked, the list is 1, 2, 4 and the next machine after 2 is 4.
    std::stable_sort(open.begin(), open.end(),
                     [](const auto& a, const auto& b) { return a.OrderInGroup < b.OrderInGroup; });
    for (size_t i = 0; i < open.size(); ++i) {
        // If the shown machine is itself not in the list, no neighbour is set and both arrows end
        // up disabled.
        if (open[i].ID != routing.ID) continue;
        if (i > 0) _prevMachineID = open[i - 1].ID;
        if (i + 1 < open.size()) _nextMachineID = open[i + 1].ID;
    }
    // OrderInGroup counts from 1 and is compared with the full size, locked machines included: in
    // a group of four, machine 1 has no left arrow and machine 4 no right arrow.
    SetActive(_prevButton, routing.OrderInGroup != 1);
    SetActive(_nextButton, routing.OrderInGroup != static_cast<int>(groupSize));
    SetInteractable(_prevButton, _prevMachineID && !_prevMachineID->empty());
    // Going forward asks more than going back: the next machine must also be owned or open for
    // display, while the previous one only has to exist.
    const bool nextOpen = _nextMachineID && !_nextMachineID->empty() &&
                          (Machines().IsOwned(*_nextMachineID) || Machines().CanUnlockToDisplay(*_nextMachineID));
    SetInteractable(_nextButton, nextOpen);
}

bool Popup_MachineInfoView::HasManager() const {
    const std::string& managerId = _configMachineData.NPCManagerId;
    // An empty id and "-1" both mean that the machine has no manager.
    return !managerId.empty() && managerId != "-1";
}

void Popup_MachineInfoView::DrawManagerSlot() {
    // The packing bench takes no manager: no slot at all.
    SetActive(_npcSlot, HasManager());
    if (!HasManager()) return;
    const std::string& managerId = _configMachineData.NPCManagerId;
    auto background = [&](bool active) {
        if (_npcBG) _npcBG->Color = active ? _npcBGActiveColor : _npcBGInactiveColor;
    };
    // Before the machine is built the slot shows a question mark, on the active background colour,
    // in place of the avatar, level and dot.
    if (!Machines().IsOwned(MachineId())) {
        SetActive(_npcNotification, false);
        SetActive(_questionMarkGO, true);
        SetActive(_npcAvatar, false);
        background(true);
        SetActive(_npcLevel, false);
        return;
    }
    NPCManagerService& managers = NPCManagerService::Instance();
    SetActive(_questionMarkGO, false);
    if (_npcAvatar && Icons()) _npcAvatar->Sprite = Icons()->GetNpcManagerSprite(managerId);
    // From here on the machine is built, and what matters is the manager: until owned, the avatar
    // is grey, the level hidden and the background inactive.
    const bool owned = managers.IsOwned(managerId);
    for (const auto& grey : _grayScaleImageForNPC)
        if (grey) grey->SetEnabled(!owned);
    SetActive(_npcLevel, owned);
    background(owned);
    if (owned)
        if (auto card = managers.GetOwnedInfo(managerId)) SetText(_npcLevel, "Lv " + std::to_string(card->Level()));
    // The dot is independent of ownership, since a card still locked may be ready to unlock.
    SetActive(_npcNotification, managers.CanUnlock(managerId) || managers.CanUprade(managerId));
    // Off and on again: whatever the avatar plays starts over.
    SetActive(_npcAvatar, false);
    SetActive(_npcAvatar, true);
}

// Needs a built machine, as do SetUpgradeState, DrawEvolvePanel and SetEvolveState: each
// dereferences _userMachineData without a test, so callers must have checked it.
void Popup_MachineInfoView::DrawUpgradePanel() {
    Quillon::UserMachineData& machine = *_userMachineData;
    SetInteractable(_upgradeBtn, Machines().CanUpgrade(MachineId()));
    const int index = machine.UpgradeMultiplierIndex();
    const int level = machine.Level().first;
    SetText(_upgradeLabel, "Upgrade \n" + _configMachineData.MachineName);
    SetText(_upgradeLevelText, TextFormat::Format("Lv.{0}", level));
    // The multiplier shown is the one the next milestone brings, hence index + 1.
    SetText(_upgradeIncomeMultiplier, TextFormat::Format("X{0:F1}", machine.UpgradeIncomeMultiplierValue(index + 1)));
    // The bar runs from the milestone behind to the one ahead: between levels 25 and 50, level 30
    // gives 5 / 25, a fill of 0.2.
    const int from = machine.UpgradeMultiplierLevelMilestone(index);
    const int to = machine.UpgradeMultiplierLevelMilestone(index + 1);
    SetText(_upgradeMilestoneText, machine.MaxUpgrade() ? std::string("MAX") : TextFormat::Format("Lv.{0}", to));
    SetText(_upgradePrice, Amount(machine.CostUpgrade()));
    SetText(_incomeText, Amount(machine.Income()) + "/min");
    // The last milestone reached: both bounds are the same level, and the bar is full.
    const float fill = from == to ? 1.0f : static_cast<float>(level - from) / static_cast<float>(to - from);
    // Set outright the first time (the bar starts from its asset value), eased after.
    if (_upgradeProgressBar) _upgradeProgressBar->SetSliderValue(fill, !_barShown);
    _barShown = true;
    // Comes after the price has been written, because at the top level it replaces that text with
    // "MAX".
    SetUpgradeState();
}

void Popup_MachineInfoView::SetUpgradeState() {
    Quillon::UserMachineData& machine = *_userMachineData;
    if (machine.MaxUpgrade()) {
        SetText(_upgradePrice, "MAX");
        Skin(_upgradePrice, _upgradePriceTextSkin, true);
        return;
    }
    // A balance equal to the cost is enough. This sets colours only; whether the button can be
    // pressed is asked of CanUpgrade separately.
    const bool affordable = machine.CostUpgrade() <= Balance();
    Skin(_upgradeTitle, _upgradeTitleTextSkin, affordable);
    Skin(_upgradePrice, _upgradePriceTextSkin, affordable);
}

void Popup_MachineInfoView::DrawEvolvePanel() {
    Quillon::UserMachineData& machine = *_userMachineData;
    const int evolveLevel = machine.Level().second;
    SetActive(_evolveMilestoneContainer, evolveLevel < machine.MaxEvolveMilestoneLevel());
    SetText(_evolveMilestoneText,
            TextFormat::Format("Evolve: Lv.{0}", machine.GetLevelRequireToEvolve(machine.CurrentEvolveMilestone())));
    // Both evolve buttons get the same answer, as only one of them is visible at a time: the
    // milestone one when the machine stands at an evolve milestone, the plain one otherwise.
    const bool can = Machines().CanUpgradeEvolveOrEvolve(MachineId());
    SetInteractable(_evolveBtn, can);
    SetInteractable(_evolveBtnAtMilestone, can);
    SetText(_evolveLabel, "Optimize \n" + _configMachineData.MachineName);
    SetText(_evolveLevelText, TextFormat::Format("Lv.{0}", evolveLevel));
    const bool milestone = machine.AtEvolveMilestone();
    SetActive(_evolveBtn, !milestone);
    SetActive(_evolveBtnAtMilestone, milestone);
    SetText(_evolveBtnTxt, milestone ? "Evolve" : "Upgrade");
    SetText(_evolvePrice, Amount(machine.CostEvolve()));
    SetText(_processingText, DoubleExtensions::ToGameDisplayValue1Digit(machine.ProcessTime()) + "s");
    // Runs after the cost has been written, so that "MAX" replaces it; the affordability colours
    // are then skipped.
    if (machine.MaxEvolve()) {
        SetText(_evolvePrice, "MAX");
        Skin(_evolvePrice, _evolvePriceTextSkin, true);
    } else {
        SetEvolveState();
    }

    const auto [managerId, managerLevel] = machine.EvolveNPCInfo();
    const auto& managers = Quillon::ConfigNPCManager::Instance().Index();
    auto manager = managers.find(managerId);
    // The hint appears only while the manager's level falls short and the requirement is a real
    // one: a named manager found in the table, and a level other than -1.
    const bool hint = !machine.FitNpcLevel() && !managerId.empty() && managerLevel != -1 && manager != managers.end();
    SetActive(_evolveNPCHint, hint);
    if (!hint) return;
    _configNPCManagerData = manager->second;
    SetText(_evolveNPCHint, TextFormat::Format("Require {0} Level {1}", _configNPCManagerData.Name, managerLevel));
}

void Popup_MachineInfoView::SetEvolveState() {
    const bool affordable = Balance() >= _userMachineData->CostEvolve();
    Skin(_evolveBtnTxt, _evolveTxt_SkinData, affordable);
    Skin(_evolvePrice, _evolvePriceTextSkin, affordable);
}

// Fills the popup for a machine not built yet. The price comes from the config row, and with no
// record to read, the income and processing time show dashes.
void Popup_MachineInfoView::DrawBuildPanel() {
    SetActive(_upgradePanel, false);
    SetActive(_evolvePanel, false);
    SetActive(_buildPanel, true);
    SetActive(_incomeIcon, false);
    SetText(_buildDescription, std::string());
    SetText(_buildPrice, Amount(_configMachineData.Coin));
    SetText(_processingText, "---");
    SetText(_incomeText, "---");
    if (_buildIcon) _buildIcon->Sprite = PictureOf(MachineId(), 1);
    SetBuildState();
}

void Popup_MachineInfoView::SetBuildState() {
    // One answer drives both the price colour and the button, so the price can look unaffordable
    // for any reason that CanBuild refuses.
    const bool can = Machines().CanBuild(MachineId());
    Skin(_buildPrice, _buildPriceTextSkin, can);
    SetInteractable(_buildBtn, can);
}

void Popup_MachineInfoView::UpdateView() {
    BaseView::UpdateView();
    const float dt = Time::DeltaTime();
    // The early return makes the clear happen once, on the frame the time runs out, and not on
    // every frame after it. The Do methods start a burst only once the time is used up, so a new
    // burst follows the clear of the last one.
    auto countDown = [dt](float& left, const Ref<ParticleSystem>& particle) {
        if (left <= 0) return;
        left -= dt;
        if (left <= 0 && particle) particle->Clear();
    };
    // Counted before the test for a row, so the timers depend only on the passing of frames.
    countDown(_timePlay_UpgradeFX, _upgradeParticle);
    countDown(_timePlay_EvolveFX, _evolveParticle);
    if (!_hasRow) return;
    // The balance moves all the time: the buttons and colours follow it; the texts wait for the next redraw.
    if (!_userMachineData) {
        SetBuildState();
        return;
    }
    // At the limit the balance no longer matters: the "MAX" text and its colour stay as the last
    // redraw left them.
    if (!_userMachineData->MaxEvolve()) {
        const bool can = Machines().CanUpgradeEvolveOrEvolve(MachineId());
        SetInteractable(_evolveBtn, can);
        SetInteractable(_evolveBtnAtMilestone, can);
        SetEvolveState();
    }
    if (!_userMachineData->MaxUpgrade()) {
        SetInteractable(_upgradeBtn, Machines().CanUpgrade(MachineId()));
        SetUpgradeState();
    }
}

// ---- Events --------------------------------------------------------------------------------------------------------

bool Popup_MachineInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                    const std::string& eventName, const EventParams& eventParams) {
    // With no machine to act on, the popup ignores its own events, the close event included, and
    // only the base sees them.
    if (_hasRow) {
        if (eventName == "ClosePopup_MachineInfoView")
            Close(nullptr, true);
        else if (eventName == "Build")
            DoBuild();
        else if (eventName == "Upgrade" || eventName == "Hold_Upgrade")
            DoUpgrade();
        else if (eventName == "Evolve" || eventName == "Hold_Evolve")
            DoEvolve();
        else if (eventName == "PrevMachine")
            StepTo(_prevMachineID);
        else if (eventName == "NextMachine")
            StepTo(_nextMachineID);
        else if (eventName == "Manager")
            OpenManager();
    }
    // Reached after a handled event too, even one that has started closing the popup.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Popup_MachineInfoView::DoBuild() {
    // Taken by value, so a redraw that happens during the calls below cannot change the id they
    // work with.
    const std::string id = MachineId();
    // Asked again at the moment of the click, because the button's state dates from the last frame
    // or redraw.
    if (!Machines().CanBuild(id)) return;
    Machines().Build(id);
    // The service records the build first and the map is told afterwards; without a map instance,
    // the build still stands.
    if (Map* map = Map::Instance()) map->BuyMachine(_configMachineData);
    // Redrawn by hand, since the popup subscribes to the manager cards and not to machines or
    // coins.
    RefreshView();
}

void Popup_MachineInfoView::DoUpgrade() {
    const std::string id = MachineId();
    // While the button is held, this check is what ends the run: once the service refuses, further
    // events do nothing.
    if (!Machines().CanUpgrade(id)) return;
    Machines().Upgrade(id);
    // A held button upgrades many times a second; the burst plays once a second at most.
    if (_timePlay_UpgradeFX <= 0) {
        _timePlay_UpgradeFX = 1;
        if (_upgradeParticle) _upgradeParticle->Play();
    }
    RefreshView();
}

void Popup_MachineInfoView::DoEvolve() {
    const std::string id = MachineId();
    if (!Machines().CanUpgradeEvolveOrEvolve(id)) return;
    Machines().UpgradeEvolve(id);
    // The same limit as for upgrades, with a timer of its own, so an upgrade burst does not hold
    // back an evolve burst.
    if (_timePlay_EvolveFX <= 0) {
        _timePlay_EvolveFX = 1;
        if (_evolveParticle) _evolveParticle->Play();
    }
    RefreshView();
}

void Popup_MachineInfoView::StepTo(const std::optional<std::string>& machineId) {
    // An arrow without a target has no id set, and its event is dropped here even if it arrives.
    if (!machineId || machineId->empty()) return;
    const auto& rows = Quillon::ConfigMachine::Instance().Index();
    auto row = rows.find(*machineId);
    if (row == rows.end()) return;
    // The row is copied into the callback, which therefore needs nothing from this popup once it
    // has closed. The flag true tells the next popup that it was reached from another machine,
    // which changes the last argument of its Focus call.
    Close(ViewLayerType::Main, [target = row->second] { Show(target, true); });
}

void Popup_MachineInfoView::OpenManager() {
    // The slot of a machine not yet built shows only a question mark, so pressing it opens
    // nothing.
    if (!HasManager() || !Machines().IsOwned(MachineId())) return;
    auto manager = NPCManagerService::Instance().GetInfo(_configMachineData.NPCManagerId);
    // A list of one card, so the manager popup shows no arrows.
    NpcManagerInfoPopupView::Show(ShowType::Push, ViewLayerType::Topmost, {NpcManagerInfoPopupData{0, {manager}}});
}
