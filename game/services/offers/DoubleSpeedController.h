#pragma once
// The double-speed offer: an icon that shows for 10 s at random intervals. Watching its ad makes every worker and
// machine work twice as fast and every production vehicle drive twice as fast for 120 s. Declining, or letting the
// icon run out, waits 60 to 90 s before the next showing; a boost is followed by 90 to 135 s. The wall-clock stamps
// in DoubleSpeedData let the cycle carry on across restarts and focus changes. One timer runs at a time.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/common/Cooldown.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

class DoubleSpeedController : public Quillon::Single<DoubleSpeedController> {
public:
    enum class State { None = 0, Appear = 1, Active = 2, Cooldown = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(State, None, Appear, Active, Cooldown)

    static inline const std::string UNLOCK_MACHINE_UPGRADE = "SortAndCleanMachine_1";
    // Seconds
    static constexpr int ACTIVEBUFF_DURATION = 120;
    static constexpr int CANCEL_COOLDOWN_MIN = 60;
    static constexpr int CANCEL_COOLDOWN_MAX = 90;
    static constexpr int ACCEPT_COOLDOWN_MIN = 90;
    static constexpr int ACCEPT_COOLDOWN_MAX = 135;
    static constexpr int APPEAR_TIME = 10;
    // Owned machines evolved beyond this share of their maximum do not unlock the offer.
    static constexpr float RATIO_MAX_AVAILABLE = 0.66f;
    static constexpr float REDUCE_PROCESSTIME_RATE = 0.5f;
    static constexpr float VEHICLE_BUFF_SPEED_RATE = 2.0f;

    // Derives the phase from the save: when the main screen is built, when the game regains focus, and after Reset.
    void CheckStart();
    // The ad on the popup was watched: a full boost.
    void Accept();
    // The popup was closed without a boost.
    void Cancel();
    // The icon was tapped while showing: the showing holds still until the popup is answered.
    void PauseAppear();
    // Ends any boost and starts afresh; with resetTimeCd a 60 to 90 s wait first. The next map calls Reset(true).
    void Reset(bool resetTimeCd);

    bool IsUnlock();
    // Never shown and never boosted.
    bool FirstTime() const;
    State CurState() const { return state; }
    bool IsAppearing() const { return isAppearing; }

    // Read by the main screen
    // True when the icon shows up; false when the offer cools down or is locked.
    Command<bool> ActiveCommand;
    // The share of the 10 s showing left, 1 down to 0.
    Reactive<float> CooldownAppear;
    // The boost time left as "mm:ss"; empty while the icon shows.
    Reactive<std::string> DurationRemain;
    // True when a boost starts or resumes, false when the offer leaves it.
    Command<bool> ApplingCommand;

private:
    friend class Quillon::Single<DoubleSpeedController>;
    DoubleSpeedController() = default;

    void StartAppear(bool fullTimeAppear);
    void StartActive(bool fromBegin);
    void StartCooldown(bool isAccept);
    void ContinueCooldown();
    void RunCooldownTimer();
    void AddBuff();
    void RemoveBuff();
    void CollectTargets();
    static std::string FormatRemain(int seconds);

    std::vector<std::string> idsAffectedProcessTime;
    std::vector<std::string> idsAffectedSpeed;
    Subscription interval;
    ::Cooldown cd;
    State state = State::None;
    bool unlockCond2 = false;
    bool unlockCond1 = false;
    bool isAppearing = false;
};
