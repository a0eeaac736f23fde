/*
 * Fills the manager popup's rows from a card and sets its automation switches. SetStat keeps the
 * card in _dat, lets FillRows write the rows for the card's effect, then has ShowHolder pick the
 * panel. SetSwitch draws the wagon or recurring-order switch during that pass without raising its
 * change event. The handlers subscribed in OnStart work on _dat, so a tap changes the card shown
 * last and does nothing before the first SetStat.
 */
#include "game/ui/main/AttributeStat.h"

#include "engine/base/Reflect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameDefine.h"
#include "game/model/UserNPCManager.h"
#include "game/services/orders/OrderService.h"
#include "game/services/production/NPCManagerService.h"

#include <algorithm>

REGISTER_COMPONENT(AttributeStat)

using Quillon::UserNPCManager;

namespace {
using Attributes = OrderedMap<AttributeType, float>;

// A card whose level lists lack an attribute shows 0 for it.
float ValueOf(const Attributes& attributes, AttributeType type) {
    auto found = attributes.find(type);
    return found == attributes.end() ? 0.0f : found->second;
}

std::string Digit(float value) { return DoubleExtensions::ToGameDisplayValue1Digit(value); }

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}
} // namespace

bool ParseField(std::string_view text, std::vector<AttributeStatData>& out, FieldContext& context) {
    return ParseKeyedHolders(text, out, context, &AttributeStatData::BuffType, &AttributeStatData::Holder);
}

void CopyField(std::vector<AttributeStatData>& to, const std::vector<AttributeStatData>& from, const CloneMap& map) {
    CopyKeyedHolders(to, from, map, &AttributeStatData::Holder);
}

void AttributeStat::OnStart() {
    if (DriveAuto) DriveAuto->OnValueChanged.Subscribe(*this, [this](bool on) { OnDriveAutomateSelect(on); });
    if (StorageAuto) StorageAuto->OnValueChanged.Subscribe(*this, [this](bool on) { OnRecurringAutomateSelect(on); });
}

void AttributeStat::SetStat(const std::shared_ptr<UserNPCManager>& dat) {
    // A null card leaves the earlier card, its rows and its panel in place.
    if (!dat) return;
    // Set ahead of the drawing, so that the switch handlers and Shown already refer to the card
    // being drawn.
    _dat = dat;
    const auto& row = dat->Config();
    // A name the enum lacks becomes None, which fills no row and makes ShowHolder fall back to the
    // first panel unless an entry is keyed None.
    const BuffEffect buffType = EnumFromName<BuffEffect>(row.BuffValueType).value_or(BuffEffect::None);
    const auto role = static_cast<SupervisorType>(row.SupervisorType);
    const bool managesAnArea = role == SupervisorType::Production || role == SupervisorType::Sales ||
                               role == SupervisorType::Storage || role == SupervisorType::Vehicle;
    // For other roles no row is written, though their panel is still chosen below.
    if (managesAnArea) FillRows(buffType, *dat);
    ShowHolder(buffType);
}

