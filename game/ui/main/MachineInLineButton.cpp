/*
 * Sets up one machine's button from its config row, then decides at each tap whether to explain a
 * lock or move the popup to that machine. Init must run first, since it stores the id and row the
 * tap reads and hooks up the click. The map check is fixed at Init, while ownership is asked again
 * at each tap.
 */
#include "game/ui/main/MachineInLineButton.h"

#include "engine/base/Input.h"
#include "engine/ui/Layout.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/services/production/MachineService.h"
#include "game/ui/main/Popup_MachineInfoView.h"

REGISTER_COMPONENT(MachineInLineButton)

using Quillon::UserData;

namespace {
// The Index of the current map; 0 when the saved map has no row.
int CurrentMapIndex() {
    const auto& maps = Quillon::ConfigMap::Instance().Index();
    auto map = maps.find(UserData::MapId.Value().value_or(""));
    return map == maps.end() ? 0 : map->second.Index;
}
} // namespace

void MachineInLineButton::Init(bool selected, const std::string& machineID) {
    _machineId = machineID;
    _selected = selected;
    if (_selectedFrame) _selectedFrame->SetActive(selected);
    if (_icon && GameSprite::Instance())
        _icon->Sprite = GameSprite::Instance()->GetUpgradeSpriteByMachine(machineID, 1);
    if (_grayScaleImage) _grayScaleImage->SetEnabled(!MachineService::Instance().IsOwned(machineID));
    const auto& machines = Quillon::ConfigMachine::Instance().Index();
    auto row = machines.find(machineID);
    _row = row == machines.end() ? Quillon::ConfigMachineData{} : row->second;
    // With UnlockAtMap 3, a current map of Index 2 leaves the button locked and Index 3 opens it.
    // A saved map with no row counts as 0.
    _isMachineUnlock = CurrentMapIndex() >= _row.UnlockAtMap;
    // The one listener: a new Init replaces the last.
    _click = _button ? _button->OnClick.Subscribe([this] { OnClicked(); }) : Subscription();
}

// The order matters: the map comes first, then the dependency, and both hints come before the
// selected check, so even the shown machine can explain itself.
void MachineInLineButton::OnClicked() {
    if (!_isMachineUnlock) {
        if (_hintText) _hintText->Value = "Require new factory";
        ShowHint();
        return;
    }
    MachineService& machines = MachineService::Instance();
    const std::string& dependency = _row.DependencyMachineID;
    if (!dependency.empty() && !machines.IsOwned(dependency)) {
        const auto& rows = Quillon::ConfigMachine::Instance().Index();
        auto row = rows.find(dependency);
        // A dependency with no config row is named by its raw id.
        if (_hintText) _hintText->Value = "Require " + (row == rows.end() ? dependency : row->second.MachineName);
        ShowHint();
        return;
    }
    if (_selected) return;
    // This refusal shows no hint; the tap simply does nothing.
    if (!machines.IsOwned(_machineId) && !machines.CanUnlockToDisplay(_machineId)) return;
    Navigate(_machineId);
}

void MachineInLineButton::Navigate(const std::string& machineID) {
    const auto& rows = Quillon::ConfigMachine::Instance().Index();
    auto row = rows.find(machineID);
    // Leaving before Close keeps the current popup open when the id is unknown.
    if (row == rows.end()) return;
    // The popup and this button are gone when the callback runs: it holds the row by value.
    Popup_MachineInfoView::Close(ViewLayerType::Main,
                                 [target = row->second] { Popup_MachineInfoView::Show(target, true); });
}

void MachineInLineButton::ShowHint() {
    // The text has just changed, so its parent is laid out again before the bubble plays.
    if (_hintText && _hintText->GetNode().Parent()) LayoutRebuilder::ForceRebuild(*_hintText->GetNode().Parent());
    if (_showAnim) _showAnim->Restart();
}

void MachineInLineButton::HideHint() {
    if (_showAnim) _showAnim->PlayBackwards();
}

void MachineInLineButton::OnUpdate(float) {
    if (Input::PrimaryPressedThisFrame()) HideHint();
}
