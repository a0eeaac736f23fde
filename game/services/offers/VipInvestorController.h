#pragma once
// The VIP investor: from time to time he drives onto the map and offers 180 to 300 seconds' worth of income for a
// rewarded ad. A refusal sends him away for 90 to 149 s, an acceptance for 135 to 224 s. Unlocked by the wagon-buying
// tutorial step. The last acceptance or refusal is saved in VipInvestorTickCooldown; the nested VisualController
// moves his wagon and himself in and out.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/services/offers/OfferCharacter.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <memory>

class VipInvestorController : public Quillon::Single<VipInvestorController> {
public:
    // Seconds; the maxima are not reached.
    static constexpr int BONUS_MIN = 180;
    static constexpr int BONUS_MAX = 300;
    static constexpr int CANCEL_COOLDOWN_MIN = 90;
    static constexpr int CANCEL_COOLDOWN_MAX = 150;
    static constexpr int ACCEPT_COOLDOWN_MIN = 135;
    static constexpr int ACCEPT_COOLDOWN_MAX = 225;

    // The arrival and departure of the wagon and the investor: the wagon drives in, he walks to the player, and on
    // leaving he walks back and the wagon drives off.
    class VisualController {
    public:
        enum class State { None = 0, WagonMoveIn = 1, NpcMoveIn = 2, Idle = 3, NpcMoveOut = 4, WagonMoveOut = 5 };
        BOOST_DESCRIBE_NESTED_ENUM(State, None, WagonMoveIn, NpcMoveIn, Idle, NpcMoveOut, WagonMoveOut)

        // The map's two characters, handed over whenever the investor becomes available.
        void Init(std::shared_ptr<OfferCharacter> npc, std::shared_ptr<OfferCharacter> wagon);
        // Coming when he was away; leaving at once while still arriving, on foot and then by wagon while waiting.
        void SetActive(bool active);
        void SetState(State s);
        // The state only; the characters are left where they are.
        void Reset() { state = State::None; }
        State CurrentState() const { return state; }

    private:
        State state = State::None;
        std::shared_ptr<OfferCharacter> npc;
        std::shared_ptr<OfferCharacter> wagon;
        // Grows at every change, so that the arrival of an abandoned move is ignored.
        int _moves = 0;
    };

    // When the map starts.
    void Init();
    // The offer can be taken; a tap on the wagon or the main screen's button opens the popup only then.
    bool Available() const { return available; }
    // A change is announced on AvailableCommand and moves the characters.
    void SetAvailable(bool value);

    // When the popup opens: the reward's seconds of income.
    void GenerateRewardRandomFactor();
    // Coins for the ad: income per second times the drawn factor; 0 before a draw.
    double GetReward() const;
    // After the popup's ad.
    void Accept();
    // The popup was closed.
    void Cancel();
    // The next map: the investor leaves and comes back after a refusal's wait.
    void Reset();
    // Latched once the wagon-buying tutorial step is passed.
    bool CheckUnlock();
    // Replaces the wait: onComplete runs every tickCd ticks.
    void StartCounting(int64_t tickCd, std::function<void()> onComplete);

    Command<bool> AvailableCommand;
    VisualController VController;

private:
    friend class Quillon::Single<VipInvestorController>;
    VipInvestorController() = default;

    void WaitThenArrive(int seconds);

    Subscription interval;
    Subscription disposable;
    bool init = false;
    float rand = 0;
    bool available = false;
    bool unlocked = false;
};