void AttributeStat::FillRows(BuffEffect buffType, const UserNPCManager& dat) {
    const Attributes& cur = dat.GetCurrentAttributes();
    const Attributes& next = dat.GetNextAttributes();
    const std::string& fmt = dat.Config().ValueFormat;
    // Puts one value into the card's own format. The argument is the raw number for income and
    // sales, but a text already made by Digit for order value and speed.
    auto formatted = [&](const FormatArg& value) { return TextFormat::Format(fmt, {value}); };
    auto pair = [&](AttributeType type) {
        return std::make_pair(formatted(ValueOf(cur, type)), formatted(ValueOf(next, type)));
    };
    switch (buffType) {
    case BuffEffect::MachineManager:
        if (Income) Income->SetValue("Income:", pair(AttributeType::InCome).first, pair(AttributeType::InCome).second);
        break;
    case BuffEffect::StorageManager: {
        auto digits = [&](AttributeType type, CompareStatComp* row, const std::string& caption) {
            if (row) row->SetValue(caption, Digit(ValueOf(cur, type)), Digit(ValueOf(next, type)));
        };
        digits(AttributeType::StorageCapacity, StorageCapacity.Get(), "Storage Capacity:");
        digits(AttributeType::OrderMaxQuantity, StorageMax.Get(), "Max Quantity:");
        if (StorageValue)
            StorageValue->SetValue("Value:", formatted(Digit(ValueOf(cur, AttributeType::OrderValue))),
                                   formatted(Digit(ValueOf(next, AttributeType::OrderValue))));
        // The frequency takes a fixed seconds suffix instead of the card's format, so a Digit text
        // of 30 reads 30s.
        if (StorageFreq)
            StorageFreq->SetValue(
                "Frequency:", TextFormat::Format("{0}s", Digit(ValueOf(cur, AttributeType::OrderFrequency))),
                TextFormat::Format("{0}s", Digit(ValueOf(next, AttributeType::OrderFrequency))));
        if (StorageAutoLvlTxt) StorageAutoLvlTxt->Value = "Recurring Order:";
        SetSwitch(dat, StorageAuto.Get(), groupToggle_Storage_On.Get(), groupToggle_Storage_Off.Get(),
                  StorageAutoLvlNeed.Get());
        break;
    }
    case BuffEffect::VehicleManager:
        // The form without a caption is used here, so this row keeps the caption its asset wrote.
        if (VehicleCapacity)
            VehicleCapacity->SetValue(Digit(ValueOf(cur, AttributeType::Capacity)),
                                      Digit(ValueOf(next, AttributeType::Capacity)));
        if (VehicleSpeed)
            VehicleSpeed->SetValue("Speed:", formatted(Digit(ValueOf(cur, AttributeType::Speed))),
                                   formatted(Digit(ValueOf(next, AttributeType::Speed))));
        SetSwitch(dat, DriveAuto.Get(), groupToggle_Vehicle_On.Get(), groupToggle_Vehicle_Off.Get(), AutoLvlNeed.Get());
        break;
    case BuffEffect::FlashSalePlus:
    case BuffEffect::ClientMagnet:
    case BuffEffect::BizMiner:
    case BuffEffect::MktExpert:
    case BuffEffect::CashMaker: {
        // The effect's name is also the attribute's name: CashMaker reads the attribute called
        // CashMaker. An effect added to this group needs an attribute of the same name, else the
        // row shows the value of None.
        const AttributeType key = EnumFromName<AttributeType>(EnumName(buffType)).value_or(AttributeType::None);
        if (Sale) Sale->SetValue(dat.Config().EffectName, pair(key).first, pair(key).second);
        break;
    }
    default:
        break;
    }
}

// Below the needed level the toggle and both marks are hidden and the level text takes their
// place. From that level on the text is hidden and one mark shows, following the saved flag.
void AttributeStat::SetSwitch(const UserNPCManager& dat, Toggle* toggle, Node* on, Node* off, Text* levelNeed) {
    const auto [fit, need] = dat.AutomationInfo();
    SetActive(on, fit);
    SetActive(off, fit);
    if (!toggle) return;
    toggle->Interactable = fit;
    toggle->GetNode().SetActive(fit);
    // Quietly: drawing a card is not the player switching it.
    const bool isOn = NPCManagerService::Instance().IsAutomationOn(dat.ConfigNPCManagerID());
    toggle->SetIsOnWithoutNotify(isOn);
    if (fit) {
        SetActive(on, isOn);
        SetActive(off, !isOn);
        if (levelNeed) levelNeed->GetNode().SetActive(false);
        return;
    }
    if (!levelNeed) return;
    levelNeed->Value = TextFormat::Format("Need manager level {0}", need);
    levelNeed->GetNode().SetActive(true);
}

void AttributeStat::ShowHolder(BuffEffect buffType) {
    // Everything is hidden before one panel is shown, so a panel listed for several effects still
    // ends up visible.
    for (const AttributeStatData& data : Datas)
        SetActive(data.Holder.Get(), false);
    if (Datas.empty()) return;
    // Searched from the back, so the later of two entries for the same effect wins. With no match
    // the first entry's panel is shown.
    auto last = std::find_if(Datas.rbegin(), Datas.rend(),
                             [buffType](const AttributeStatData& data) { return data.BuffType == buffType; });
    SetActive(last == Datas.rend() ? Datas.front().Holder.Get() : last->Holder.Get(), true);
}

void AttributeStat::OnDriveAutomateSelect(bool active) {
    if (!_dat) return;
    const std::string id = _dat->ConfigNPCManagerID();
    NPCManagerService::Instance().ActiveAutomation(id, active);
    SetActive(groupToggle_Vehicle_On.Get(), active);
    SetActive(groupToggle_Vehicle_Off.Get(), !active);
}

void AttributeStat::OnRecurringAutomateSelect(bool active) {
    if (!_dat) return;
    const std::string id = _dat->ConfigNPCManagerID();
    NPCManagerService::Instance().ActiveAutomation(id, active);
    // Sent after the flag is set, so that whatever the command starts can already find the card's
    // new state.
    OrderService::Instance().TriggerRecurringOrderCommand.Execute(active);
    SetActive(groupToggle_Storage_On.Get(), active);
    SetActive(groupToggle_Storage_Off.Get(), !active);
}
