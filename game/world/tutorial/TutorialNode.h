#pragma once
// The base of the small components that make a screen or world object follow the guided tutorial: each names the
// steps it reacts to and looks again whenever the tutorial record changes. Once the whole tutorial is passed a new
// one switches itself off and never listens.
#include "engine/scene/Component.h"
#include "game/data/ConfigTutorial.h"

#include <boost/describe.hpp>

#include <vector>

namespace Quillon {
struct TutorialData;
}

class TutorialNode : public Component {
public:
    std::vector<TutorialStep> enableAtSteps;

    // The step on show is one of enableAtSteps, or one of them is a pending non-blocking step. Never with no steps.
    virtual bool IsEnable() const;

protected:
    static bool IsTutorialPassed();
    void OnCreated() override;
    // Listens from the first frame on. Subclasses that find their parts on the first frame do so first, then call
    // this.
    void OnStart() override;
    virtual void OnTutorialDataChange(const Quillon::TutorialData& tutorialData) = 0;

public:
    BOOST_DESCRIBE_CLASS(TutorialNode, (Component), (enableAtSteps), (), ())
};
