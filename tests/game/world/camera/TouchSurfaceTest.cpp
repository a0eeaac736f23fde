// The fingers as the interface's event system hands them out: the main screen's surface under a button, and the
// self-contained reader that leaves gestures begun on the interface alone and casts its own ray on a tap.
#include "CameraTestSupport.h"
#include "engine/ui/UITestSupport.h"

#include "game/world/input/TouchHandler.h"
#include "game/world/input/TouchRaycastHandler.h"

#include <fmt/format.h>

#include <string>

namespace {
using TouchSurfaceTest = UITest;
} // namespace

// The surface fills the canvas and the button covers its corner up to 200 by 100. The tap at (100,
// 50) falls on both and must reach the button alone; the one at (600, 400) falls on the surface
// only.
TEST_F(TouchSurfaceTest, TheFullScreenSurfaceTakesWhatTheButtonsAboveItLeave) {
    Node& canvas = MakeCanvas("MainGame");
    Node& surfaceNode = Box(canvas, "TouchSurface", {0, 0, 1280, 800});
    auto& surface = surfaceNode.AddComponent<TouchHandler>();
    Node& button = Box(canvas, "Button", {0, 0, 200, 100});
    auto& probe = button.AddComponent<EventProbe>();
    std::string log;
    surface.InitTouchHandler([&](glm::vec2 a, glm::vec2 b) { log += fmt::format("pan {}>{} ", a.x, b.x); },
                             [&](bool down) { log += down ? "down " : "up "; },
                             [&](glm::vec2 at) { log += fmt::format("click {} ", at.x); }, nullptr);

    Tap({100, 50});
    EXPECT_EQ(log, "");
    EXPECT_EQ(probe.log.size(), 3u);

    Tap({600, 400});
    EXPECT_EQ(log, "down click 600 up ");

    log.clear();
    Down({600, 400});
    // 60 pixels in three steps make 20 each, and each step is reported from where the one before
    // ended.
    DragTo({600, 400}, {660, 400}, 3);
    Up({660, 400});
    EXPECT_EQ(log, "down pan 600>620 pan 620>640 pan 640>660 up ");
}

// The crate stands at the scene's origin, which the tap at (640, 400) has to hit.
TEST_F(TouchSurfaceTest, TheRaycastReaderDragsZoomsAndTapsTheWorldButNotThroughTheInterface) {
    AnimationSystems::Install(scene);
    MakeCameraRig(scene);
    Node& crate = scene.CreateNode("Crate");
    crate.AddComponent<SphereCollider>().Radius = 2;
    Node& canvas = MakeCanvas("Hud");
    Box(canvas, "Button", {0, 0, 200, 100});

    auto& reader = scene.CreateNode("Reader").AddComponent<TouchRaycastHandler>();
    std::string log;
    reader.Init([&](bool down) { log += down ? "down " : "up "; },
                [&](glm::vec3 now, glm::vec3 pre) { log += fmt::format("drag {}<{} ", now.x, pre.x); },
                [&](float z) { log += fmt::format("zoom {} ", z); },
                [&](Node& hit) { log += "hit " + hit.Name() + " "; });

    Tap({640, 400});
    EXPECT_EQ(log, "down hit Crate up ");

    log.clear();
    Down({300, 300});
    // This first move of 15 pixels is not reported. The next one is, from 315 and not from the
    // press at 300, and the gesture ends without a hit.
    MoveTo({315, 300});
    MoveTo({330, 300});
    Up({330, 300});
    EXPECT_EQ(log, "down drag 330<315 up ");

    log.clear();
    // Two fingers still make one gesture, with a single down and a single up. The zoom arrives as
    // steps of 1 and -1, not as pixel distances.
    Down({500, 300}, 4);
    Down({700, 300}, 9);
    MoveTo({720, 300}, 9);
    Up({720, 300}, 9);
    Up({500, 300}, 4);
    EXPECT_EQ(log, "down zoom 1 zoom -1 up ");

    // Begun on the button: nothing for the whole gesture, wherever the fingers go.
    log.clear();
    // The release is reported even here, so a listener has to cope with an up that had no down
    // before it.
    Down({100, 50});
    MoveTo({600, 400});
    Down({700, 400}, 3);
    MoveTo({800, 400}, 3);
    Up({800, 400}, 3);
    Up({600, 400});
    EXPECT_EQ(log, "up ");
}
