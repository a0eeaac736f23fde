/*
 * Binds one row to a vehicle's model and keeps its price and button in step with it. Init picks
 * the layout once, from the row type and whether a manager runs the vehicle; OnDataUpdate then
 * refreshes only what can change, both on vehicle events and on every frame. Clicks go to
 * VehicleService.
 */
#include "game/ui/economy/VehicleInfoTabItem.h"

#include "game/common/DoubleExtensions.h"
#include "game/model/UserData.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/VehicleService.h"

REGISTER_COMPONENT(VehicleInfoTabItem)

using Quillon::UserData;

void VehicleInfoTabItem::OnCreated() {
    // Subscribed here and not in Init, so running Init again adds no second click handler.
    if (_btn) _btn->OnClick.Subscribe(*this, [this] { ClickBtn(); });
}

void VehicleInfoTabItem::Init(VehicleInfoTab::ItemType type, const std::string& id) {
    _itemType = type;
    _id = id;
    _dat = VehicleService::Instance().GetInfo(id);
    if (_title) _title->Value = id;
    // For a vehicle the service does not know, the row shows the raw id as its title and never
    // subscribes; OnDataUpdate also returns early.
    if (!_dat) return;
    const bool hire = type == VehicleInfoTab::ItemType::HIRE;
    // A hire row is never managed: even for a manager-driven vehicle it keeps its price and
    // button.
    const bool managed = !hire && _dat->Type() == VehicleType::Managable;
    if (_managerCard) {
        _managerCard->GetNode().SetActive(managed);
        if (managed) _managerCard->Init(_dat->VehicleData().ManagerId);
    }
    if (_btnBG) _btnBG->SetActive(!managed);
    if (_btn) {
        _btn->GetNode().SetActive(!managed);
        if (!hire && !managed)
            if (auto* label = _btn->GetNode().GetComponentInChildren<Text>(true)) label->Value = "Upgrade";
    }
    if (_price && !managed)
        _price->Value = DoubleExtensions::ConvertToString(hire ? _dat->CostBuy() : _dat->CostUpgrade());
    OnDataUpdate();
    _disposalbe = UserData::VehicleData.Subscribe([this](const auto&) { OnDataUpdate(); });
}

void VehicleInfoTabItem::OnDataUpdate() {
    if (!_dat) return;
    VehicleService& vehicles = VehicleService::Instance();
    const bool hire = _itemType == VehicleInfoTab::ItemType::HIRE;
    // CanBuy returns a pair whose first part is the yes or no; CanUpgrade returns it directly.
    if (_btn) _btn->Interactable = hire ? vehicles.CanBuy(_id).first : vehicles.CanUpgrade(_id);
    if (_price) _price->Value = DoubleExtensions::ConvertToString(hire ? _dat->CostBuy() : _dat->CostUpgrade());
}

// Coins come and go without a change of the vehicles.
void VehicleInfoTabItem::OnUpdate(float /*dt*/) { OnDataUpdate(); }

void VehicleInfoTabItem::ClickBtn() {
    // By value: a purchase raises keys whose handlers may rebuild the rows.
    const std::string id = _id;
    if (id.empty()) return;
    if (_itemType == VehicleInfoTab::ItemType::HIRE)
        VehicleService::Instance().Buy(id);
    else
        VehicleService::Instance().Upgrade(id);
}
