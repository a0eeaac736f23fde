#pragma once
// A sensible player for `play`: it may read the game's state to decide, but it acts by input alone, through the same
// commands a script would send. It follows the tutorial, wakes drivers, claims missions and orders, cancels an order
// that can no longer be served, hires, builds, buys and upgrades while it is saving for nothing bigger, unlocks and
// raises managers, takes the shop's freebies and the battle pass's rewards, and moves to the next map as soon as it
// can. It starts an ad only when it was told it may, and then also takes the timed offers.
#include "engine/ui/UISystem.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Playtest;
namespace Quillon {
struct Order;
}

class PlayBot {
public:
    // A new bot starts saving afresh.
    explicit PlayBot(Playtest& driver);

    // Plays for that much game time, watching ads only when allowed to. False, with the reason, when the game quit
    // under it.
    bool Play(double seconds, bool watchAds, std::string& error);

    // Each move the bot makes goes to standard error when SUNPRESS_PLAYBOT_TRACE is set.
    static bool Tracing();

private:
    using Buttons = std::vector<UISystem::ButtonInfo>;

    // One decision and the input for it; false when there was nothing to do.
    bool Act();
    bool FollowTutorial(const Buttons& buttons);
    bool TapWorldStep();

    // On the screen at the top: its own moves, then leaving it.
    bool OnScreen(const std::string& screen, const Buttons& buttons);
    bool OnStructure(const Buttons& buttons);
    bool OnMachine(const Buttons& buttons);
    bool OnVineyard(const Buttons& buttons);
    bool OnManagers(const Buttons& buttons);
    bool OnFactories(const Buttons& buttons);
    bool OnOrders(const Buttons& buttons);
    // An order on its way that the juice warehouse can no longer serve: its juice is no longer made here and the
    // stock falls short, or the full warehouse has held none of it for a while. A player cancels it.
    std::shared_ptr<Quillon::Order> OrderBeyondHope();
    bool CancelOrder(const Buttons& buttons, const std::shared_ptr<Quillon::Order>& order);
    bool OnBuildSeaport(const Buttons& buttons);
    bool OnPortOrders(const Buttons& buttons);
    // The chosen port order is to be dropped; the bot's patience with it runs from when it was accepted or last loaded,
    // or from when this bot first saw it.
    bool PortOrderToDrop();
    void WaitForPortOrder();
    bool OnShop(const Buttons& buttons);
    bool OnBattlePass(const Buttons& buttons);
    bool OnSpecialDelivery(const Buttons& buttons);
    bool OnOffer(const std::string& screen, const Buttons& buttons);
    bool Leave(const Buttons& buttons);

    // On the main screen: quick claims, then the errands that open a screen.
    bool PlayFreely(const Buttons& buttons);
    bool RunErrand(const Buttons& buttons);

    // The buttons a tap reaches now and that answer.
    Buttons ReadyButtons() const;
    // The screen at the top of the UI that is no overlay, without "(Clone)"; empty when there is none.
    std::string TopScreen() const;
    bool TapLifted(const Buttons& buttons);
    bool PressIfReady(const Buttons& buttons, std::string_view name);
    bool PressOn(const Buttons& buttons, std::string_view screen, std::string_view name);
    bool ScrollTo(std::string_view screen, std::string_view name);
    // Taps the first button of the screen that is wanted and in reach; else drags the list towards one out of
    // reach, or beyond the last button of the list when none shows. False when no button of the list shows.
    using ButtonTest = std::function<bool(const UISystem::ButtonInfo&)>;
    bool PressOrDragTo(std::string_view screen, bool sideways, const ButtonTest& wanted, const ButtonTest& inList);
    void DragTowards(const glm::vec4& target, bool sideways);
    void TapButton(const UISystem::ButtonInfo& button);
    bool Touch(const std::string& id);
    // One command of the protocol; false when it was refused.
    bool Send(const std::string& command);
    void Wait(double seconds);
    // Seconds of game time since the driver started.
    double Elapsed() const;
    // An errand or a screen's moves may not be tried again for a while.
    bool Due(const std::string& what) const;
    void Rest(const std::string& what, double seconds);

    Playtest& _driver;
    bool _watchAds = false;
    // Seconds of play before which each errand is not tried again.
    std::map<std::string, double> _notBefore;
    // The screen acted on, and the taps made since the main screen was last on top.
    std::string _screen;
    int _tapsOnScreen = 0;
    // Looks over the manager screen's tabs and rows that found no manager to raise, this visit.
    int _managerLooks = 0;
    // The machine the bot last went to upgrade, and those a tap on which opened nothing, with the time until which
    // they are left alone.
    std::string _upgrading;
    std::map<std::string, double> _unanswered;
    std::set<std::string> Unanswered() const;
};
