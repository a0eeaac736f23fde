/*
 * Copies the machine row from the Init data, writes its price once and shows or hides the
 * container by asking MachineService whether that machine can be built. The question is repeated
 * on each coin update, while the price text stays as first written. The looping bounce belongs to
 * the marker and ends with it.
 */
#include "game/ui/markers/BuildUIFollowTarget.h"

#include "game/common/DoubleExtensions.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MachineService.h"
#include "game/ui/markers/MarkerData.h"

REGISTER_COMPONENT(BuildUIFollowTarget)

void BuildUIFollowTarget::Init(const InitData& data) {
    SetTarget(Markers::TargetOf(data));
    _action = Markers::ActionAt(data, 1);
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
    // The row has to be taken before the price and the build check, which both read it; an entry
    // of another type leaves the member unchanged.
    if (const auto* row = MainObject::Arg<Quillon::ConfigMachineData>(data, 2)) _machineData = *row;
    if (_priceTxt) _priceTxt->Value = DoubleExtensions::ConvertToString(_machineData.Coin);
    StartBounce();
    CheckCanBuild();
    CoinManager::Instance().UpdateCoinCommand.Subscribe(*this, [this] { CheckCanBuild(); });
}

// Down towards the machine and back, for as long as the marker lives.
void BuildUIFollowTarget::StartBounce() {
    // The old loop is stopped first, so a second Init does not set two tweens on one arrow.
    if (sequence) sequence->Kill();
    if (arrow) sequence = Markers::Bounce(*arrow);
}

void BuildUIFollowTarget::CheckCanBuild() {
    enableContainer = MachineService::Instance().CanBuild(_machineData.ID);
    if (Container) Container->SetActive(enableContainer);
}

void BuildUIFollowTarget::OnClick() { Markers::Call(_action); }

void BuildUIFollowTarget::OnDestroyed() {
    // Bounce repeats until killed, so it has to stop before the arrow goes away.
    if (sequence) sequence->Kill();
    sequence.reset();
    UIFollowTarget::OnDestroyed();
}
