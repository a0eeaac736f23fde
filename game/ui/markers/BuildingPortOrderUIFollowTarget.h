#pragma once
// The bar over the sailboat while a port order is being loaded: "Building" with dots that come and go, the share of
// the whole order loaded once the running batch ends, and "Build" once the batch is done. A tap opens the seaport.
//
//     Init({Ref<Node>(boat), std::function<void()>(openSeaport), std::any()})
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/model/SeaportData.h"
#include "game/world/components/UIFollowTarget.h"

#include <functional>
#include <memory>

class BuildingPortOrderUIFollowTarget final : public UIFollowTarget {
public:
    void Init(const InitData& data) override;
    void OnClick();
    // Redraws with the last countdown; for the template's own animations.
    void SetDirty();
    // Fades the marker out over 0.2 s after the delay.
    void Disappear(float delay);

    bool IsBuild100() const { return build100; }

    // Template
    Ref<Text> BuildingTxt;
    Ref<Text> PercentTxt;
    Ref<Slider> _progress;
    Ref<CanvasGroup> _canvas;
    Ref<Button> _button;

private:
    void UpdateProcessBuilding(int cooldown);
    void Tick();

    std::function<void()> _action;
    std::shared_ptr<Quillon::PortOrder> _portOrder;
    int dot = 0;
    bool build100 = false;
    bool _dirty = false;
    int _cooldown = 0;

public:
    BOOST_DESCRIBE_CLASS(BuildingPortOrderUIFollowTarget, (UIFollowTarget),
                         (BuildingTxt, PercentTxt, _progress, _canvas, _button), (), ())
};
