#include "engine/ui/UISystem.h"

#include "engine/base/Screen.h"

#include "engine/ui/Button.h"
#include "engine/ui/CachedCast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <cmath>

namespace {
// What a node inherits from above, for drawing and for hit tests.
struct WalkState {
    UIFrame frame;
    glm::vec4 clip{0}; // in force for the node's own graphics, in pixels
    bool clipped = false;
    glm::vec4 childClip{0}; // for its children: a mask on the node narrows it
    bool childClipped = false;
    CanvasGroup::State group;
    float grey = 0;
};

WalkState Top() {
    WalkState s;
    s.frame = UIFrame::CanvasArea();
    return s;
}

// Presses swell around the box's centre; only the drawing sees it, so that hit tests stay put.
void Swell(UIFrame& frame, float scale) {
    if (scale == 1) return;
    glm::vec2 c(frame.rect.x + frame.rect.z * 0.5f, frame.rect.y + frame.rect.w * 0.5f);
    glm::mat3 m(1);
    m[0][0] = m[1][1] = scale;
    m[2] = glm::vec3(c * (1 - scale), 1);
    frame.toScreen = frame.toScreen * m;
}

WalkState Enter(const WalkState& parent, const Node& node, bool forDraw) {
    WalkState s;
    s.frame = UIFrame::Child(parent.frame, node);
    s.clip = parent.childClip;
    s.clipped = parent.childClipped;
    s.group = CanvasGroup::Apply(parent.group, node);
    s.grey = parent.grey;
    if (forDraw) {
        if (auto* selectable = node.GetComponent<Selectable>(); selectable && selectable->Enabled()) {
            Swell(s.frame, selectable->VisualScale());
            if (selectable->DrawsGrey()) s.grey = 1;
        }
    }
    s.childClip = s.clip;
    s.childClipped = s.clipped;
    if (auto* mask = FinalComponent<RectMask>(node); mask && mask->Enabled()) {
        glm::vec4 bounds = s.frame.ScreenBounds();
        s.childClip = s.childClipped ? IntersectRects(s.childClip, bounds) : bounds;
        s.childClipped = true;
    }
    return s;
}

// The state just above a canvas, from its root canvas (or the top of its tree) down.
WalkState StateAbove(const Node& node, bool forDraw) {
    std::vector<const Node*> chain;
    for (const Node* n = node.Parent(); n; n = n->Parent())
        chain.push_back(n);
    // Only from the root canvas: nodes above it are the world's.
    auto root = std::find_if(chain.begin(), chain.end(), [](const Node* n) {
        auto* canvas = FinalComponent<Canvas>(*n);
        return canvas && canvas->IsRoot();
    });
    if (root != chain.end()) chain.erase(root + 1, chain.end());
    WalkState s = Top();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        s = Enter(s, **it, forDraw);
    return s;
}

// Times a frame's list is made again for a grown glyph atlas; the glyphs it needs are all in place after the first.
constexpr int MostAtlasRedraws = 3;

int AtlasVersions() {
    int sum = 0;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<FontWeight>>(
        [&](auto weight) { sum += GlyphSource::For(weight.value).AtlasVersion(); });
    return sum;
}

bool IsOtherCanvas(const Node& node, const Canvas& entry) {
    auto* canvas = FinalComponent<Canvas>(node);
    return canvas && canvas != &entry && canvas->IsActiveAndEnabled();
}

// Visits a canvas's nodes in drawing order, leaving nested canvases to their own turn. The visitor returns false to
// skip a node's subtree.
template <class F>
void WalkCanvas(Node& node, const WalkState& parent, const Canvas& entry, bool forDraw, F& visit) {
    if (!node.ActiveInHierarchy() || IsOtherCanvas(node, entry)) return;
    WalkState s = Enter(parent, node, forDraw);
    if (!visit(node, s)) return;
    for (Node* child : node.Children())
        WalkCanvas(*child, s, entry, forDraw, visit);
}

template <class F>
void WalkAll(Scene& scene, bool forDraw, F visit) {
    for (Canvas* canvas : Canvas::InDrawingOrder(scene)) {
        WalkState above = StateAbove(canvas->GetNode(), forDraw);
        WalkCanvas(canvas->GetNode(), above, *canvas, forDraw, visit);
    }
}

Node* HitNode(Node& node, const WalkState& parent, const Canvas& entry, glm::vec2 point) {
    if (!node.ActiveInHierarchy() || IsOtherCanvas(node, entry)) return nullptr;
    WalkState s = Enter(parent, node, false);
    if (!s.group.blocksRaycasts) return nullptr;
    if (s.clipped && !RectContains(s.clip, point)) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitNode(**it, s, entry, point)) return hit;
    for (auto& c : node.Components()) {
        auto* graphic = CachedCast<Graphic>(c.get());
        if (graphic && graphic->RaycastTarget && graphic->IsActiveAndEnabled() && s.frame.Contains(point) &&
            graphic->HitsAt(point, s.frame.ScreenBounds()))
            return &node;
    }
    // A list takes a finger anywhere over it, also where its cards draw nothing that takes touches, so that it can be
    // dragged from there.
    if (auto* scroll = node.GetComponent<ScrollRect>();
        scroll && scroll->IsActiveAndEnabled() && s.frame.Contains(point))
        return &node;
    return nullptr;
}

