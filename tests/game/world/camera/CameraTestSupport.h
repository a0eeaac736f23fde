#pragma once
// A scene with the map camera as the game has it: a rig on the ground with the orthographic camera above and behind
// it, looking down at 45 degrees onto the rig's point. The screen is 1080 by 500 pixels, so that at the widest zoom
// (size 50) ten pixels are two world units. Walls are tall boxes on the layer "Wall".
#include "engine/animation/AnimationSystems.h"
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/core/Lifetime.h"
#include "game/world/camera/MainCamera.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

// The rig and its camera, as the start scene has them; its first frame is still to come.
inline MainCamera& MakeCameraRig(Scene& scene, glm::vec3 at = {0, 0, 0}) {
    Node& rig = scene.CreateNode("CameraRig");
    rig.SetPosition(at);
    Node& eye = scene.CreateNode("Camera", &rig);
    eye.SetTag("MainCamera");
    eye.SetLocalPosition({0, 60, -60});
    eye.SetLocalEuler({45, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.Projection = CameraProjection::Orthographic;
    camera.Size = 18;
    return rig.AddComponent<MainCamera>();
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quillon::Lifetime::TeardownAll();
        Input::Clear();
        Screen::SetSize(1080, 500);
        AnimationSystems::Install(scene);
    }
    void TearDown() override {
        Input::Clear();
        Quillon::Lifetime::TeardownAll();
    }

    // The rig at the point, through its first frame (which zooms fully out).
    MainCamera& MakeRig(glm::vec3 at = {0, 0, 0}) {
        MainCamera& main = MakeCameraRig(scene, at);
        camera = main.GetNode().GetComponentInChildren<Camera>();
        Frames(1, 0);
        return main;
    }

    // A wall whose box spans the corners on the ground, from far below to far above the rig.
    void Wall(glm::vec2 from, glm::vec2 to) {
        Node& wall = scene.CreateNode("Wall");
        wall.SetLayer(Layers::Wall);
        wall.SetPosition({(from.x + to.x) / 2, 0, (from.y + to.y) / 2});
        wall.AddComponent<BoxCollider>().Size = {std::abs(to.x - from.x), 400, std::abs(to.y - from.y)};
    }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i)
            scene.RunFrame(dt);
    }
    // Input first, as the host runs it.
    void InputFrame(float dt) {
        Input::BeginFrame();
        scene.RunFrame(dt);
    }

    static glm::vec2 Ground(glm::vec3 p) { return {p.x, p.z}; }

    Scene scene;
    Camera* camera = nullptr;
};
