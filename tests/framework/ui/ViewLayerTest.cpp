// Screens on the layers: opening, stacking, changing, removing and stepping back through the history.
#include "ViewFixture.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/IViewStateListenser.h"

using namespace fixture;

namespace {
using Records = std::vector<std::string>;
// The tests expect a hundred sort orders for each layer: the layer's number times 100, plus the
// place in the layer counted from 1. The first two screens on Topmost therefore get 401 and 402.
int Order(View* view) { return view->Get<Canvas>()->SortOrder; }
} // namespace

TEST_F(ViewFixture, StartingBuildsTenLayersWithHiddenBlockersAndOpensTheStartScreen) {
    Write("UI/Flow.json", R"({"startView": "UI/A"})");
    auto& node = scene.CreateNode("ViewManager");
    // FlowData has to be set before the first frame, when the manager starts, which is why this
    // test does not use StartManager. The path is given without its .json ending.
    node.AddComponent<ViewManager>().FlowData = "UI/Flow";
    EXPECT_EQ(ViewManager::Instance(), nullptr) << "not before its first frame";
    Frame();
    // Set by hand so that the fixture's helpers would work here as they do after StartManager.
    manager = ViewManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->LayerCount(), 10);
    EXPECT_EQ(manager->GetViewLayer(ViewLayerType::UI_FX).GetNode().Name(), "UI_FX");
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Main)->GetViewName(), "A");
    for (ViewLayerType layer : {ViewLayerType::TutorialBlock, ViewLayerType::BlockEvent}) {
        View* blocker = manager->GetCurrentView(layer);
        ASSERT_NE(dynamic_cast<BlockView*>(blocker), nullptr);
        // The blocker is the layer's current view although its node is switched off.
        EXPECT_FALSE(blocker->GetNode().ActiveSelf());
        EXPECT_EQ(Order(blocker), 100 * static_cast<int>(layer) + 1);
    }
}

TEST_F(ViewFixture, PushingStacksAndGoingBackPopsTheTopAndWakesTheOneBelow) {
    StartManager();
    View* a = manager->PushView("UI/A", ViewLayerType::Topmost);
    View* b = manager->PushView("UI/B", ViewLayerType::Topmost);
    EXPECT_EQ(Order(a), 401);
    EXPECT_EQ(Order(b), 402);
    // A record is the action, a path and a second path, parted by bars; a push leaves the second
    // path empty.
    EXPECT_EQ(HistoryOf(ViewLayerType::Topmost), (Records{"Push|UI/A|", "Push|UI/B|"}));
    // The nearest view to b is the one below it, not b itself.
    EXPECT_EQ(manager->GetNearestView(*b, ViewLayerType::Topmost), a);

    // Drops the lines written while the screens opened, so that only the step back is compared.
    Journal().clear();
    EXPECT_TRUE(manager->GoBackHistory(ViewLayerType::Topmost));
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Topmost), a);
    // B is disposed of before A is told to refresh. There is no "A:init", since A was covered all
    // along and is still the same object.
    EXPECT_EQ(Journal(), (Records{"B:dispose", "A:invalidate"}));
    // Going back takes the Push record away rather than adding a Pop to the history.
    EXPECT_EQ(HistoryOf(ViewLayerType::Topmost), (Records{"Push|UI/A|"}));
}

TEST_F(ViewFixture, ChangingRecordsOneChangeAndGoingBackReopensTheOldScreenWithoutParameters) {
    StartManager();
    manager->PushView("UI/A", ViewLayerType::Main, {std::string("opened")});
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Main)->Parameter<std::string>(0), "opened");
    View* b = manager->ChangeView("UI/B", ViewLayerType::Main);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Main), 1);
    // A change is one record with the old path and then the new one, not a Pop followed by a Push.
    EXPECT_EQ(HistoryOf(ViewLayerType::Main), (Records{"Push|UI/A|", "Change|UI/A|UI/B"}));
    // GetHistory lists screens with the newest first, while the records above run from oldest to
    // newest.
    EXPECT_EQ(manager->GetHistory(ViewLayerType::Main), (Records{"UI/B", "UI/A"}));

    // Called on the view, it steps back on the view's own layer. B is replaced by this, so b must
    // not be used afterwards.
    EXPECT_TRUE(b->GoBackHistory());
    View* again = manager->GetCurrentView(ViewLayerType::Main);
    EXPECT_EQ(again->GetViewName(), "A");
    // A is opened anew from its path. The records hold no parameters, so "opened" from the first
    // push is lost.
    EXPECT_TRUE(again->GetData().empty());
    EXPECT_FALSE(again->Parameter<std::string>(0));
    EXPECT_EQ(HistoryOf(ViewLayerType::Main), (Records{"Push|UI/A|"}));
}

