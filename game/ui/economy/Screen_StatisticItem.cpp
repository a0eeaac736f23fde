/*
 * Fills one machine's row in the statistics from the machine table and the player's own record of
 * it. An owned machine shows its income, its process time and a picture at its evolve level; one
 * not owned shows a faded background, the first-level picture and the arrow. Income and
 * ProcessTime stay on the component after Init, at 0 when the machine is not owned.
 */
#include "game/ui/economy/Screen_StatisticItem.h"

#include "engine/scene/Node.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMachine.h"
#include "game/model/MachineData.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/production/MachineService.h"

#include <algorithm>

REGISTER_COMPONENT(Screen_StatisticItem)

namespace {
// Switched off and on again, so that a picture greyed meanwhile is drawn afresh.
void Blink(Node& node) {
    node.SetActive(false);
    node.SetActive(true);
}

SpriteRef MachinePicture(const std::string& id, int evolveLevel) {
    return GameSprite::Instance() ? GameSprite::Instance()->GetUpgradeSpriteByMachine(id, evolveLevel) : nullptr;
}
} // namespace

void Screen_StatisticItem::Init() {
    const auto& rows = Quillon::ConfigMachine::Instance().dataArray();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ID == _machine_Id; });
    const std::shared_ptr<Quillon::UserMachineData> machine = MachineService::Instance().UserMachineData(_machine_Id);
    if (_txt_MachineName && row != rows.end()) _txt_MachineName->Value = row->MachineName;
    Income = 0;
    ProcessTime = 0;

    if (machine) {
        Income = machine->Income();
        ProcessTime = machine->ProcessTime();
        if (_txt_Income_Value) _txt_Income_Value->Value = DoubleExtensions::ConvertToString(Income) + "/min";
        if (_txt_Productivity_Value)
            _txt_Productivity_Value->Value = DoubleExtensions::ToGameDisplayValue1Digit(ProcessTime) + "s/";
        if (_img_Machine) {
            _img_Machine->GetNode().SetActive(true);
            // Milestones count from 0 and picture levels from 1: milestone 0 takes level 1,
            // milestone 2 takes level 3.
            _img_Machine->Sprite = MachinePicture(_machine_Id, machine->CurrentEvolveMilestone() + 1);
        }
        if (_go_machineIcon) _go_machineIcon->SetEnabled(false);
    } else {
        if (_img_BG) _img_BG->Color.a = 0.6f;
        if (_img_Machine) _img_Machine->Sprite = MachinePicture(row != rows.end() ? row->ID : _machine_Id, 1);
        if (_go_machineIcon) {
            _go_machineIcon->SetEnabled(true);
            Blink(_go_machineIcon->GetNode());
        }
    }
    if (_go_Arrow) {
        _go_Arrow->SetEnabled(!machine);
        Blink(_go_Arrow->GetNode());
    }

    // The marks only mean something among three or more.
    auto data = Quillon::UserData::MachineData.Value();
    // With fewer than three machines owned, both marks are left as they stand, neither shown nor
    // hidden here.
    if (!data || data->Owner.size() < 3) return;
    const auto [best, least] = data->GetBestAndLeastMargin();
    if (best.empty() && least.empty()) return;
    // Each mark is switched both ways, so an item that has lost its place also loses the mark when
    // Init runs again.
    if (_go_BestMargin) _go_BestMargin->SetActive(best == _machine_Id);
    if (_go_LeastMargin) _go_LeastMargin->SetActive(least == _machine_Id);
}
