// The main screen's touch surface, driven by real pointer events: drags move the map camera and let it glide on, taps
// are cast into the world and posted on the map's bus, and the world markers take their taps before the map does.
#include "../markers/MarkerFixture.h"

#include "engine/scene/Colliders.h"
#include "engine/scene/Layers.h"
#include "game/common/GameEvents.h"
#include "game/services/progression/TutorialManager.h"
#include "game/ui/main/MainGameView.h"
#include "game/ui/markers/SleepUIFollowTarget.h"
#include "game/world/MainGameDefine.h"
#include "game/world/camera/MainCamera.h"
#include "game/world/map/Map.h"

#include <glm/gtx/norm.hpp>

#include <functional>
#include <vector>

using Quillon::UI::ViewLayerType;

namespace {
// Notes every tap the map's bus carries.
class TapListener : public Component {
public:
    // Keeps the raw node pointer, so the tests compare it with nodes that are still in the scene.
    void OnTap(const MapInputEvent& evt) { taps.push_back(evt.ClickedTransform.Get()); }
    std::vector<Node*> taps;

protected:
    // The bus is reached through a static call and is not owned by this component, so the handler
    // added here has to be taken off in OnDestroyed. Otherwise a later tap would call into a
    // destroyed listener.
    void OnCreated() override { Map::Events().AddEventHandler(EVENT_HANDLER(*this, OnTap)); }
    void OnDestroyed() override { Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, OnTap)); }
};
// Names the base class and describes no members, so `taps` stays out of the description.
BOOST_DESCRIBE_STRUCT(TapListener, (Component), ())
REGISTER_COMPONENT(TapListener)

struct MainGameViewTest : MarkerFixture {
    // The camera and its size limits are set up before the screen is shown, and the view is
    // fetched after one frame. A missing view is left for each test to catch with its own ASSERT.
    MainGameViewTest() {
        mapCamera = &rig->AddComponent<MainCamera>();
        mapCamera->MaxSize = 20;
        mapCamera->MinSize = 10;
        listener = &scene.CreateNode("Listener").AddComponent<TapListener>();
        MainGameView::Show(ShowType::Change, ViewLayerType::Main);
        Frame();
        view = MainGameView::Find(ViewLayerType::Main);
    }

    // Makes a node with a cube collider of side 4, so a tap has something to hit. The layer
    // decides whether taps stop at it or go on, as with the wall below.
    Node& Box(const std::string& name, glm::vec3 at, int layer = Layers::Default) {
        Node& node = scene.CreateNode(name);
        node.SetLocalPosition(at);
        node.SetLayer(layer);
        node.AddComponent<BoxCollider>().Size = {4, 4, 4};
        return node;
    }
    // One finger from `from`, moved in steps to `to`, lifted there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, bool lift = true) {
        // Steps of equal length end exactly on `to`: from x 500 to 700 in 8 steps is 25 pixels
        // each. With `lift` false the finger stays down, and the caller must send the release
        // itself.
        Send(InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= steps; ++i)
            Send(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
        if (lift) Send(InputEvent::Kind::PointerUp, to);
    }

    MainCamera* mapCamera = nullptr;
    TapListener* listener = nullptr;
    MainGameView* view = nullptr;
};
} // namespace

TEST_F(MainGameViewTest, ADragPansTheCameraWithTheFingerAndTheReleaseLetsItGlideOn) {
    ASSERT_TRUE(view);
    const glm::vec3 start = rig->Position();
    // The finger is left down so that the camera can be looked at in mid-drag, before the glide
    // adds to its way.
    Drag({500, 400}, {700, 400}, 8, false);
    const glm::vec3 dragged = rig->Position() - start;
    EXPECT_TRUE(view->IsMoving());
    // A finger going right moves the camera left, which makes the ground on the screen go right
    // with the finger.
    EXPECT_LT(dragged.x, -1) << "the valley did not follow the finger to the right";
    EXPECT_NEAR(dragged.y, 0, 1e-3);

    Send(InputEvent::Kind::PointerUp, {700, 400});
    EXPECT_FALSE(view->IsMoving());
    EXPECT_TRUE(mapCamera->IsGliding());
    RunFor(2);
    const glm::vec3 glided = rig->Position() - start;
    // The dot product measures the whole way along the direction of the drag. With a drag of
    // length 4 it must exceed 16 times 1.5, or 24, which means 6 units that way: half as far again
    // as the finger took it.
    EXPECT_GT(glm::dot(glided, dragged), glm::length2(dragged) * 1.5f) << "no glide after the release";
    EXPECT_TRUE(listener->taps.empty()) << "a drag was taken for a tap";
}

