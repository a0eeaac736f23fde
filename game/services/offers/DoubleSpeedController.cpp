/*
 * Runs the offer as a cycle: a showing, then a boost if it is accepted, then a cooldown that leads
 * to the next showing. CheckStart picks the phase from the saved time stamps, and each phase's
 * countdown moves on to the next one when it ends. The phases share one countdown, cd, and one
 * timer, interval, so a phase that starts takes both over from the last. PauseAppear stops the
 * timer until the popup's answer starts another phase. CheckStart also gathers the target lists,
 * which serve both to add and to remove the buff.
 */
#include "game/services/offers/DoubleSpeedController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigNPC.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/services/offers/OfferTimers.h"
#include "game/services/production/BuffManager.h"
#include "game/services/production/MachineService.h"
#include "game/services/progression/TutorialManager.h"

#include <fmt/format.h>

#include <memory>

using namespace Quillon;

namespace {
// Both the timer's period and the time fed to cd at each tick; if the two differed, the countdown
// would drift from real time.
constexpr float TickSeconds = 0.5f;

// Fetched afresh at every use: Reset replaces the record.
std::shared_ptr<DoubleSpeedData> Data() { return UserData::DoubleSpeedData.Value(); }

bool Unlocked() { return TutorialManager::Instance().IsPassTutorial(TutorialStep::UpgradeMachine3); }
} // namespace

void DoubleSpeedController::CheckStart() {
    if (!Unlocked()) return;
    CollectTargets();
    isAppearing = false;
    state = State::None;
    ApplingCommand.Execute(false);
    // Taken off before StartActive may add it again, so that a resumed boost isn't applied twice.
    RemoveBuff();
    if (!IsUnlock()) {
        interval.Release();
        ActiveCommand.Execute(false);
        return;
    }
    if (FirstTime()) {
        StartCooldown(false);
        return;
    }
    const int64_t now = Time::NowLocalTicks();
    const auto data = Data();
    // A boost begun 50 s ago resumes with 70 s left. The stamp outlives the boost, so a nonzero
    // value alone doesn't mean that one is running.
    if (data->StartTimeSpeedup != 0 && now < data->StartTimeSpeedup + ACTIVEBUFF_DURATION * ticks::PerSecond) {
        StartActive(false);
    } else if (data->DisappearTime != 0 && now < data->DisappearTime + data->CooldownDuration) {
        ContinueCooldown();
    } else {
        // A fresh record, whose own check starts a cooldown that the showing then replaces, for its full 10 s.
        Reset(false);
        StartAppear(false);
    }
}

void DoubleSpeedController::Accept() {
    StartActive(true);
    cd.Pause(false);
}

void DoubleSpeedController::Cancel() {
    cd.Pause(false);
    StartCooldown(false);
}

void DoubleSpeedController::PauseAppear() {
    // A repeated tap ends here, since the first one cleared isAppearing.
    if (!isAppearing) return;
    cd.Pause(true);
    interval.Release();
    isAppearing = false;
}

void DoubleSpeedController::Reset(bool resetTimeCd) {
    RemoveBuff();
    UserData::DoubleSpeedData.SetAndRaise(std::make_shared<DoubleSpeedData>());
    // Stamps the new record, so that CheckStart no longer sees a first time and carries on this
    // wait instead of drawing another.
    if (resetTimeCd) StartCooldown(false);
    CheckStart();
}

bool DoubleSpeedController::IsUnlock() {
    if (unlockCond1 && unlockCond2) return true;
    if (!unlockCond1) {
        for (const ConfigMachineData& row : ConfigMachine::Instance().dataArray()) {
            if (row.MachineType == MachineType::Packing) continue;
            auto machine = MachineService::Instance().UserMachineData(row.ID);
            if (!machine) continue;
            // With a maximum of 10 the limit is 6.6: 6 passes, 7 doesn't. One such machine is
            // enough, and unlockCond1 stays set when it is upgraded later.
            if (machine->Level().second <= RATIO_MAX_AVAILABLE * static_cast<float>(row.MaxLevelEvolve)) {
                unlockCond1 = true;
                break;
            }
        }
    }
    unlockCond2 = Unlocked();
    return unlockCond1 && unlockCond2;
}

bool DoubleSpeedController::FirstTime() const {
    const auto data = Data();
    return !data || (data->DisappearTime == 0 && data->StartTimeSpeedup == 0);
}

// The phases. Each starts its countdown unpaused: a showing held still by a tap must not freeze what follows.

void DoubleSpeedController::StartAppear(bool fullTimeAppear) {
    // The full length, unless a saved AppearTime shows that part of it has passed.
    float left = APPEAR_TIME;
    const int64_t now = Time::NowLocalTicks();
    if (fullTimeAppear) {
        Data()->AppearTime = now;
        UserData::DoubleSpeedData.Raise();
    } else if (const int64_t appearTime = Data()->AppearTime; appearTime != 0) {
        const int64_t end = appearTime + APPEAR_TIME * ticks::PerSecond;
        if (now >= end) {
            StartCooldown(false);
            return;
        }
        left = static_cast<float>((end - now) / ticks::PerSecond);
    }
    state = State::Appear;
    ApplingCommand.Execute(false);
    ActiveCommand.Execute(true);
    isAppearing = true;
    CooldownAppear.Set(left / APPEAR_TIME);
    cd.Pause(false);
    cd.Restart(APPEAR_TIME);
    // With 4 s left the share starts at 0.4 and elapse at 6, so the countdown still runs against
    // the full 10 s.
    cd.elapse = APPEAR_TIME - left;
    DurationRemain.Set("");
    interval = OfferTimers::EveryFrame([this] {
        cd.Update(Time::DeltaTime());
        CooldownAppear.Set(cd.remain() / cd.duration);
        if (!cd.isFinished()) return;
        // Released before StartCooldown, which stores the next timer in the same field; released
        // afterwards, that new timer would be the one to stop.
        interval.Release();
        CooldownAppear.Set(0);
        isAppearing = false;
        StartCooldown(false);
    });
    UserData::DoubleSpeedData.Raise();
}

