#pragma once
// The bouncing arrow over the seaport while its next phase can be built. It shows only while the seaport is ready to
// build, and looks again after every change of the balance. A tap opens the seaport; during the lesson that points
// at the arrow it also moves the lesson on.
//
//     Init({Ref<Node>(phaseSite), std::function<void()>(openSeaport), std::any()})
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/world/components/UIFollowTarget.h"

#include <functional>
#include <memory>

class BuildSeaportUIFollowTarget final : public UIFollowTarget {
public:
    void Init(const InitData& data) override;
    // The template's button calls it.
    void OnClick();

    // Template
    Ref<RectTransform> arrow;
    Ref<Button> _button;

protected:
    void OnDestroyed() override;

private:
    void CheckReady();

    std::function<void()> _action;
    std::shared_ptr<Sequence> sequence;

public:
    BOOST_DESCRIBE_CLASS(BuildSeaportUIFollowTarget, (UIFollowTarget), (arrow, _button), (), ())
};
