/*
 * Drives one row for a vehicle, which either upgrades it or buys another, as chosen by the type
 * given to Init. Init sets the fixed parts and subscribes, OnDataUpdate rewrites the price and
 * figures when the data changes, and OnUpdate sets the button and price colour from Possible.
 * Clicks and holds share one path into the vehicle service.
 */
#include "game/ui/economy/Tab_VehicleItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/model/UserData.h"
#include "game/model/UserVehicle.h"
#include "game/services/production/VehicleService.h"
#include "game/services/progression/TutorialManager.h"

REGISTER_COMPONENT(Tab_VehicleItem)

using Quillon::UserData;

namespace {
void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

// The stored flag of the vehicle's manager; none stored reads as off.
bool AutomationStored(const std::string& managerId) {
    // The contains test comes first because at throws on a missing key.
    const auto data = UserData::NPCManagerData.Value();
    return data && data->Automation.contains(managerId) && data->Automation.at(managerId);
}
} // namespace

void Tab_VehicleItem::Init(ItemType type, const std::string& id) {
    _itemType = type;
    _id = id;
    auto vehicle = VehicleService::Instance().GetInfo(id);
    const bool upgrade = type == ItemType::UPGRADE;
    // An upgrade row for a managed vehicle shows the manager's card in place of the level badge
    // and the button; a purchase row keeps its button even for such a vehicle.
    const bool managed = upgrade && vehicle->Type() == VehicleType::Managable;
    Show(_levelBG, upgrade && !managed);
    if (_managerCard) {
        _managerCard->GetNode().SetActive(managed);
        if (managed) _managerCard->Init(vehicle->VehicleData().ManagerId);
    }
    Show(_btnBG, !managed);
    if (_price && !managed)
        _price->Value = DoubleExtensions::ConvertToString(upgrade ? vehicle->CostUpgrade() : vehicle->CostBuy());
    if (_btnText) _btnText->Value = upgrade ? "Upgrade" : "Buy";
    if (_title) _title->Value = upgrade ? "Upgrade" : "Purchase More";
    UserData::VehicleData.Subscribe(*this, [this](const auto&) { OnDataUpdate(); });
    // The automation flag lives in the managers' record, so a vehicle with a manager needs this
    // second subscription to keep its ON or OFF text current.
    if (vehicle->Type() == VehicleType::Managable)
        UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { OnDataUpdate(); });
}

void Tab_VehicleItem::OnDataUpdate() {
    // An empty id means Init has not chosen a vehicle yet.
    if (_id.empty()) return;
    auto vehicle = VehicleService::Instance().GetInfo(_id);
    if (_itemType == ItemType::UPGRADE) {
        if (_level) _level->Value = TextFormat::Format("Lv {0}", vehicle->Level());
        // At the top level the word replaces the cost, as there is no further upgrade to price.
        if (_price)
            _price->Value = vehicle->AtMaxLevel() ? "MAX" : DoubleExtensions::ConvertToString(vehicle->CostUpgrade());
        if (!_stat) return;
        std::string stat = TextFormat::Format("Speed: {0}\nCapacity: {1}/{2}",
                                              DoubleExtensions::ToGameDisplayValue1Digit(vehicle->Speed()),
                                              vehicle->Capacity(), vehicle->CapacityMax());
        // The automation line is added only for vehicles that have a manager; the others end with
        // the capacity.
        if (vehicle->Type() == VehicleType::Managable) {
            const bool on = AutomationStored(vehicle->VehicleData().ManagerId);
            stat += TextFormat::Format("\nAutomate: {0}", on ? "<color=green>ON</color>" : "<color=red>OFF</color>");
        }
        _stat->Value = stat;
        return;
    }
    if (_price)
        _price->Value = vehicle->AtMaxQuantity() ? "MAX" : DoubleExtensions::ConvertToString(vehicle->CostBuy());
    // With two owned of at most five, this reads "Quantity: 2/5".
    if (_stat)
        _stat->Value = TextFormat::Format("Quantity: {0}/{1}", VehicleService::Instance().NumVerhicle(_id),
                                          vehicle->VehicleData().MaxQuantity);
}

// CanBuy returns a pair, of which only the yes or no is needed here.
bool Tab_VehicleItem::Possible() const {
    if (_itemType == ItemType::UPGRADE) return VehicleService::Instance().CanUpgrade(_id);
    return VehicleService::Instance().CanBuy(_id).first;
}

void Tab_VehicleItem::OnUpdate(float dt) {
    if (_id.empty()) return;
    // Counts down the second started by OnClick and clears the effect when it runs out, even if
    // the row can no longer be used.
    if (_timeCanPlay_FX > 0) {
        _timeCanPlay_FX -= dt;
        if (_timeCanPlay_FX <= 0 && _fx_Upgrade) _fx_Upgrade->Clear();
    }
    // Asked each frame, so the button also follows changes that raise no vehicle event, such as a
    // growing coin balance.
    const bool possible = Possible();
    if (_btn) _btn->Interactable = possible;
    if (_price && _priceTextSkinData)
        _price->Color = possible ? _priceTextSkinData->PrimaryColor : _priceTextSkinData->SecondaryColor;
}

void Tab_VehicleItem::OnClick() {
    // Ids go by value: a purchase raises keys whose handlers may rebuild the rows.
    const std::string id = _id;
    if (id.empty()) return;
    if (_itemType == ItemType::BUY) {
        VehicleService::Instance().Buy(id);
        // Buying is itself a tutorial step, so the click moves the tutorial on when that step is
        // the current one.
        if (TutorialManager::Instance().CurrentStep() == TutorialStep::PurchaseVehicle2)
            TutorialManager::Instance().CompleteCurrentTutorial();
        return;
    }
    // Tested before the effect, so a click that cannot upgrade plays nothing.
    if (!VehicleService::Instance().CanUpgrade(id)) return;
    // Limits the effect, not the upgrades: five clicks within one second call Upgrade five times
    // while the effect starts once.
    if (_timeCanPlay_FX <= 0) {
        _timeCanPlay_FX = 1;
        if (_fx_Upgrade) _fx_Upgrade->Play();
    }
    VehicleService::Instance().Upgrade(id);
}

// Holding the button repeats the full click, with the same checks and the same limit on the
// effect.
void Tab_VehicleItem::OnHoldClick() { OnClick(); }
