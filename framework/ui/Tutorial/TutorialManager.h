#pragma once
// The runner of one framework tutorial flow: it makes the step after the last finished one (or the flow's first),
// waits out its delay, runs it every frame until it is done, then goes on to the next, holding UI input while a step
// asks for it and the back key throughout. It stays idle until started.
#include "engine/scene/Component.h"
#include "framework/ui/Tutorial/TutorialFactory.h"
#include "framework/ui/Tutorial/TutorialFlowData.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Tutorial {

class TutorialManager : public Component {
public:
    TutorialManager();
    ~TutorialManager() override;

    // The flow's asset path; read on the first InitTutorial.
    std::string tutorialFlowPath;
    std::shared_ptr<TutorialFlowData> tutorialFlow;

    bool IsRunning() const { return isRun; }
    bool IsFinished() const { return isFinished; }
    void InitTutorial();
    void StartTutorial();
    void SkipTutorial();
    void Reset();
    void AbortCurrentTutorial();

    void SetLastTutorialFinish(const std::string& id) { finishTutorial = {id}; }
    int GetNumFinishTutorial() const { return static_cast<int>(finishTutorial.size()); }
    std::string GetLastTutorialFinish() const { return finishTutorial.empty() ? "" : finishTutorial.back(); }
    const std::vector<std::string>& GetListTutorialFinished() const { return finishTutorial; }

    // Not owned; a runner starts with a logic factory of its own.
    void SetTutorialFactory(ITutorialFactory* factory) { tutorialFactory = factory ? factory : &_logic; }
    ITutorialFactory& GetTutorialFactory() const { return *tutorialFactory; }
    ITutorial* GetCurrentTutorial() const { return tutorial.get(); }

    void BlockUIEvent();
    void UnBlockUIEvent();

protected:
    void OnUpdate(float deltaTime) override;
    virtual void OnAfterCreateTutorial(ITutorial&) {}
    virtual void OnBeforeDisposeTutorial(ITutorial&) {}

private:
    void CreateTutorial(const std::string& id);
    void NextTutorial();
    void Stop();
    std::string FlowName() const;

    std::unique_ptr<ITutorial> tutorial;
    LogicTutorialFactory _logic;
    ITutorialFactory* tutorialFactory;
    bool isRun = false;
    bool isFinished = false;
    float delayTime = 0;
    std::vector<std::string> finishTutorial;

public:
    BOOST_DESCRIBE_CLASS(TutorialManager, (Component), (tutorialFlowPath), (), ())
};

} // namespace Quillon::Tutorial