// Shown: not faded out and not wholly outside its clip or the screen.
bool IsShown(const WalkState& s, glm::vec4& bounds) {
    if (s.group.alpha <= 0) return false;
    bounds = s.frame.ScreenBounds();
    glm::vec4 visible =
        IntersectRects(bounds, {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    if (s.clipped) visible = IntersectRects(visible, s.clip);
    return visible.z > 0 && visible.w > 0;
}

std::string ScreenName(Node& node) {
    auto* canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->RootCanvas().GetNode().Name() : std::string();
}
} // namespace

EventSystem& UISystem::Install(Scene& scene) {
    Node& node = scene.CreateNode("EventSystem");
    auto& events = node.AddComponent<EventSystem>();
    Ref<EventSystem> ref(events);
    scene.AddSystem(FrameStage::OutsideCallbacks, [ref] {
        if (ref) ref->Dispatch();
    });
    return events;
}

void UISystem::RebuildLayouts(Scene& scene) {
    for (Canvas* canvas : Canvas::InDrawingOrder(scene))
        if (canvas->IsRoot()) LayoutRebuilder::Rebuild(canvas->GetNode());
}

void UISystem::Draw(DrawList2D& list, Scene& scene) {
    // SVGs are drawn again, in half steps, when the window grows past the scale they were drawn at.
    Sprites::SetRasterScale(std::max(1.0f, std::ceil(Canvas::ScaleFactor() * 2) / 2));
    RebuildLayouts(scene);
    // A text that asks for glyphs new to the atlas can make it grow, which moves the glyphs already in the list: the
    // list is then made again, so that no frame shows them out of place.
    for (int attempt = 0; attempt < MostAtlasRedraws; ++attempt) {
        const int atlas = AtlasVersions();
        list.Clear();
        UIFrameCache frames;
        UIPainter painter(list);
        WalkAll(scene, true, [&](Node& node, const WalkState& s) {
            if (s.group.alpha <= 0) return false;
            if (s.clipped) list.PushClip(s.clip);
            for (auto& c : node.Components()) {
                auto* graphic = CachedCast<Graphic>(c.get());
                if (!graphic || !graphic->IsActiveAndEnabled()) continue;
                painter.Begin(s.frame, s.group.alpha, s.grey);
                graphic->Draw(painter);
            }
            if (s.clipped) list.PopClip();
            return true;
        });
        if (AtlasVersions() == atlas) break;
    }
}

Node* UISystem::HitTest(glm::vec2 point, Scene& scene) {
    RebuildLayouts(scene);
    return HitTestAsLaidOut(point, scene);
}

Node* UISystem::HitTestAsLaidOut(glm::vec2 point, Scene& scene) {
    auto canvases = Canvas::InDrawingOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Node& node = (*it)->GetNode();
        if (Node* hit = HitNode(node, StateAbove(node, false), **it, point)) return hit;
    }
    return nullptr;
}

bool UISystem::IsPointerOverUI(int pointerId) {
    EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverUI(pointerId);
}

std::vector<UISystem::Label> UISystem::Labels(Scene& scene) {
    RebuildLayouts(scene);
    UIFrameCache frames;
    std::vector<Label> labels;
    WalkAll(scene, false, [&](Node& node, const WalkState& s) {
        if (s.group.alpha <= 0) return false;
        auto* text = node.GetComponent<Text>();
        glm::vec4 bounds;
        if (!text || !text->IsActiveAndEnabled() || text->DrawColor().a <= 0 || !IsShown(s, bounds)) return true;
        std::string plain = text->PlainText();
        if (plain.empty()) return true;
        labels.push_back({ScreenName(node), std::move(plain), bounds, text->Clipped(), &node});
        return true;
    });
    return labels;
}

std::vector<UISystem::ButtonInfo> UISystem::Buttons(Scene& scene) {
    RebuildLayouts(scene);
    UIFrameCache frames;
    std::vector<ButtonInfo> buttons;
    std::vector<std::pair<Node*, glm::vec2>> centres;
    WalkAll(scene, false, [&](Node& node, const WalkState& s) {
        if (s.group.alpha <= 0) return false;
        auto* selectable = node.GetComponent<Selectable>();
        auto* button = dynamic_cast<Button*>(selectable);
        glm::vec4 bounds;
        if (!selectable || (!button && !dynamic_cast<Toggle*>(selectable)) || !selectable->IsActiveAndEnabled() ||
            !IsShown(s, bounds))
            return true;
        ButtonInfo info{ScreenName(node), node.Name(), {}, bounds, selectable->IsInteractable(), false, &node};
        if (button) info.events = button->Events;
        buttons.push_back(std::move(info));
        glm::vec4 r = s.frame.rect;
        centres.emplace_back(&node, s.frame.ToScreen({r.x + r.z * 0.5f, r.y + r.w * 0.5f}));
        return true;
    });
    for (size_t i = 0; i < buttons.size(); ++i) {
        Node* hit = HitTestAsLaidOut(centres[i].second, scene);
        buttons[i].reachable = hit && (hit == centres[i].first || hit->IsChildOf(centres[i].first));
    }
    return buttons;
}
