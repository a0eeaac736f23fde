#pragma once
// A scroll view that rests on pages: the active children of its content. On release it glides to the nearest page,
// or to the next one in the direction of a flick; the wheel and Next/Previous turn pages too. Pages turn sideways
// when Horizontal is on, else up and down.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

class Pager : public ScrollRect {
public:
    // Seconds to settle on a page.
    float SnapTime = 0.15f;
    // Canvas units per second past which a release turns the page.
    float FlickSpeed = 500;

    Subject<int> OnPageChanged;

    int PageCount() const;
    int CurrentPage() const { return _page; }
    void SetPage(int page, bool animate = true);
    void Next() { SetPage(_page + 1); }
    void Previous() { SetPage(_page - 1); }
    bool IsSnapping() const { return _snapping; }

    void OnInitializeDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnLateUpdate(float dt) override;

private:
    int Axis() const { return Horizontal ? 0 : 1; }
    std::vector<Node*> Pages() const;
    int NearestPage();
    // The content position that centres the page in the view, kept within the content's ends.
    float PagePosition(int page);

    int _page = 0;
    bool _snapping = false;
    float _target = 0;
    float _speed = 0;
};
BOOST_DESCRIBE_STRUCT(Pager, (ScrollRect), (SnapTime, FlickSpeed))
