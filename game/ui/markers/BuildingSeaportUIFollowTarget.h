#pragma once
// The label over the seaport while a phase is being built: "Building" with dots that come and go and the share of
// the build time gone, or, once the time is up, the finished look. A tap opens the seaport.
//
//     Init({Ref<Node>(phaseSite), std::function<void()>(openSeaport), std::any()})
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/world/components/UIFollowTarget.h"

#include <functional>

class BuildingSeaportUIFollowTarget final : public UIFollowTarget {
public:
    void Init(const InitData& data) override;
    void OnClick();

    bool IsBuild100() const { return build100; }

    // Template
    Ref<Text> BuildingTxt;
    Ref<Node> CompletedGO;
    Ref<Node> BuildingGO;
    Ref<Text> PercentTxt;
    Ref<Button> _button;

private:
    void UpdatePercent(int cooldown);
    void Tick();

    std::function<void()> _action;
    Quillon::ConfigSeaportUnlockData _configSeaportUnlockData;
    int dot = 0;
    bool build100 = false;

public:
    BOOST_DESCRIBE_CLASS(BuildingSeaportUIFollowTarget, (UIFollowTarget),
                         (BuildingTxt, CompletedGO, BuildingGO, PercentTxt, _button), (), ())
};