void DoubleSpeedController::StartActive(bool fromBegin) {
    state = State::Active;
    isAppearing = true;
    CooldownAppear.Set(0);
    ApplingCommand.Execute(true);
    cd.Pause(false);
    if (fromBegin) {
        Data()->StartTimeSpeedup = Time::NowLocalTicks();
        AddBuff();
        cd.Restart(ACTIVEBUFF_DURATION);
    } else {
        AddBuff();
        const int64_t end = Data()->StartTimeSpeedup + ACTIVEBUFF_DURATION * ticks::PerSecond;
        // Time away counts: the rest comes from the saved stamp, not from where the countdown
        // stopped.
        cd.Restart(static_cast<float>(ticks::ToSeconds(end - Time::NowLocalTicks())));
    }
    DurationRemain.Set(FormatRemain(static_cast<int>(cd.remain())));
    interval = OfferTimers::Every(TickSeconds, [this] {
        cd.Update(TickSeconds);
        // The cast drops the fraction: 119.5 s shows as 01:59.
        DurationRemain.Set(FormatRemain(static_cast<int>(cd.remain())));
        if (!cd.isFinished()) return;
        interval.Release();
        DurationRemain.Set(FormatRemain(0));
        RemoveBuff();
        StartCooldown(true);
    });
    UserData::DoubleSpeedData.Raise();
}

void DoubleSpeedController::StartCooldown(bool isAccept) {
    state = State::Cooldown;
    ApplingCommand.Execute(false);
    const int seconds = isAccept ? Random::Range(ACCEPT_COOLDOWN_MIN, ACCEPT_COOLDOWN_MAX + 1)
                                 : Random::Range(CANCEL_COOLDOWN_MIN, CANCEL_COOLDOWN_MAX + 1);
    auto data = Data();
    // Start and length are saved together, as CheckStart needs both to tell whether the wait is
    // over. A draw of 75 s ends 75 s from now by the clock, even if the game is closed meanwhile.
    data->DisappearTime = Time::NowLocalTicks();
    data->CooldownDuration = seconds * ticks::PerSecond;
    ActiveCommand.Execute(false);
    cd.Pause(false);
    cd.Restart(static_cast<float>(seconds));
    RunCooldownTimer();
    UserData::DoubleSpeedData.Raise();
}

// The cooldown that was running when the game last stopped; the save already has it.
void DoubleSpeedController::ContinueCooldown() {
    const auto data = Data();
    const int64_t left = data->DisappearTime + data->CooldownDuration - Time::NowLocalTicks();
    // The clock is read again after CheckStart's test, so the wait can have ended in between.
    if (left <= 0) {
        StartAppear(false);
        return;
    }
    state = State::Cooldown;
    ActiveCommand.Execute(false);
    cd.Pause(false);
    cd.Restart(static_cast<float>(ticks::ToSeconds(left)));
    RunCooldownTimer();
}

void DoubleSpeedController::RunCooldownTimer() {
    interval = OfferTimers::Every(TickSeconds, [this] {
        cd.Update(TickSeconds);
        if (!cd.isFinished()) return;
        interval.Release();
        StartAppear(true);
    });
}

// The boost

void DoubleSpeedController::CollectTargets() {
    // CheckStart can run many times; without the clearing, each run would list the same ids again.
    idsAffectedProcessTime.clear();
    idsAffectedSpeed.clear();
    for (const ConfigNPCData& row : ConfigNPC::Instance().dataArray())
        if (row.NPCType == NPCType::Common) idsAffectedProcessTime.push_back(row.ID);
    for (const ConfigMachineData& row : ConfigMachine::Instance().dataArray())
        idsAffectedProcessTime.push_back(row.ID);
    for (const ConfigVehicleData& row : ConfigVehicle::Instance().dataArray())
        if (row.VehicleInchargeType == VehicleInchargeType::Production) idsAffectedSpeed.push_back(row.ID);
}

// Both groups use the Speed attribute but opposite factors: 0.5 shortens a process, so 8 s become
// 4, while 2.0 raises a vehicle's speed.
void DoubleSpeedController::AddBuff() {
    BuffManager& buffs = BuffManager::Instance();
    buffs.AddBuffTargets(BuffManager::ADS_DOUBLE_SPEED, idsAffectedProcessTime,
                         {{AttributeType::Speed, REDUCE_PROCESSTIME_RATE}});
    buffs.AddBuffTargets(BuffManager::ADS_DOUBLE_SPEED, idsAffectedSpeed,
                         {{AttributeType::Speed, VEHICLE_BUFF_SPEED_RATE}});
}

// Takes the buff off the ids in the lists, so these must still hold every id that AddBuff used.
void DoubleSpeedController::RemoveBuff() {
    BuffManager& buffs = BuffManager::Instance();
    buffs.RemoveBuffTargets(BuffManager::ADS_DOUBLE_SPEED, idsAffectedProcessTime);
    buffs.RemoveBuffTargets(BuffManager::ADS_DOUBLE_SPEED, idsAffectedSpeed);
}

std::string DoubleSpeedController::FormatRemain(int seconds) {
    if (seconds < 0) seconds = 0;
    // 75 gives 01:15; a negative rest shows as 00:00.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
