/*
 * Scrolls a content box so that it comes to rest with one child page in view. Starting up, ending
 * a drag and turning the wheel all go through SetPage, which picks the target position and either
 * jumps there or leaves OnLateUpdate to glide. _page holds the chosen page, while _snapping is
 * true only as long as a glide is pending.
 */
#include "engine/ui/Pager.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Pager)

std::vector<Node*> Pager::Pages() const {
    std::vector<Node*> pages;
    if (!Content) return pages;
    for (Node* child : Content->GetNode().Children())
        if (child->ActiveSelf() && child->GetComponent<RectTransform>()) pages.push_back(child);
    return pages;
}

int Pager::PageCount() const { return static_cast<int>(Pages().size()); }

float Pager::PagePosition(int page) {
    auto pages = Pages();
    int axis = Axis();
    if (pages.empty() || !Content) return 0;
    UpdateBounds();
    Bounds bounds = BoundsInViewport(*pages[static_cast<size_t>(std::clamp(page, 0, PageCount() - 1))]);
    // Moves the content by the distance between the two centres: a page centred 300 beyond the
    // view's centre needs a position 300 lower.
    float position = Content->AnchoredPosition[axis] + _view.Center()[axis] - bounds.Center()[axis];
    glm::vec2 delta(0);
    delta[axis] = position - Content->AnchoredPosition[axis];
    ScrollMovement movement = MovementType;
    // Clamping is borrowed for this one calculation and must be put back before returning.
    MovementType = ScrollMovement::Clamped;
    position += CalculateOffset(delta)[axis];
    MovementType = movement;
    return position;
}

int Pager::NearestPage() {
    auto pages = Pages();
    int axis = Axis();
    UpdateBounds();
    int best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < pages.size(); ++i) {
        float distance = std::abs(BoundsInViewport(*pages[i]).Center()[axis] - _view.Center()[axis]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void Pager::SetPage(int page, bool animate) {
    int count = PageCount();
    if (count == 0) return;
    page = std::clamp(page, 0, count - 1);
    _target = PagePosition(page);
    _snapping = true;
    _speed = 0;
    StopMovement();
    if (!animate) {
        glm::vec2 position = Content->AnchoredPosition;
        position[Axis()] = _target;
        SetContentPosition(position);
        _snapping = false;
    }
    // Returning to the same page still moves the content but notifies nobody. The page is stored
    // before notifying, so listeners already see the new one.
    if (page == _page) return;
    _page = page;
    OnPageChanged.Notify(page);
}

void Pager::OnStart() {
    Vertical = !Horizontal; // pages turn along one axis only
    SetPage(_page, false);
}

void Pager::OnInitializeDrag(const PointerEvent& event) {
    ScrollRect::OnInitializeDrag(event);
    // Taking hold of the content cancels the glide, which would otherwise pull against the
    // pointer.
    _snapping = false;
}

void Pager::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    // Content moving toward lower x shows pages further right; moving up shows pages further down.
    float speed = Velocity()[Axis()];
    int forward = Axis() == 0 ? (speed < 0 ? 1 : -1) : (speed > 0 ? 1 : -1);
    int page = NearestPage();
    // A flick turns the page only if the drag has not already passed into another one, so a single
    // gesture does not skip ahead. SetPage clamps the result at both ends.
    if (std::abs(speed) > FlickSpeed && page == _page) page += forward;
    SetPage(page);
}

void Pager::OnScroll(const PointerEvent& event) {
    if (event.wheel == 0) return;
    SetPage(_page + (event.wheel < 0 ? 1 : -1));
}

void Pager::OnLateUpdate(float dt) {
    if (!_snapping || IsDragging() || !Content) return ScrollRect::OnLateUpdate(dt);
    StopMovement();
    int axis = Axis();
    glm::vec2 position = Content->AnchoredPosition;
    // Unscaled time keeps the glide going while the game's time is slowed or paused.
    position[axis] = SmoothDamp(position[axis], _target, _speed, SnapTime, Time::UnscaledDeltaTime());
    // Damping only creeps toward the target, so the last half unit is closed at once to end the
    // glide.
    if (std::abs(position[axis] - _target) < 0.5f) {
        position[axis] = _target;
        _snapping = false;
    }
    SetContentPosition(position);
    ScrollRect::OnLateUpdate(dt);
}
