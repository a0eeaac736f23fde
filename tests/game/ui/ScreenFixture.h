#pragma once
// The game's screens as they run: the real assets, a 1280 × 800 screen, the interface and the tweens in the frame,
// an object pool, and a view manager started on the first frame. Everything made for the run is torn down after.
#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Lifetime.h"
#include "framework/ui/ViewManager.h"
#include "game/common/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

struct ScreenFixture : ::testing::Test {
    ScreenFixture() {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Screen::SetSize(1280, 800);
        Input::Clear();
        Time::Reset();
        ::UISystem::Install(scene);
        AnimationSystems::Install(scene);
        scene.CreateNode("ObjectPool").AddComponent<ObjectPoolManager>();
        manager = &scene.CreateNode("ViewManager").AddComponent<Quillon::UI::ViewManager>();
        Frame();
    }
    ~ScreenFixture() override {
        Input::Clear();
        Quillon::Lifetime::TeardownAll();
    }

    void Frame(float dt = 1.0f / 60) {
        Input::BeginFrame();
        scene.RunFrame(dt);
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frame();
    }
    void Send(InputEvent::Kind kind, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        Input::Queue(e);
        Frame();
    }
    void Tap(glm::vec2 at) {
        Send(InputEvent::Kind::PointerDown, at);
        Send(InputEvent::Kind::PointerUp, at);
    }
    void Back() {
        InputEvent e;
        e.kind = InputEvent::Kind::Back;
        Input::Queue(e);
        Frame();
    }
    // The reachable button of that node name on screen, by its centre; fails the test when there is none.
    glm::vec2 ButtonAt(const std::string& name) {
        for (auto& button : ::UISystem::Buttons(scene))
            if (button.name == name && button.reachable)
                return {button.rect.x + button.rect.z / 2, button.rect.y + button.rect.w / 2};
        ADD_FAILURE() << "no reachable button " << name;
        return {-100, -100};
    }
    void Press(const std::string& name) { Tap(ButtonAt(name)); }

    // A bright stand-in for the world under the screens, fields on grass, so that dims and card edges show.
    void AddStandInWorld() {
        Node& world = scene.CreateNode("World");
        world.AddComponent<Canvas>().SortOrder = -10;
        world.AddComponent<RectTransform>().Stretch();
        world.AddComponent<UIImage>().Color = glm::vec4(0.56f, 0.80f, 0.35f, 1);
        for (int i = 0; i < 6; ++i) {
            Node& patch = scene.CreateNode("Field", &world);
            auto& rect = patch.AddComponent<RectTransform>();
            rect.SizeDelta = {260, 180};
            rect.AnchoredPosition = {-520.0f + 210.0f * static_cast<float>(i), (i % 2 ? 200.0f : -220.0f)};
            patch.AddComponent<UIImage>().Color =
                i % 2 ? glm::vec4(0.66f, 0.45f, 0.29f, 1) : glm::vec4(0.25f, 0.54f, 0.27f, 1);
        }
    }

    // Draws the screens at the design size, at 4:3 and at the widest phone, after `settle` seconds at each, and fails
    // on any shown label that does not fit its box. With SUNPRESS_SHOT_DIR set the pictures are saved there, as
    // <name>-<width>.png. Needs a GL context.
    void ShootAtEverySize(const std::string& name, float settle = 1.0f / 60) {
        const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
        for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
            Screen::SetSize(size.x, size.y);
            RunFor(settle);
            for (const auto& label : ::UISystem::Labels(scene))
                EXPECT_FALSE(label.clipped) << name << " " << size.x << ": " << label.text;
            DrawList2D list;
            ::UISystem::Draw(list, scene);
            Renderer::Render(scene, list, size.x, size.y);
            Image image = Renderer::ReadPixels();
            ASSERT_EQ(image.width, size.x);
            if (dir) image.SavePng(std::string(dir) + "/" + name + "-" + std::to_string(size.x) + ".png");
        }
        Screen::SetSize(1280, 800);
    }

    Scene scene;
    Quillon::UI::ViewManager* manager = nullptr;
};
