#pragma once
// Decides when the offline income is due and opens its screen: at start-up, once the main screen is up, and each
// time the game comes back to the front. It also tells the map not to stamp a new leaving time while the income of
// the last absence is waiting or shown, so that going away again does not wipe it out.
//
//     Screen_OfflineRewardController::Instance().CheckPushPopup();
//
// One controller serves the whole run (Instance); each opened screen makes its own as well, which adds nothing.
#include "engine/base/Signal.h"
#include "framework/ui/Controller.h"

#include <cstdint>

class Screen_OfflineRewardController : public Quillon::UI::Controller {
public:
    // Minutes away that earn the screen.
    static constexpr double MIN_LIMIT_OFFLANE_TIME = 2.0;
    static constexpr int64_t PRICE_X3_GEM = 20;

    // Made on first use: from then on it hears the game come back to the front.
    static Screen_OfflineRewardController& Instance();

    // Away for long enough since a stamped leaving time (a clock set back earns nothing), and past the tutorial's
    // third hire.
    static bool Available();
    // From the moment the screen has filled itself in until it closes; a second opening waits for it.
    static inline bool Showing = false;

    // Opens the screen on the Highest layer half a second later when it is due, or, while a lesson is on show, once
    // its steps are done. A second call within that half second replaces the first.
    void CheckPushPopup();
    // An opening is waiting, or the screen is up.
    bool IsPending() const { return Showing || disposable.IsActive(); }

private:
    void Open();

    Subscription disposable;
    Subscription _focus;
};