TEST_F(ViewFixture, GoingBackToAScreenThatCannotBeOpenedAnswersFalseAndKeepsTheHistory) {
    StartManager();
    manager->PushView("UI/A", ViewLayerType::Main);
    // Leaves Push and Pop in the history, so a step back on Main would have to open A again.
    manager->PopView(ViewLayerType::Main);
    manager->PushView("UI/B", ViewLayerType::Topmost);
    manager->ChangeView("UI/C", ViewLayerType::Topmost);
    std::filesystem::remove(root / "UI/A.xml");
    std::filesystem::remove(root / "UI/B.xml");
    // Both caches must go: the manager keeps prefabs of its own, and either one could still supply
    // a screen whose file has been deleted.
    manager->ClearCacheViewPrefab();
    AssetCache::Clear();

    // Copies taken before the attempts, to compare with afterwards.
    const Records main = HistoryOf(ViewLayerType::Main), top = HistoryOf(ViewLayerType::Topmost);
    EXPECT_FALSE(manager->GoBackHistory(ViewLayerType::Main)) << "the Pop cannot be undone";
    EXPECT_FALSE(manager->GoBackHistory(ViewLayerType::Topmost)) << "the Change cannot be undone";
    EXPECT_EQ(HistoryOf(ViewLayerType::Main), main);
    EXPECT_EQ(HistoryOf(ViewLayerType::Topmost), top);
    // C is still showing, so a failed undo does not cost the layer its present screen.
    EXPECT_EQ(manager->GetCurrentView(ViewLayerType::Topmost)->GetViewName(), "C");
}

TEST_F(ViewFixture, UndoingAChangeOnAnEmptyLayerRemovesTheScreenAndItsRecord) {
    StartManager();
    manager->PushView("UI/A", ViewLayerType::Main);
    manager->PopView(ViewLayerType::Main);
    // There is no old screen to change from, so the record's first path stays empty:
    // "Change||UI/B".
    manager->ChangeView("UI/B", ViewLayerType::Main);
    EXPECT_EQ(HistoryOf(ViewLayerType::Main), (Records{"Push|UI/A|", "Pop|UI/A|", "Change||UI/B"}));
    // With an empty old path there is nothing to reopen: B goes, and so does the Change record.
    // The Push and Pop before it stay.
    EXPECT_TRUE(manager->GoBackHistory(ViewLayerType::Main));
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Main), 0);
    EXPECT_EQ(HistoryOf(ViewLayerType::Main), (Records{"Push|UI/A|", "Pop|UI/A|"}));
}

TEST_F(ViewFixture, TheHistoryKeepsTwentyRecords) {
    StartManager();
    // One push more than the history holds. Only the first is of B, so finding A at the front
    // proves that the oldest record was the one dropped.
    for (int i = 0; i < 21; ++i)
        manager->PushView(i == 0 ? "UI/B" : "UI/A", ViewLayerType::Highest);
    Records records = HistoryOf(ViewLayerType::Highest);
    EXPECT_EQ(records.size(), 20u);
    EXPECT_EQ(records.front(), "Push|UI/A|") << "the first record, of B, is gone";
}

TEST_F(ViewFixture, RemovingFromTheMiddleWritesNothingAndKeepsTheOthersOrders) {
    StartManager();
    View* a = manager->PushView("UI/A", ViewLayerType::Topmost);
    View* b = manager->PushView("UI/B", ViewLayerType::Topmost);
    View* c = manager->PushView("UI/C", ViewLayerType::Topmost);
    // The Ref does not keep the node alive; it tests false once the node is destroyed, which a
    // plain pointer could not show.
    const Ref<Node> bNode(&b->GetNode());
    EXPECT_TRUE(manager->RemoveView(*b, ViewLayerType::Topmost));
    EXPECT_FALSE(bNode) << "destroyed at once";
    // c lies on Topmost, so asking Main to remove it finds nothing.
    EXPECT_FALSE(manager->RemoveView(*c, ViewLayerType::Main));
    // Three Push records remain for two open screens: RemoveView leaves the history alone, unlike
    // PopView.
    EXPECT_EQ(HistoryOf(ViewLayerType::Topmost).size(), 3u);
    EXPECT_EQ(Order(a), 401);
    // The gap at 402 is not closed, so c stays at 403.
    EXPECT_EQ(Order(c), 403);
}

