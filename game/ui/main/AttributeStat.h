#pragma once
// The value comparison of the manager popup: for the card's kind of effect, its rows of values now and at the next
// level, in its own panel, and, for wagon and storage managers, the automation switch once the card's level reaches
// what the current map asks (else the level it needs).
//
//     <AttributeStat Datas="MachineManager = Income; StorageManager = Storage; VehicleManager = Vehicle" .../>
//     stat->SetStat(card);
//
// Only the player's taps on a switch save the flag; drawing another card sets the switches quietly.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/TableEnums.h"
#include "game/ui/main/CompareStatComp.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Quillon {
class UserNPCManager;
}

// The panel shown for one kind of effect.
struct AttributeStatData {
    ::BuffEffect BuffType{};
    Ref<Node> Holder;
};
// "effect = panel path", entries joined by ";".
bool ParseField(std::string_view text, std::vector<AttributeStatData>& out, FieldContext& context);
void CopyField(std::vector<AttributeStatData>& to, const std::vector<AttributeStatData>& from, const CloneMap& map);

class AttributeStat final : public Component {
public:
    std::vector<AttributeStatData> Datas;

    Ref<CompareStatComp> Income;
    Ref<CompareStatComp> VehicleCapacity;
    Ref<CompareStatComp> VehicleSpeed;
    Ref<CompareStatComp> StorageCapacity;
    Ref<CompareStatComp> StorageMax;
    Ref<CompareStatComp> StorageValue;
    Ref<CompareStatComp> StorageFreq;
    Ref<CompareStatComp> Sale;

    // The wagon automation switch.
    Ref<Toggle> DriveAuto;
    Ref<Text> AutoLvlNeed;
    Ref<Node> groupToggle_Vehicle_On;
    Ref<Node> groupToggle_Vehicle_Off;
    // The recurring-order switch.
    Ref<Toggle> StorageAuto;
    Ref<Text> StorageAutoLvlTxt;
    Ref<Text> StorageAutoLvlNeed;
    Ref<Node> groupToggle_Storage_On;
    Ref<Node> groupToggle_Storage_Off;

    void SetStat(const std::shared_ptr<Quillon::UserNPCManager>& dat);
    const std::shared_ptr<Quillon::UserNPCManager>& Shown() const { return _dat; }

    // The switches' handlers: a player's change of the shown card's switch.
    void OnDriveAutomateSelect(bool active);
    void OnRecurringAutomateSelect(bool active);

protected:
    void OnStart() override;

private:
    void FillRows(::BuffEffect buffType, const Quillon::UserNPCManager& dat);
    void SetSwitch(const Quillon::UserNPCManager& dat, Toggle* toggle, Node* on, Node* off, Text* levelNeed);
    void ShowHolder(::BuffEffect buffType);

    std::shared_ptr<Quillon::UserNPCManager> _dat;
};
BOOST_DESCRIBE_STRUCT(AttributeStat, (Component),
                      (Datas, Income, VehicleCapacity, VehicleSpeed, StorageCapacity, StorageMax, StorageValue,
                       StorageFreq, Sale, DriveAuto, AutoLvlNeed, groupToggle_Vehicle_On, groupToggle_Vehicle_Off,
                       StorageAuto, StorageAutoLvlTxt, StorageAutoLvlNeed, groupToggle_Storage_On,
                       groupToggle_Storage_Off))
