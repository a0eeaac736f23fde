// The marker over the seaport: the arrow while a phase can be started, the phase's progress while it is built, and
// the port order's progress over the boat while an order loads; each new one takes the place of the last.
#include "SeaportTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/MainGameDefine.h"
#include "game/world/components/UIFollowTarget.h"

#include <gtest/gtest.h>

// A marker that only remembers what it follows.
class SeaportTestMarker : public UIFollowTarget {
public:
    void Init(const InitData& data) override {
        if (const auto* target = MainObject::Arg<Ref<Node>>(data, 0)) SetTarget(target->Get());
    }
    BOOST_DESCRIBE_CLASS(SeaportTestMarker, (UIFollowTarget), (), (), ())
};
REGISTER_COMPONENT(SeaportTestMarker)

TEST_F(SeaportTest, TheMarkerShowsWhatThePlayerCanDoAtTheSeaportAndFollowsThePartItIsAbout) {
    for (const std::string* path :
         {&MainGameDefine::BUILD_SEAPORT_UI_FOLLOW_TARGET, &MainGameDefine::BUILDING_SEAPORT_UI_FOLLOW_TARGET,
          &MainGameDefine::BUILDING_PORT_ORDER_UI_FOLLOW_TARGET})
        assets->Write(*path + ".xml", "<Node name=\"Marker\"><SeaportTestMarker/></Node>");
    Seaport& seaport = MakeSeaport();
    SeaportService& service = SeaportService::Instance();
    EXPECT_EQ(seaport.CurrentMarkerType(), -1) << "nothing to do while locked";

    Data().UnlockToPhaseId = 1;
    Data().NextCurrentPhaseToUnlock = 1;
    Raise();
    service.IsUnlock.Set(true);
    ASSERT_EQ(seaport.CurrentMarkerType(), 0);
    EXPECT_EQ(seaport.CurrentMarker()->Target(), seaport.GetNode().Find("P/A/Site"));
    EXPECT_EQ(seaport.CurrentMarker()->GetNode().Parent(), Map::Instance()->UIContainer());

    Data().TriggerBuildTime = Now();
    Raise();
    service.BuildSeaportCommand.Execute();
    EXPECT_EQ(seaport.CurrentMarkerType(), 1);
    Frames(1, 0.1f);
    EXPECT_EQ(Map::Instance()->UIContainer()->ChildCount(), 1u) << "the arrow is gone";

    // The phase done and the next one unlocked: the arrow again, over the next phase's site.
    Data().TriggerBuildTime = 0;
    Data().CurrentPhaseToUnlock = 1;
    Data().NextCurrentPhaseToUnlock = 2;
    Data().UnlockToPhaseId = 2;
    Raise();
    service.BuildSeaportFinishCommand.Execute();
    ASSERT_EQ(seaport.CurrentMarkerType(), 0);
    EXPECT_EQ(seaport.CurrentMarker()->Target(), seaport.GetNode().Find("P/B/Site"));

    // Complete: a batch loading shows its progress over the boat, until the order is claimed.
    ChooseOrder(Now());
    Raise();
    service.BuildSeaportFinishCommand.Execute();
    EXPECT_EQ(seaport.CurrentMarkerType(), -1);
    service.BuildPortOrderCommand.Execute();
    ASSERT_EQ(seaport.CurrentMarkerType(), 2);
    EXPECT_EQ(seaport.CurrentMarker()->Target(), &seaport.Boat()->GetNode());
    service.BuildPortOrderFinishCommand.Execute();
    EXPECT_EQ(seaport.CurrentMarkerType(), -1);
}
