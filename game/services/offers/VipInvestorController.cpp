/*
 * Runs the investor's cycle of waiting, offering and leaving, and moves his two characters along
 * with it. Init resumes the wait from the saved stamp; when a wait ends, SetAvailable(true)
 * announces the offer and sends the wagon in. GenerateRewardRandomFactor has to run before Accept,
 * or the reward is 0. Accept and Cancel both withdraw the offer, save a new stamp and start a new
 * random wait. One interval subscription holds the current wait, and VisualController steps
 * through its states by callbacks that carry the number of their move.
 */
#include "game/services/offers/VipInvestorController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/model/UserData.h"
#include "game/services/offers/OfferTimers.h"
#include "game/services/production/CoinManager.h"
#include "game/services/progression/TutorialManager.h"

#include <utility>

using namespace Quillon;

namespace {
// After a start, a reset or a restart the investor comes back this long after the saved stamp.
constexpr int ReturnSeconds = VipInvestorController::ACCEPT_COOLDOWN_MIN;

// A stamp of 0 stands for no wait at all: Init then makes the investor available at once.
void Stamp(int64_t tick) {
    UserData::VipInvestorTickCooldown.Set(tick);
    UserData::VipInvestorTickCooldown.Raise();
}
} // namespace

void VipInvestorController::Init() {
    if (!init) {
        init = true;
        // The first delivery comes inside Subscribe, before the token is kept; the flag ends it then.
        auto waitOver = std::make_shared<bool>(false);
        Subscription wait = UserData::TutorialData.Subscribe([this, waitOver](const auto&) {
            if (*waitOver || !CheckUnlock() || available) return;
            *waitOver = true;
            Cancel();
            disposable.Release();
        });
        if (*waitOver)
            wait.Release();
        else
            disposable = std::move(wait);
    }
    if (!CheckUnlock()) return;
    const int64_t stamp = UserData::VipInvestorTickCooldown.Value();
    if (stamp == 0) {
        SetAvailable(true);
        return;
    }
    // The drawn length of a wait is not saved, so a resumed wait counts a fixed 135 s from the
    // stamp: stamped 100 s ago, 35 s are left; stamped 136 s ago, he comes at once.
    const int64_t due = stamp + ReturnSeconds * ticks::PerSecond;
    const int64_t now = Time::NowLocalTicks();
    if (due < now) {
        SetAvailable(true);
        Stamp(0);
        return;
    }
    StartCounting(due - now, [this] { SetAvailable(true); });
}

void VipInvestorController::SetAvailable(bool value) {
    // The wait's timer keeps repeating after he has arrived; this check turns the later runs into
    // nothing.
    if (available == value) return;
    available = value;
    AvailableCommand.Execute(value);
    VController.SetActive(value);
}

void VipInvestorController::GenerateRewardRandomFactor() {
    rand = static_cast<float>(Random::Range(BONUS_MIN, BONUS_MAX + 1));
}

// At 600 coins a minute and a factor of 240 this is 600 / 60 * 240 = 2400 coins.
double VipInvestorController::GetReward() const { return CoinManager::Instance().IncomePerMin() / 60 * rand; }

void VipInvestorController::Accept() {
    CoinManager::Instance().AddIncome(GetReward(), true);
    SetAvailable(false);
    Stamp(Time::NowLocalTicks());
    WaitThenArrive(Random::Range(ACCEPT_COOLDOWN_MIN, ACCEPT_COOLDOWN_MAX));
}

void VipInvestorController::Cancel() {
    SetAvailable(false);
    Stamp(Time::NowLocalTicks());
    WaitThenArrive(Random::Range(CANCEL_COOLDOWN_MIN, CANCEL_COOLDOWN_MAX));
}

// The old map took the characters with it; nothing is announced.
void VipInvestorController::Reset() {
    UserData::VipInvestorTickCooldown.Set(0);
    // Written directly, because SetAvailable would execute the command and send the characters
    // off.
    available = false;
    unlocked = false;
    VController.Reset();
    Stamp(Time::NowLocalTicks());
    WaitThenArrive(Random::Range(CANCEL_COOLDOWN_MIN, CANCEL_COOLDOWN_MAX));
}

bool VipInvestorController::CheckUnlock() {
    if (!unlocked) unlocked = TutorialManager::Instance().IsPassTutorial(TutorialStep::PurchaseVehicle2);
    return unlocked;
}

void VipInvestorController::StartCounting(int64_t tickCd, std::function<void()> onComplete) {
    interval = OfferTimers::Every(static_cast<float>(ticks::ToSeconds(tickCd)), std::move(onComplete));
}

void VipInvestorController::WaitThenArrive(int seconds) {
    StartCounting(seconds * ticks::PerSecond, [this] { SetAvailable(true); });
}

// The characters

void VipInvestorController::VisualController::Init(std::shared_ptr<OfferCharacter> npcCharacter,
                                                   std::shared_ptr<OfferCharacter> wagonCharacter) {
    npc = std::move(npcCharacter);
    wagon = std::move(wagonCharacter);
}

void VipInvestorController::VisualController::SetActive(bool active) {
    if (!active) {
        SetState(state == State::Idle ? State::NpcMoveOut : State::None);
        return;
    }
    if (state == State::None) SetState(State::WagonMoveIn);
}

void VipInvestorController::VisualController::SetState(State s) {
    state = s;
    // Say the drive in is move 1 and the offer is withdrawn before the wagon arrives: the change
    // to None is move 2, and the wagon's callback, still holding 1, does nothing.
    const int move = ++_moves;
    // Each arrival moves on only while no other change came in between.
    auto then = [this, move](State next) {
        return [this, move, next] {
            if (move == _moves) SetState(next);
        };
    };
    switch (s) {
    case State::None:
        if (wagon) wagon->ForceGone();
        if (npc) npc->ForceGone();
        return;
    case State::WagonMoveIn:
        // He steps out only once his car is there.
        if (npc) npc->SetActive(false);
        if (wagon) wagon->Appear(then(State::NpcMoveIn));
        return;
    case State::NpcMoveIn:
        if (!npc) return;
        npc->SetActive(true);
        npc->Appear(then(State::Idle));
        return;
    case State::Idle:
        return;
    case State::NpcMoveOut:
        if (!npc) return;
        // The callback keeps the character who set off, so he is the one hidden even if Init hands
        // over a new pair while he walks.
        npc->Gone([this, move, character = npc] {
            if (move != _moves) return;
            character->SetActive(false);
            SetState(State::WagonMoveOut);
        });
        return;
    case State::WagonMoveOut:
        if (wagon) wagon->Gone(then(State::None));
        return;
    }
}
