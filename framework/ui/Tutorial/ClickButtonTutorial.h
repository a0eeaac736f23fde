#pragma once
// The step that makes the player press one button of a screen. Once the screen of "View" is up on "Layer" it finds
// the button named "Presenter", lays a copy of it on the tutorial layer over a dimmed background, points at it and
// waits for the copy to be pressed; then it takes everything down and presses the real button for the player.
//
// The custom kind asks the screen for its button instead: it posts a "Tutorial" UI event named "EventName" every
// frame, itself as the sender, until the screen answers with SetPresenterButton.
//
//     {"ID": "shop", "Type": "ClickButtonNode", "BlockUIEvent": true,
//      "KeyData": [{"Key": "View", "Value": "UI/Shop/Shop"}, {"Key": "Presenter", "Value": "Buy"},
//                  {"Key": "ShowArrow", "Value": "True"}, {"Key": "ArrowPos", "Value": "Up"}]}
#include "engine/base/Signal.h"
#include "framework/ui/Animation/AnimationWait.h"
#include "framework/ui/IEvent.h"
#include "framework/ui/Tutorial/Tutorials.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/ViewObject.h"

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Quillon::UI {
class View;
class ViewManager;
namespace ViewPresenter {
class ViewPresenter;
}
} // namespace Quillon::UI

namespace Quillon::Tutorial {

class ITutorialFactory;

enum class ClickTutorialState {
    WaitView,
    WaitDelayTime,
    InitViewPresenter,
    ShowBackground,
    ShowIndicator,
    WaitClick,
    HideIndicator,
    HideBackground,
    HideFakeButton,
    ButtonClick,
    WaitAnimation,
    End
};
BOOST_DESCRIBE_ENUM(ClickTutorialState, WaitView, WaitDelayTime, InitViewPresenter, ShowBackground, ShowIndicator,
                    WaitClick, HideIndicator, HideBackground, HideFakeButton, ButtonClick, WaitAnimation, End)

class ClickButtonTutorial : public Tutorial {
public:
    ClickButtonTutorial(TutorialManager* manager, const NodeData::TutorialData& data);
    ~ClickButtonTutorial() override;

    // One state a frame; done at once without a screen or a button name.
    void Update() override;
    bool IsDone() const override { return isDone; }
    // The step's own setting, once its screen is up and there is somewhere to show the copy.
    bool IsBlockUIEvent() const override;
    // It waits out its delay itself, once the screen is up.
    bool EnableDelayStart() const override { return false; }
    // Takes the copy down.
    void Abort() override;

    ClickTutorialState GetState() const { return state; }
    // The copy on the tutorial layer; null until it is set up.
    Node* GetTutorialViewObject() const { return tutorialViewObject.GetObject(); }
    // The button's box in canvas units: x, y from the lower left, width, height.
    glm::vec4 GetTutorialViewRect() const { return tutorialViewRect; }

protected:
    virtual void UpdateInitViewPresenter();
    // Takes the presenter as the button to press and starts setting up its copy.
    void InitTutorialPresenter(UI::View& view, UI::ViewPresenter::ViewPresenter& presenter);
    // The screen of the step is the current one of its layer.
    UI::View* AwaitedView() const;
    void WaitFor(const UI::Animation::IAnimationWait* wait, ClickTutorialState next);
    void Finish();

    std::string viewPath;
    std::string viewPresenterName;
    UI::ViewLayerType viewLayer = UI::ViewLayerType::Main;
    ClickTutorialState state = ClickTutorialState::WaitView;
    ClickTutorialState nextState = ClickTutorialState::WaitView;
    bool isDone = false;
    // No tutorial layer to hold the copy yet: the step waits with input free.
    bool waitingForLayer = false;

private:
    void UpdateWaitView();
    void PlaceCopy();
    void OnCopyClicked();
    void HideIndicator();
    void HideFakeButton();
    void ClickButton();
    void DestroyCopy();
    void RestoreButton();

    Ref<UI::ViewPresenter::ViewPresenter> viewPresenter;
    Ref<UI::ViewPresenter::ViewPresenter> tutorialViewPresenter;
    UI::ViewObject tutorialViewObject;
    Ref<Node> copy;
    glm::vec4 tutorialViewRect{0};
    // The step made the real button unpressable, and owes it back.
    bool tutorialLockedButton = false;
    const UI::Animation::IAnimationWait* animationWait = nullptr;
    UI::Animation::MultiAnimationWait indicatorWait;
    float delayTime = 0;
    Subscription placing;
    Subscription clicked;
};

class ClickCustomButtonTutorial : public ClickButtonTutorial, public UI::IEventSender {
public:
    ClickCustomButtonTutorial(TutorialManager* manager, const NodeData::TutorialData& data);

    // The screen that answers the step's event names its button here.
    void SetPresenterButton(UI::View& view, UI::ViewPresenter::ViewPresenter& presenter);
    const std::string& GetEventName() const { return eventName; }

protected:
    void UpdateInitViewPresenter() override;

private:
    std::string eventName;
};

} // namespace Quillon::Tutorial
