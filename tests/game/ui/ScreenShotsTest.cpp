// The shared dialogs drawn over a stand-in world, at the design size and at the widest screen we support. With
// SUNPRESS_SHOT_DIR set, the pictures are saved there to be looked at.
#include "../../engine/render/GlTestContext.h"
#include "ScreenFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/ui/common/PopUp_Question_IconView.h"
#include "game/ui/common/Popup_QuestionView.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace {
struct ScreenShotsTest : ScreenFixture {
    ScreenShotsTest() { AddStandInWorld(); }
    // Draws the current state of the scene at three screen sizes, or at 1280x800 alone when
    // everyShape is false. The picture is rendered and read back even when no directory is set, so
    // the drawing path is exercised either way.
    void Shoot(const std::string& name, bool everyShape = true) {
        const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
        for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(2520, 1080), glm::ivec2(1024, 768)}) {
            if (!everyShape && size.x != 1280) continue;
            Screen::SetSize(size.x, size.y);
            // The frame comes after the resize and before the draw list is built, so that the list
            // is made for the new size.
            Frame();
            DrawList2D list;
            ::UISystem::Draw(list, scene);
            Renderer::Render(scene, list, size.x, size.y);
            Image image = Renderer::ReadPixels();
            ASSERT_EQ(image.width, size.x);
            if (dir) image.SavePng(std::string(dir) + "/" + name + "-" + std::to_string(size.x) + ".png");
        }
        // The design size is put back so that the steps after a shot run on the same screen as
        // those before it.
        Screen::SetSize(1280, 800);
    }
};
} // namespace

TEST_F(ScreenShotsTest, QuestionDialog) {
    REQUIRE_GL();
    Popup_QuestionView::Show(ShowType::Push, ViewLayerType::Topmost,
                             {std::string("NEW SEASON PASS"),
                              std::string("Are you sure you want to start new Season Pass?"), std::string("Ok"),
                              std::string("Cancel"), std::any(), std::any()});
    RunFor(0.5f);
    Shoot("question");
    // Held down, the button swells.
    Send(InputEvent::Kind::PointerDown, ButtonAt("Yes"));
    RunFor(0.15f);
    Shoot("question-pressed", false);
    // The finger lifts in the corner, away from the button; the dialog is then closed by the
    // direct call below.
    Send(InputEvent::Kind::PointerUp, {10, 10});
    // Halfway out.
    Popup_QuestionView::Close(ViewLayerType::Topmost);
    RunFor(0.12f);
    Shoot("question-closing", false);
}

TEST_F(ScreenShotsTest, PriceDialog) {
    REQUIRE_GL();
    PopUp_Question_IconView::Show(
        ShowType::Push, ViewLayerType::Topmost,
        {PopUp_Question_IconViewData{"Purchase Seeds", "Buy", "No", 500, 1200, {}, {}, true}});
    RunFor(0.5f);
    Shoot("price");
    // Clears the layer first, so that the second dialog is not drawn together with the first.
    Quillon::UI::ViewManager::Instance()->PopAllView(ViewLayerType::Topmost);
    PopUp_Question_IconView::Show(
        ShowType::Push, ViewLayerType::Topmost,
        {PopUp_Question_IconViewData{"Purchase Seeds", "Buy", "No", 500, 1200, {}, {}, false}});
    RunFor(0.5f);
    Shoot("price-short");
}
