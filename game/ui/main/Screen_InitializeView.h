#pragma once
// The first screen of every run: the game's name over a filling bar while the load routine brings the game up. It
// reads the save over fresh defaults, makes or updates the player record, starts the outside services in their fixed
// order, then the game's own services, warms up the templates of the first minutes and creates the current map.
// When all that is done it hands the Main layer to the main game screen. Opened by the flow graph as its start screen.
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "framework/ui/ViewPresenter/ProgressBar.h"
#include "game/ui/common/BaseView.h"

#include <string>
#include <vector>

class Screen_InitializeController : public Quillon::UI::Controller {};

class Screen_InitializeView : public GameScreen<Screen_InitializeView, Screen_InitializeController> {
public:
    // "Loading" with 0 to 3 dots, stepping every quarter second.
    Ref<Text> LoadingTxt;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> _progress;

    void InitUI() override;
    // The whole start-up, once per run.
    Routine Load();

    // True once the load has run to its end in this run; it never goes back.
    static bool IsInited() { return _inited; }

private:
    void TickDots();
    void Advance(float progress);
    // The assets the first minutes need, read once ahead of time, one per frame.
    Routine Preload(const std::vector<std::string>& paths);
    // One of each, made and kept for a few frames, so that the first real one does not stall a frame.
    Routine WarmUp(const std::vector<std::string>& paths);
    void Finish();
    // Replaces whatever holds the Main layer, this screen included.
    static void OpenMainScreen();

    int dot = 3;
    static inline bool _inited = false;
};
BOOST_DESCRIBE_STRUCT(Screen_InitializeView, (BaseView), (LoadingTxt, _progress))
