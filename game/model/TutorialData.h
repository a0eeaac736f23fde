#pragma once
// How far the guided tutorial has come: the step on show, the steps running or queued, and the steps done.
#include "game/data/ConfigTutorial.h"

#include <boost/describe.hpp>

#include <vector>

namespace Quillon {

struct TutorialData {
    TutorialStep CurrentStep = TutorialStep::None;
    // Steps that run without blocking input.
    std::vector<TutorialStep> NonBlockingSteps;
    std::vector<TutorialStep> WaitingSteps;
    // May name a step twice.
    std::vector<TutorialStep> Completed;
    // Seconds of the harvester tutorial's window; while above 0 the harvesters work at their tutorial pace and the
    // map counts it down.
    float HireWorkerAttributeRemainingTime = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (),
                      (CurrentStep, NonBlockingSteps, WaitingSteps, Completed, HireWorkerAttributeRemainingTime))

} // namespace Quillon
