#pragma once
// The framework's button: it turns a click of the engine button beside it into a named UI event, a held press into
// repeated "Hold_" events, and the back key into a click of the screen's back button. It may first play its
// screen's Out animation and post when that ends.
//
//     <Button/> <ViewButton ButtonEventName="Close" EventParams="Popup_Question" OSBackKey="true"/>
//
// When made, it takes over the engine button's code listeners (unless ExternalEventButton), so listeners that screen
// code adds before that moment are dropped. Only the back button of the highest screen among layers 0 to 4 that has
// one hears the back key, once per frame, and not while input is blocked.
#include "engine/ui/PointerEvents.h"
#include "framework/ui/Animation/IAnimationControl.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/ViewPresenter/ViewPresenter.h"

#include <string>
#include <vector>

class Button;

namespace Quillon::UI::ViewPresenter {

class Button : public ViewPresenter, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr float HoldThreshold = 0.2f;
    static constexpr float HoldInterval = 0.1f;
    static constexpr float HoldSpeedAccelerate = 0.001f;
    static constexpr float HoldIntervalMin = 0.005f;

    std::string ButtonEventName;
    std::vector<std::string> EventParams;
    bool UseHold = true;
    // This is the screen's back button.
    bool OSBackKey = false;
    // Plays the screen's Out animation before posting.
    bool PlayOutAnimation = false;
    // A programmatic press fires the engine button's own listeners instead.
    bool InvokeEngineButtonEvent = false;
    // Leaves the engine button's listeners alone.
    bool ExternalEventButton = false;

    // The press, as a click makes it.
    virtual void PlayAnimAndOnClick();
    // A press made by code: the tutorial flows.
    virtual void InvokeEngineEvent();
    // Posts the click.
    virtual void OnClick();
    virtual void DispatchHoldEvent();
    // Switches the engine button's template events on or off.
    void SetPersistentListener(bool on);

    // The highest screen among layers 4 down to 0 with a back button; null when none.
    static View* GetTopView();
    // The outermost view above the button.
    View* GetRootParentView() const;
    ::Button* EngineButton() const { return _button.Get(); }
    bool IsHolding() const { return _isHolding; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Step(float dt) override;
    void Post(const std::string& name);

private:
    void OnAnimationFinish();
    void StepBackKey();
    void StepHold(float dt);

    Ref<::Button> _button;
    Subscription _waitingForOut;
    std::vector<std::string> _parkedAssetEvents;
    float _holdTime = 0;
    float _holdInterval = 0;
    bool _isHolding = false;
};
BOOST_DESCRIBE_STRUCT(Button, (ViewPresenter),
                      (ButtonEventName, EventParams, UseHold, OSBackKey, PlayOutAnimation, InvokeEngineButtonEvent,
                       ExternalEventButton))

// Posts its event (with its view's name when it has no parameters) and runs its view's script named after its node.
class ActionButton final : public Button {
public:
    void OnClick() override;
};
BOOST_DESCRIBE_STRUCT(ActionButton, (Button), ())

// Posts its event and changes its layer's screen to the flow graph's value named after its node.
class ChangeViewButton final : public Button {
public:
    void OnClick() override;
};
BOOST_DESCRIBE_STRUCT(ChangeViewButton, (Button), ())

} // namespace Quillon::UI::ViewPresenter
