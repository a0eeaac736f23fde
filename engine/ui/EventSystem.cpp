/*
 * Replays the frame's input events, in order, as handler calls on scene nodes. Dispatch rebuilds
 * layouts, lets go of nodes that have gone away, then passes the events to Press, Move, Release
 * and Wheel. Press picks the nodes that will get the up, click and drag and keeps them per pointer
 * id in _pointers, so the later calls follow those nodes rather than whatever lies under the
 * pointer by then.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include <vector>

namespace {
std::vector<EventSystem*>& Live() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// With evenInactive, a component on a deactivated node still counts while it is alive and itself
// enabled; closing calls such as exit and deselect use this to reach nodes just hidden.
bool Takes(const Component& c, bool evenInactive) {
    return evenInactive ? c.IsAlive() && c.Enabled() : c.IsActiveAndEnabled();
}

// The node itself or its nearest ancestor with an enabled handler of that kind.
template <class H>
Node* Nearest(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        for (auto& c : n->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return n;
    return nullptr;
}

Node* NearestHover(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        for (auto& c : n->Components())
            if ((dynamic_cast<PointerEnterHandler*>(c.get()) || dynamic_cast<PointerExitHandler*>(c.get())) &&
                c->IsActiveAndEnabled())
                return n;
    return nullptr;
}

// Every handler of the node, each checked again before its turn: an earlier one may destroy or disable it.
template <class H, class F>
void Send(Node* node, F&& call, bool evenInactive = false) {
    if (!node || !node->IsAlive()) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : node->Components())
        if (dynamic_cast<H*>(c.get()) && Takes(*c, evenInactive)) targets.emplace_back(c.get());
    for (auto& target : targets)
        if (target && Takes(*target, evenInactive)) call(*dynamic_cast<H*>(target.Get()));
}
} // namespace

EventSystem* EventSystem::Current() {
    if (!Scene::HasCurrent()) return nullptr;
    Scene& scene = Scene::Current();
    auto& live = Live();
    // Newest first: of two systems in one scene, the one created later is returned.
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if (&(*it)->GetScene() == &scene) return *it;
    return nullptr;
}

void EventSystem::OnCreated() { Live().push_back(this); }
void EventSystem::OnDestroyed() { std::erase(Live(), this); }

// Position and drag state come from p, so callers update it first; delta, wheel and canceled are
// left for them to fill.
PointerEvent EventSystem::MakeEvent(int id, const Pointer& p, Node* hit) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.dragging = p.dragging;
    e.hit = Ref<Node>(hit);
    e.pressHit = p.pressHit;
    return e;
}

void EventSystem::Dispatch() {
    UISystem::RebuildLayouts(GetScene());
    DropInactive();
    for (const InputEvent& e : Input::FrameEvents()) {
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            Press(e.pointer, e.position);
            break;
        case InputEvent::Kind::PointerMove:
            Move(e.pointer, e.position);
            break;
        case InputEvent::Kind::PointerUp:
            Release(e.pointer, e.position, false);
            break;
        case InputEvent::Kind::PointerCancel:
            Release(e.pointer, e.position, true);
            break;
        case InputEvent::Kind::Wheel:
            Wheel(e.wheel);
            break;
        default:
            break;
        }
    }
}

void EventSystem::Hover(int id, Pointer& p, Node* hit) {
    Node* target = NearestHover(hit);
    if (p.hover.Get() == target) return;
    PointerEvent e = MakeEvent(id, p, hit);
    Node* old = p.hover.Get();
    // Stored before the handlers run, so code they call already finds the new target.
    p.hover = Ref<Node>(target);
    Send<PointerExitHandler>(
        old, [&](PointerExitHandler& h) { h.OnPointerExit(e); }, true);
    Send<PointerEnterHandler>(target, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(int id, glm::vec2 position) {
    Pointer& p = _pointers[id];
    // A second down without an up first cancels the old press, so its targets get their closing
    // calls and no click.
    if (p.down) Release(id, position, true);
    p.position = p.pressPosition = position;
    Node* hit = UISystem::HitTestAsLaidOut(position, GetScene());
    Hover(id, p, hit);
    // Pressing the selected node or a child of it keeps the selection; a press anywhere else,
    // empty space included, clears it before any down handler runs.
    if (_selected && !(hit && (hit == _selected.Get() || hit->IsChildOf(_selected.Get())))) SetSelected(nullptr);
    p.down = true;
    p.dragging = p.movedFar = false;
    p.pressOverUI = hit != nullptr;
    p.pressHit = Ref<Node>(hit);
    // Each target is looked up on its own and may be a different node: a button inside a list can
    // hold the click while the list holds the drag.
    p.upTarget = Ref<Node>(Nearest<PointerUpHandler>(hit));
    p.clickTarget = Ref<Node>(Nearest<PointerClickHandler>(hit));
    p.dragTarget = Ref<Node>(Nearest<DragHandler>(hit));
    PointerEvent e = MakeEvent(id, p, hit);
    Send<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnInitializeDrag(e); });
    Send<PointerDownHandler>(Nearest<PointerDownHandler>(hit), [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(int id, glm::vec2 position) {
    Pointer& p = _pointers[id];
    glm::vec2 delta = position - p.position;
    p.position = position;
    Node* hit = UISystem::HitTestAsLaidOut(position, GetScene());
    Hover(id, p, hit);
    if (!p.down) return;
    PointerEvent e = MakeEvent(id, p, hit);
    e.delta = delta;
    // Scaled to match the positions: 10 canvas units at a scale of 2 give 20, and a distance of
    // exactly 20 is not yet a drag.
    float threshold = DragThreshold * Canvas::ScaleFactor();
    if (!p.movedFar && glm::length(position - p.pressPosition) > threshold) {
        p.movedFar = true;
        // Going too far loses the click for good, even with nothing to drag and even if the
        // pointer comes back.
        p.clickTarget.Reset();
        if (p.dragTarget) {
            p.dragging = e.dragging = true;
            Send<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
            // The drag takes the pointer: a button it began on is let go.
            if (p.upTarget && p.upTarget != p.dragTarget) {
                PointerEvent up = e;
                up.canceled = true;
                Send<PointerUpHandler>(p.upTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(up); });
                p.upTarget.Reset();
            }
        }
    }
    // The move that begins a drag also sends its first OnDrag, with the delta of that step alone
    // and not the distance from the press.
    if (p.dragging) Send<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(int id, glm::vec2 position, bool canceled) {
    Pointer& p = _pointers[id];
    if (!p.down) return;
    // An up at a new place is first played as a move, so a press released far away in one step
    // still begins a drag and does not click.
    if (position != p.position) Move(id, position);
    Node* hit = canceled ? nullptr : UISystem::HitTestAsLaidOut(position, GetScene());
    PointerEvent e = MakeEvent(id, p, hit);
    e.canceled = canceled;
    // Copied and cleared before the handlers run: inside them the pointer is already up, and a
    // nested Release for it returns at once.
    Pointer ended = p;
    p = Pointer{};
    p.position = position;
    if (ended.dragging) Send<DragHandler>(ended.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
    Send<PointerUpHandler>(ended.upTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    Node* click = ended.clickTarget.Get();
    if (!canceled && !ended.movedFar && click && hit && (hit == click || hit->IsChildOf(click)))
        Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    // A finger that lifts is no longer over anything.
    Pointer& now = _pointers[id];
    // The reset emptied hover; it is put back so that Hover sees a change and sends the exit.
    now.hover = ended.hover;
    Hover(id, now, nullptr);
}

void EventSystem::Wheel(float amount) {
    Pointer& p = _pointers[0];
    Node* hit = UISystem::HitTestAsLaidOut(p.position, GetScene());
    PointerEvent e = MakeEvent(0, p, hit);
    e.wheel = amount;
    Send<ScrollHandler>(Nearest<ScrollHandler>(hit), [&](ScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::DropInactive() {
    // A reference that was set but whose node is destroyed or inactive; one never set, with a null
    // Raw, is not gone.
    auto gone = [](const Ref<Node>& n) { return n.Raw() && (!n || !n->ActiveInHierarchy()); };
    // The pointer's down flag stays set, so the rest of the press goes on: a hidden button gets a
    // cancelled up now, while a drag target still active keeps its drag.
    for (auto& [id, p] : _pointers) {
        PointerEvent e = MakeEvent(id, p, nullptr);
        e.canceled = true;
        if (p.dragging && gone(p.dragTarget)) {
            Send<DragHandler>(
                p.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(e); }, true);
            p.dragTarget.Reset();
            p.dragging = false;
        }
        if (gone(p.upTarget)) {
            Send<PointerUpHandler>(
                p.upTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); }, true);
            p.upTarget.Reset();
        }
        if (gone(p.clickTarget)) p.clickTarget.Reset();
        if (gone(p.hover)) {
            Send<PointerExitHandler>(
                p.hover.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(e); }, true);
            p.hover.Reset();
        }
    }
    if (gone(_selected)) SetSelected(nullptr);
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    glm::vec2 position(0);
    // A touch's current position in Input is preferred to the one from its last handled event; an
    // id known to neither is over nothing.
    if (const Touch* touch = Input::FindTouch(pointerId)) {
        position = touch->position;
    } else if (auto it = _pointers.find(pointerId); it != _pointers.end()) {
        position = it->second.position;
    } else {
        return false;
    }
    return UISystem::HitTest(position, GetScene()) != nullptr;
}

bool EventSystem::PressBeganOverUI(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down && it->second.pressOverUI;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.down;
}

bool EventSystem::IsDragging(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.dragging;
}

void EventSystem::SetSelected(Node* node) {
    // Clearing goes on when Get is null but Raw is not: the selected node was destroyed and its
    // stale reference still has to be emptied.
    if (_selected.Get() == node && (node || !_selected.Raw())) return;
    Ref<Node> old = _selected;
    // Switched before the calls, so Selected() already gives the new node inside OnDeselect.
    _selected = Ref<Node>(node);
    if (old.Raw())
        Send<SelectHandler>(
            old.Get(), [](SelectHandler& h) { h.OnDeselect(); }, true);
    Send<SelectHandler>(node, [](SelectHandler& h) { h.OnSelect(); });
}
