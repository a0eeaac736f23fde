// The guide's speech at the design size, at 4:3 and at the widest screen: Theo over the valley, Rosa over the
// valley, and Theo over the vineyard screen with the hire button lifted through the dimmer. No label may be clipped.
// With SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../../engine/render/GlTestContext.h"
#include "../economy/EconomyScreenFixture.h"

#include "game/model/TutorialData.h"
#include "game/ui/GameScreenPort.h"
#include "game/ui/economy/Screen_VineYardInfoView.h"
#include "game/ui/main/TopbarView.h"
#include "game/ui/tutorial/Screen_TutorialView.h"

using namespace Quillon::UI;
using Quillon::UserData;

namespace {
struct TutorialShotsTest : EconomyScreenFixture {
    TutorialShotsTest() {
        GameScreenPort::Install();
        TopbarView::Show(ShowType::Push, ViewLayerType::Top);
    }
    void Speak(TutorialStep step, bool useRight) {
        UserData::TutorialData.Value()->CurrentStep = step;
        UserData::TutorialData.Raise();
        ScreenPort::Get().ShowTutorial(useRight);
        RunFor(0.6f);
    }
};
} // namespace

TEST_F(TutorialShotsTest, TheoWelcomesThePlayer) {
    REQUIRE_GL();
    AddStandInWorld();
    Speak(TutorialStep::Introduce, false);
    ShootAtEverySize("tutorial-theo", 0.1f);
}

TEST_F(TutorialShotsTest, RosaTakesOver) {
    REQUIRE_GL();
    AddStandInWorld();
    Speak(TutorialStep::PlayerRole, true);
    ShootAtEverySize("tutorial-rosa", 0.1f);
}

TEST_F(TutorialShotsTest, TheHireButtonShinesThroughTheDimmer) {
    REQUIRE_GL();
    SetCoins(100);
    Screen_VineYardInfoView::Open(Screen_VineYardInfoTab::NPC);
    RunFor(0.4f);
    Speak(TutorialStep::HireWorker2, false);
    ShootAtEverySize("tutorial-hire", 0.1f);
}