TEST_F(ViewFixture, FindingByTypeIsExactAndFromTheTop) {
    // Sub is opened first and lies at the bottom, with two plain ProbeViews above it.
    Write("UI/Sub.xml", ScreenXml("Sub", "", "SubProbeView"));
    StartManager();
    manager->PushView("UI/Sub", ViewLayerType::Main);
    View* lower = manager->PushView("UI/A", ViewLayerType::Main);
    View* upper = manager->PushView("UI/B", ViewLayerType::Main);
    (void)lower;
    // A and B are both ProbeViews; the search starts at the top and so finds B.
    EXPECT_EQ(manager->GetView<ProbeView>(ViewLayerType::Main), upper);
    // A SubProbeView is also a ProbeView, but only the exact type counts, which is why Sub is
    // found here and not above.
    EXPECT_EQ(manager->GetView<SubProbeView>(ViewLayerType::Main)->GetViewName(), "Sub");

    // Pops B and then A, and stops with Sub on top.
    manager->PopToView(typeid(SubProbeView), ViewLayerType::Main);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Main), 1);
    manager->PopToView(*manager->GetCurrentView(ViewLayerType::Main), ViewLayerType::Main);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Main), 1) << "already on top";
    // Sub derives from View but is not exactly a View, so nothing stops the popping and the layer
    // ends up empty.
    manager->PopToView(typeid(View), ViewLayerType::Main);
    EXPECT_EQ(manager->GetViewCount(ViewLayerType::Main), 0) << "none of that type: all popped";
}

TEST_F(ViewFixture, AMissingAssetOpensNothingAndStaysMissing) {
    StartManager();
    EXPECT_EQ(manager->PushView("UI/Nowhere", ViewLayerType::Main), nullptr);
    EXPECT_TRUE(HistoryOf(ViewLayerType::Main).empty());
    // The file exists now and the asset cache is empty, yet the next push still fails, because the
    // manager itself remembers the miss.
    Write("UI/Nowhere.xml", ScreenXml("Nowhere"));
    AssetCache::Clear();
    EXPECT_EQ(manager->PushView("UI/Nowhere", ViewLayerType::Main), nullptr) << "cached as missing";
    // Forgets misses as well as loaded prefabs, so the file is looked for again.
    manager->ClearCacheViewPrefab();
    EXPECT_NE(manager->PushView("UI/Nowhere", ViewLayerType::Main), nullptr);
}

TEST_F(ViewFixture, ABundlePathLoadsWithoutItsPrefixAndIsCachedUnderTheFullPath) {
    StartManager();
    // The file read is UI/A.xml; "bundle/" is not part of any folder in the asset root.
    auto prefab = manager->LoadViewPrefab("bundle/UI/A");
    ASSERT_TRUE(prefab);
    // With the file and the asset cache gone, the second load can only be answered from the
    // manager's own cache, under the path with its prefix.
    std::filesystem::remove(root / "UI/A.xml");
    AssetCache::Clear();
    EXPECT_EQ(manager->LoadViewPrefab("bundle/UI/A"), prefab);
    EXPECT_NE(manager->PushView("bundle/UI/A", ViewLayerType::Main), nullptr);
}

TEST_F(ViewFixture, ListenersHearEachChangeAndAreListedOnce) {
    struct Listener : IViewStateListenser {
        std::vector<std::string> heard;
        void OnPushView(View& v) override { heard.push_back("push " + v.GetViewName()); }
        void OnPopView(View& v) override { heard.push_back("pop " + v.GetViewName()); }
        void OnChangeView(View& v) override { heard.push_back("change " + v.GetViewName()); }
        void OnRemoveView(View& v) override { heard.push_back("remove " + v.GetViewName()); }
    } listener;
    StartManager();
    manager->AddViewStateListener(listener);
    // Added twice on purpose: if the manager listed it twice, each line below would appear double.
    manager->AddViewStateListener(listener);
    manager->PushView("UI/A", ViewLayerType::Main);
    manager->ChangeView("UI/B", ViewLayerType::Main);
    manager->RemoveView(*manager->GetCurrentView(ViewLayerType::Main), ViewLayerType::Main);
    // A change is told as a pop of the old screen and then a change to the new one; there is no
    // "push B".
    EXPECT_EQ(listener.heard, (Records{"push A", "pop A", "change B", "remove B"}));
    // The listener is a local and ends before the fixture's teardown, so it must be taken off
    // while the manager still exists.
    manager->RemoveViewStateListener(listener);
}
