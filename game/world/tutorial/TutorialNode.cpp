#include "game/world/tutorial/TutorialNode.h"

#include "game/model/UserData.h"
#include "game/services/progression/TutorialManager.h"

#include <algorithm>

using namespace Quillon;

bool TutorialNode::IsEnable() const {
    if (enableAtSteps.empty()) return false;
    auto tutorial = UserData::TutorialData.Value();
    if (!tutorial) return false;
    auto listed = [&](TutorialStep step) { return std::ranges::find(enableAtSteps, step) != enableAtSteps.end(); };
    if (listed(tutorial->CurrentStep)) return true;
    return std::ranges::any_of(tutorial->NonBlockingSteps, listed);
}

bool TutorialNode::IsTutorialPassed() {
    // Without a save (a bare template) there is no tutorial to follow yet, so nothing is passed either.
    return UserData::TutorialData.Value() && TutorialManager::Instance().IsPassAllTutorial();
}

void TutorialNode::OnCreated() {
    // Switched off, it never reaches its first frame and so never listens.
    if (IsTutorialPassed()) SetEnabled(false);
}

void TutorialNode::OnStart() {
    // Ends with this component; a hidden node keeps listening, so that it can show itself again.
    UserData::TutorialData.Subscribe(*this, [this](const auto& tutorial) {
        if (tutorial) OnTutorialDataChange(*tutorial);
    });
}
