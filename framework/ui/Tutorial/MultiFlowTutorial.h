#pragma once
// Several tutorial flows side by side, each with its runner; one is started by its index, from the step after the one
// a save says was finished last.
#include "engine/scene/Component.h"
#include "framework/ui/Tutorial/TutorialManager.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon::Tutorial {

class MultiFlowTutorial : public Component {
public:
    static MultiFlowTutorial* Instance() { return s_instance.Get(); }

    bool EnableTutorial = true;
    std::vector<Ref<TutorialManager>> ListTutorialFlow;

    int GetNumTutorialFlow() const { return static_cast<int>(ListTutorialFlow.size()); }
    TutorialManager* GetTutorialFlow(int id) const;
    int GetTutorialFlowID(const TutorialManager& runner) const;
    // Each runner with a default factory beside it takes that factory, set up.
    void InitTutorialFactory();
    // False while disabled; otherwise whether the flow now has a step.
    bool StartTutorial(int flowID, const std::string& lastTutorialID);
    bool HasRunningTutorial() const { return GetCurrentRunningTutorialManager() != nullptr; }
    TutorialManager* GetCurrentRunningTutorialManager() const;

protected:
    void OnStart() override;

private:
    static inline Ref<MultiFlowTutorial> s_instance;

public:
    BOOST_DESCRIBE_CLASS(MultiFlowTutorial, (Component), (EnableTutorial, ListTutorialFlow), (), ())
};

} // namespace Quillon::Tutorial
