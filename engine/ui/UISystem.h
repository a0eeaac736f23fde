#pragma once
// The interface's part in the frame: layout, touches and drawing of every canvas, and what the playtest driver reads
// of it.
//
//     UISystem::Install(scene);                    // once, by the host
//     UISystem::Draw(list);                        // each frame, before the renderer draws the list
#include "engine/render/DrawList2D.h"
#include "engine/scene/Scene.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class EventSystem;

class UISystem {
public:
    // Touches are taken right after input. Layouts are settled before touches are taken and before drawing.
    static EventSystem& Install(Scene& scene);

    // Lays out every canvas now.
    static void RebuildLayouts(Scene& scene = Scene::Current());
    // Clears the list and fills it with every canvas, the lowest sort order first.
    static void Draw(DrawList2D& list, Scene& scene = Scene::Current());
    // The top raycast target under a screen point, or null. Lays out first.
    static Node* HitTest(glm::vec2 point, Scene& scene = Scene::Current());
    // Without laying out, for many tests in a row.
    static Node* HitTestAsLaidOut(glm::vec2 point, Scene& scene = Scene::Current());
    // For the world's touch handling: the pointer is over a raycast target of the current scene's interface.
    static bool IsPointerOverUI(int pointerId);

    // Introspection: "screen" is the name of the root canvas's node, rects are [x, y, width, height] in pixels.
    struct Label {
        std::string screen;
        std::string text;
        glm::vec4 rect{0};
        bool clipped = false;
        Node* node = nullptr;
    };
    struct ButtonInfo {
        std::string screen;
        std::string name;
        std::vector<std::string> events;
        glm::vec4 rect{0};
        bool interactable = false;
        // A touch at its centre reaches it (or a child of it).
        bool reachable = false;
        Node* node = nullptr;
    };
    // Every label shown: active, not faded out, not wholly clipped away.
    static std::vector<Label> Labels(Scene& scene = Scene::Current());
    // Every button and toggle shown.
    static std::vector<ButtonInfo> Buttons(Scene& scene = Scene::Current());
};
