#pragma once
// The steps of a framework tutorial flow. A runner makes one step at a time through its factory and advances it every
// frame until it is done: a step may wait for a screen to be shown or popped, run a script and wait for its end, or
// wait to be told. Every step may carry a message bubble and an arrow, and scripts run when it starts and ends.
#include "framework/ui/Action/IProcedure.h"
#include "framework/ui/IViewStateListenser.h"
#include "framework/ui/Tutorial/TutorialFlowData.h"
#include "framework/ui/UITypes.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Tutorial {

enum class MessagePosition {
    RightTop,
    LeftTop,
    RightBottom,
    LeftBottom,
    Custom1,
    Custom2,
    Custom3,
    Custom4,
    Custom5,
    Custom6,
    Num
};
BOOST_DESCRIBE_ENUM(MessagePosition, RightTop, LeftTop, RightBottom, LeftBottom, Custom1, Custom2, Custom3, Custom4,
                    Custom5, Custom6, Num)
enum class ArrowPosition { Right, Left, Up, Down, Custom1, Custom2, Custom3, Custom4, Custom5, Custom6, Num };
BOOST_DESCRIBE_ENUM(ArrowPosition, Right, Left, Up, Down, Custom1, Custom2, Custom3, Custom4, Custom5, Custom6, Num)

class TutorialManager;

class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual const std::string& GetID() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetNextTutorialID() const = 0;
    virtual bool IsBlockUIEvent() const = 0;
    virtual void Dispose() = 0;
    virtual void Update() = 0;
    virtual bool CheckStartCondition() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsRun() const = 0;
    virtual void Execute() = 0;
    virtual void SetText(std::string text) = 0;
    virtual const NodeData::TutorialData& GetData() const = 0;
    virtual bool IsShowMessage() const = 0;
    virtual const std::string& GetMessage() const = 0;
    virtual MessagePosition GetMessagePosition() const = 0;
    virtual bool IsShowArrow() const = 0;
    virtual ArrowPosition GetArrowPosition() const = 0;
    virtual const std::vector<std::string>& GetListData() const = 0;
    virtual bool EnableDelayStart() const = 0;
    virtual void Abort() = 0;
    // Local time when the step was made, in ticks of 100 ns.
    virtual int64_t GetStartTime() const = 0;
    // One of its scripts stopped with an error, so it can never be done; the runner stops on it.
    virtual bool IsFailed() const { return false; }
};

// What every step shares: its record, its message and arrow, and its "OnInit" and "OnDispose" scripts.
class Tutorial : public ITutorial {
public:
    Tutorial(TutorialManager* manager, const NodeData::TutorialData& data);

    const std::string& GetID() const override { return id; }
    const std::string& GetName() const override { return name; }
    const std::string& GetNextTutorialID() const override { return tutorialData.NextTutorial; }
    bool IsBlockUIEvent() const override { return tutorialData.BlockUIEvent; }
    void Dispose() override { RunAction("OnDispose"); }
    void Update() override {}
    bool CheckStartCondition() const override { return true; }
    bool IsDone() const override { return false; }
    bool IsRun() const override { return run; }
    void Execute() override;
    void SetText(std::string text) override { tutorialText = std::move(text); }
    const NodeData::TutorialData& GetData() const override { return tutorialData; }
    bool IsShowMessage() const override { return showMessage; }
    const std::string& GetMessage() const override { return message; }
    MessagePosition GetMessagePosition() const override { return messagePosition; }
    bool IsShowArrow() const override { return showArrow; }
    ArrowPosition GetArrowPosition() const override { return arrowPosition; }
    const std::vector<std::string>& GetListData() const override { return listData; }
    bool EnableDelayStart() const override { return true; }
    void Abort() override {}
    int64_t GetStartTime() const override { return startTime; }
    bool IsFailed() const override;

protected:
    // The step's script of that name, started; none when it has no lines.
    std::shared_ptr<UI::Action::IProcedure> RunAction(const std::string& listName);

    std::string id;
    std::string name;
    std::string tutorialText;
    NodeData::TutorialData tutorialData;
    bool run = false;
    bool showMessage = false;
    std::string message;
    MessagePosition messagePosition = MessagePosition::RightTop;
    bool showArrow = false;
    ArrowPosition arrowPosition = ArrowPosition::Right;
    std::vector<std::string> listData;
    TutorialManager* tutorialManager;
    int64_t startTime;
    std::shared_ptr<UI::Action::IProcedure> onInit;
};

// Done once its "Action" script has ended (at once without one). A script that fails never ends it: the runner
// stops on it.
class ActionTutorial : public Tutorial {
public:
    using Tutorial::Tutorial;
    void Execute() override;
    bool IsDone() const override;
    bool IsFailed() const override;

private:
    bool isDone = false;
    std::shared_ptr<UI::Action::IProcedure> action;
};

// Done once the screen of "View" is current on "Layer" and its opening animation is over; at once without a path.
class WaitViewTutorial : public Tutorial {
public:
    WaitViewTutorial(TutorialManager* manager, const NodeData::TutorialData& data);
    void Update() override;
    bool IsDone() const override { return isDone; }
    // Only once the screen is up: the player may have to open it.
    bool IsBlockUIEvent() const override;

private:
    bool isDone = false;
    std::string viewPath;
    UI::ViewLayerType layer = UI::ViewLayerType::Main;
};

// Done once a screen of "View" is popped from "Layer"; at once without a path.
class WaitViewEndTutorial : public Tutorial, public UI::IViewStateListenser {
public:
    WaitViewEndTutorial(TutorialManager* manager, const NodeData::TutorialData& data);
    ~WaitViewEndTutorial() override;
    void Dispose() override;
    bool IsDone() const override { return isDone; }

    void OnPushView(UI::View&) override {}
    void OnPopView(UI::View& view) override;
    void OnChangeView(UI::View&) override {}
    void OnRemoveView(UI::View&) override {}

private:
    void StopListening();
    bool isDone = false;
    bool listening = false;
    std::string viewPath;
    UI::ViewLayerType layer = UI::ViewLayerType::Main;
};

// Done when told.
class DoNothingTutorial : public Tutorial {
public:
    using Tutorial::Tutorial;
    void Done() { isDone = true; }
    bool IsDone() const override { return isDone; }

private:
    bool isDone = false;
};

} // namespace Quillon::Tutorial