TEST_F(MainGameViewTest, ATapIsCastIntoTheWorldThroughTheWallsAndAFingerThatHardlyMovedIsStillATap) {
    ASSERT_TRUE(view);
    Node& press = Box("Press", {4, 0, 2});
    // A wall between the camera and the press: taps pass through it.
    Box("Wall", {4, 12, -10}, Layers::Wall);
    // Projected while the camera is at its starting place, so the point stays right only as long
    // as the camera does not move.
    const glm::vec2 onPress = ScreenPointOf(press);
    const glm::vec3 start = rig->Position();

    Tap(onPress);
    ASSERT_EQ(listener->taps.size(), 1u);
    EXPECT_EQ(listener->taps[0], &press);

    // The finger ends less than 8 pixels from where it began, after three small moves. It must
    // count as a second tap on the press and leave the camera where it was.
    Drag(onPress, onPress + glm::vec2(6, 5), 3);
    EXPECT_EQ(listener->taps.size(), 2u) << "a wobble of a few pixels is a tap";
    EXPECT_EQ(rig->Position(), start) << "a tap moved the camera";

    // A cast that hits nothing posts no event at all, so the count stays at 2 instead of gaining
    // an entry without a node.
    Tap({100, 700}); // bare ground: nothing to tell
    EXPECT_EQ(listener->taps.size(), 2u);
}

TEST_F(MainGameViewTest, AMarkerTakesItsTapBeforeTheMapUnderIt) {
    ASSERT_TRUE(view);
    // The wagon has a collider of its own under the marker, so a tap that slipped through would be
    // noted by the listener.
    Node& wagon = Box("Wagon", {0, 0, 0});
    Reactive<float> remaining(0);
    Reactive<float> workingTime(60);
    Command<bool> sleep;
    int woken = 0;
    auto& marker = MakeMarker<SleepUIFollowTarget>(MainGameDefine::SLEEP_UI_FOLLOW_TARGET);
    marker.Init(
        {Ref<Node>(&wagon), &remaining, &workingTime, &sleep, std::function<void()>([&] { ++woken; }), glm::vec3(0)});
    // Putting the vehicle to sleep comes first, and the frame after it lets the marker update
    // before its button is pressed.
    sleep.Execute(true);
    Frame();

    Press("WakeButton");
    EXPECT_EQ(woken, 1);
    EXPECT_TRUE(listener->taps.empty()) << "the wake button's tap also reached the map";
}

TEST_F(MainGameViewTest, WhileTheTutorialHoldsTheCameraDragsAndPinchesDoNothingButTapsPass) {
    ASSERT_TRUE(view);
    TutorialManager::Instance().Init();
    TutorialManager::Instance().CheckStartWaitingTutorial();
    TutorialManager::Instance().CheckStartWaitingTutorial();
    // Without the hold actually in force, the checks below would say nothing about it, so the test
    // stops here if it is missing.
    ASSERT_TRUE(TutorialManager::Instance().IsBlockMoving());
    Node& press = Box("Press", {4, 0, 2});
    const glm::vec3 start = rig->Position();
    const float size = mapCamera->Size();

    // Looked at before the release, because IsMoving is also false after an ordinary drag has
    // ended.
    Drag({500, 400}, {700, 450}, 8, false);
    EXPECT_FALSE(view->IsMoving());
    Send(InputEvent::Kind::PointerUp, {700, 450});
    RunFor(0.5f);
    EXPECT_EQ(rig->Position(), start);
    EXPECT_FALSE(mapCamera->IsGliding());

    // The zoom is called on the view directly, which tests the rule itself without going through
    // two fingers. The size must not change at all, hence the exact comparison.
    view->OnZoom(100, 400);
    EXPECT_EQ(mapCamera->Size(), size);

    // The hold covers the camera only: a tap still reaches the press, which the lesson may be
    // asking for.
    Tap(ScreenPointOf(press));
    EXPECT_EQ(listener->taps.size(), 1u);
}

TEST_F(MainGameViewTest, TwoFingersSpreadingZoomIn) {
    ASSERT_TRUE(view);
    const float size = mapCamera->Size();
    // Queues an event for a given finger without running a frame, so that events of two fingers
    // can fall into the same one. The caller runs the frame.
    auto pointer = [this](InputEvent::Kind kind, int id, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.pointer = id;
        e.position = at;
        Input::Queue(e);
    };
    pointer(InputEvent::Kind::PointerDown, 0, {600, 400});
    Frame();
    pointer(InputEvent::Kind::PointerDown, 1, {680, 400});
    Frame();
    for (int i = 1; i <= 6; ++i) {
        // Both fingers move within one frame, 20 pixels each, so the gap grows by 40 a step: from
        // 80 at the start to 320 after six, with the fingers at 480 and 800.
        pointer(InputEvent::Kind::PointerMove, 0, {600.0f - 20 * i, 400});
        pointer(InputEvent::Kind::PointerMove, 1, {680.0f + 20 * i, 400});
        Frame();
    }
    // A smaller camera size shows less of the world, so zooming in makes the number go down.
    EXPECT_LT(mapCamera->Size(), size);
    // The fingers leave one after the other, which for a moment leaves a single finger on the
    // screen. Its release must not be read as a tap.
    pointer(InputEvent::Kind::PointerUp, 1, {800, 400});
    Frame();
    pointer(InputEvent::Kind::PointerUp, 0, {480, 400});
    Frame();
    EXPECT_TRUE(listener->taps.empty()) << "a pinch ended in a tap";
}
