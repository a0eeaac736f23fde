/*
 * Shows one machine row in one of three states: built, buildable or blocked with a reason. Init
 * copies the row and fills the fixed texts, a change of the machine data picks the state, and the
 * frame update only tests whether the price can be paid. Build runs the purchase and then leaves
 * the screen.
 */
#include "game/ui/economy/Tab_MachineItem.h"

#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/production/MapService.h"
#include "game/ui/economy/Screen_StructureView.h"
#include "game/world/map/Map.h"
#include "game/world/navigation/NavigationManager.h"

REGISTER_COMPONENT(Tab_MachineItem)

using Quillon::UserData;

void Tab_MachineItem::Init(const Quillon::ConfigMachineData& row) {
    _configMachine = row;
    if (_name) _name->Value = row.MachineName;
    if (_description) _description->Value = row.MachineDescription;
    auto owned = MachineService::Instance().UserMachineData(row.ID);
    // Sprite levels start at 1: a machine not owned uses 1, and an owned one at milestone 2 uses
    // 3.
    const int level = owned ? owned->CurrentEvolveMilestone() + 1 : 1;
    if (_icon && GameSprite::Instance())
        _icon->Sprite = GameSprite::Instance()->GetUpgradeSpriteByMachine(row.ID, level);
    if (_buildPriceText) _buildPriceText->Value = DoubleExtensions::ConvertToString(row.Coin);
    if (_buildBtn) _buildBtn->OnClick.Subscribe(*this, [this] { Build(); });
    UserData::MachineData.Subscribe(*this, [this](const auto&) { RefreshInfoOnMachineDataChange(); });
}

void Tab_MachineItem::RefreshInfoOnMachineDataChange() {
    const std::string& id = _configMachine.ID;
    const bool owned = MachineService::Instance().IsOwned(id);
    const bool unlock = MachineService::Instance().CanUnlock(id);
    // At most one of the check, the hint and the build button shows, since the three conditions
    // exclude each other.
    const bool hint = !owned && !unlock;
    if (_checkGO) _checkGO->SetActive(owned);
    if (_hint) _hint->SetActive(hint);
    if (_buildBtnBG) _buildBtnBG->SetActive(unlock && !owned);
    // The reasons are tried in order, the map first: on map index 1, a machine with UnlockAtMap 2
    // asks for a new factory even if the previous machine is missing too. The middle text is the
    // fallback when neither known condition explains the lock.
    if (!unlock && _hintText) {
        if (MapService::Instance().GetCurmapConfig().Index < _configMachine.UnlockAtMap)
            _hintText->Value = "Require new factory";
        else if (MachineService::Instance().IsOwned(_configMachine.DependencyMachineID))
            _hintText->Value = "Unknown reason!";
        else
            _hintText->Value = "Require previous machine";
    }
    SetSkin(_name, _nameSkinText, !hint);
    SetSkin(_description, _descriptionSkinText, !hint);
    // Switching each picture off and on again redraws it in its new colours.
    for (const Ref<GrayScaleImage>& grey : _grayScaleImages) {
        if (!grey) continue;
        grey->SetEnabled(!unlock);
        grey->GetNode().SetActive(false);
        grey->GetNode().SetActive(true);
    }
}

void Tab_MachineItem::OnUpdate(float) {
    // Affordability matters only while the build button shows, so built and blocked items stop
    // here.
    if (!_buildBtnBG || !_buildBtnBG->ActiveSelf()) return;
    // A balance equal to the price is enough.
    const bool payable = CoinManager::Instance().TotalCoin() >= _configMachine.Coin;
    if (_buildBtn) _buildBtn->Interactable = payable;
    SetSkin(_buildPriceText, _buildPriceTextSkinData, payable);
}

void Tab_MachineItem::Build() {
    // The row is copied first: closing the screen destroys this item.
    const Quillon::ConfigMachineData row = _configMachine;
    // Asked again at the click, because the button's state dates from the last frame update.
    if (!MachineService::Instance().CanBuild(row.ID)) return;
    MachineService::Instance().Build(row.ID);
    if (Map* map = Map::Instance()) map->BuyMachine(row);
    Screen_StructureView::Close(ViewLayerType::Main);
    // Uses the local copy, since the member may be gone once the screen is closed.
    NavigationManager::Instance().ForceFocus(row.ID);
}

// Without a skin the text keeps the colour it has.
void Tab_MachineItem::SetSkin(const Ref<Text>& text, const Ref<FlexibleUIText>& skin, bool primary) {
    if (text && skin) text->Color = primary ? skin->PrimaryColor : skin->SecondaryColor;
}
