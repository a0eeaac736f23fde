#pragma once
// Turns each frame's input into pointer events for the interface. Hit tests go through the canvases from the top
// sort order down, later siblings before earlier ones. Down, up, enter and exit go to every handler on the node hit
// or its nearest ancestor that has one, interactable or not. Up goes to the pressed node wherever the pointer is
// released, and also when the press is cancelled (focus loss) or the pressed node is deactivated; the click follows
// only when released over the pressed node or a child of it, without a drag past the threshold.
//
// UISystem::Install makes one per scene; it runs right after input, before the game's updates.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <map>

class EventSystem : public Component {
public:
    // In canvas units, from the press.
    float DragThreshold = 10;

    // The event system of the current scene; null when none is installed.
    static EventSystem* Current();

    // Takes this frame's events from Input.
    void Dispatch();

    // Pointers
    // Over any raycast target of the interface; the world leaves such touches alone.
    bool IsPointerOverUI(int pointerId) const;
    // The press in progress began over the interface.
    bool PressBeganOverUI(int pointerId) const;
    bool IsPointerDown(int pointerId) const;
    bool IsDragging(int pointerId) const;

    // Focus
    Node* Selected() const { return _selected.Get(); }
    void SetSelected(Node* node);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct Pointer {
        glm::vec2 position{0};
        glm::vec2 pressPosition{0};
        bool down = false;
        bool dragging = false;
        bool movedFar = false;
        bool pressOverUI = false;
        Ref<Node> pressHit;
        Ref<Node> upTarget;
        Ref<Node> clickTarget;
        Ref<Node> dragTarget;
        Ref<Node> hover;
    };
    PointerEvent MakeEvent(int id, const Pointer& p, Node* hit) const;
    void Press(int id, glm::vec2 position);
    void Move(int id, glm::vec2 position);
    void Release(int id, glm::vec2 position, bool canceled);
    void Wheel(float amount);
    void Hover(int id, Pointer& p, Node* hit);
    // Ends presses, drags and hovers whose nodes have left the active tree.
    void DropInactive();

    std::map<int, Pointer> _pointers;
    Ref<Node> _selected;
};
