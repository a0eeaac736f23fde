/*
 * Holds a list of flow runners, gives them their factories and starts one by its index.
 * InitTutorialFactory should run before StartTutorial where steps need a default factory. Flow ids
 * are positions in ListTutorialFlow, so reordering the list changes them.
 */
#include "framework/ui/Tutorial/MultiFlowTutorial.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/Tutorial/DefaultTutorialFactory.h"

namespace Quillon::Tutorial {

REGISTER_COMPONENT(MultiFlowTutorial)

void MultiFlowTutorial::OnStart() {
    s_instance = Ref<MultiFlowTutorial>(this);
    // Checked once, at the start: flows added later need EnableTutorial set again.
    if (ListTutorialFlow.empty()) EnableTutorial = false;
}

TutorialManager* MultiFlowTutorial::GetTutorialFlow(int id) const {
    if (id < 0 || id >= GetNumTutorialFlow()) return nullptr;
    return ListTutorialFlow[static_cast<size_t>(id)].Get();
}

int MultiFlowTutorial::GetTutorialFlowID(const TutorialManager& runner) const {
    for (size_t i = 0; i < ListTutorialFlow.size(); ++i)
        if (ListTutorialFlow[i].Get() == &runner) return static_cast<int>(i);
    // Not in the list; GetTutorialFlow answers null for this id.
    return -1;
}

void MultiFlowTutorial::InitTutorialFactory() {
    for (const Ref<TutorialManager>& runner : ListTutorialFlow) {
        if (!runner) continue;
        auto* factory = runner->GetNode().GetComponent<DefaultTutorialFactory>();
        if (!factory) continue;
        runner->SetTutorialFactory(factory);
        factory->Init();
    }
}

bool MultiFlowTutorial::StartTutorial(int flowID, const std::string& lastTutorialID) {
    if (!EnableTutorial || ListTutorialFlow.empty()) return false;
    TutorialManager* runner = GetTutorialFlow(flowID);
    if (!runner) return false;
    // A running flow is left as it is, and lastTutorialID is then ignored.
    if (!runner->IsRunning()) {
        // A blank id leaves the runner's own record of the last step alone.
        if (lastTutorialID.find_first_not_of(" \t\r\n") != std::string::npos)
            runner->SetLastTutorialFinish(lastTutorialID);
        runner->InitTutorial();
        runner->StartTutorial();
    }
    return runner->GetCurrentTutorial() != nullptr;
}

TutorialManager* MultiFlowTutorial::GetCurrentRunningTutorialManager() const {
    if (!EnableTutorial) return nullptr;
    // With several flows running, the first in list order is given.
    for (const Ref<TutorialManager>& runner : ListTutorialFlow)
        if (runner && runner->IsRunning()) return runner.Get();
    return nullptr;
}

} // namespace Quillon::Tutorial
