#pragma once
// A sensible player for `play`: it may read the game's state to decide, but it acts by input alone, through the same
// commands a script would send. It follows the tutorial, wakes drivers, claims what is ready, and otherwise waits for
// the coins to come in. It starts an ad only when it was told it may.
#include "engine/ui/UISystem.h"

#include <string>
#include <string_view>
#include <vector>

class Playtest;

class PlayBot {
public:
    PlayBot(Playtest& driver, bool watchAds) : _driver(driver), _watchAds(watchAds) {}

    // Plays for that much game time. False, with the reason, when the game quit under it.
    bool Play(double seconds, std::string& error);

private:
    using Buttons = std::vector<UISystem::ButtonInfo>;

    // One decision and the input for it; false when there was nothing to do.
    bool Act();
    bool FollowTutorial(const Buttons& buttons);
    bool TapWorldStep();
    bool PlayFreely(const Buttons& buttons);

    // The buttons a tap reaches now and that answer.
    Buttons ReadyButtons() const;
    bool TapLifted(const Buttons& buttons);
    bool PressIfReady(const Buttons& buttons, std::string_view name);
    void TapButton(const UISystem::ButtonInfo& button);
    bool Touch(const std::string& id);
    // One command of the protocol; false when it was refused.
    bool Send(const std::string& command);
    void Wait(double seconds);
    double Elapsed() const;

    Playtest& _driver;
    bool _watchAds;
    long long _startFrame = 0;
};
