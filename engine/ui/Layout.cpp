#include "engine/ui/Layout.h"

#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "engine/ui/CachedCast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {
// For one property: the highest priority with a say, the largest value among equals.
struct Vote {
    float value = 0;
    int priority = -1000000;
    void Offer(float v, int p) {
        if (v < 0) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};
} // namespace

LayoutSizes LayoutUtility::SizesOf(Node& node, int axis) {
    Vote min, preferred, flexible;
    for (auto& c : node.Components()) {
        auto* source = CachedCast<LayoutSource>(c.get());
        if (!source || !c->IsActiveAndEnabled()) continue;
        LayoutSizes s = source->LayoutSizesFor(axis);
        int p = source->LayoutPriority();
        min.Offer(s.min, p);
        preferred.Offer(s.preferred, p);
        flexible.Offer(s.flexible, p);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const Node& node) {
    const LayoutElement* element = ElementOf(node);
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout;
}

const LayoutElement* LayoutUtility::ElementOf(const Node& node) {
    for (auto& c : node.Components())
        if (auto* element = CachedCast<LayoutElement>(c.get()); element && c->IsAlive()) return element;
    return nullptr;
}

namespace {
// A node with a part in the layout: its sources and controllers are the ranges up to these ends.
struct Entry {
    Node* node;
    size_t sourcesEnd;
    size_t controllersEnd;
};

// The box fields of a node and its children as a controller found them: a controller sets only those, and the
// remembered frames stay right when it leaves them as they were, as it does on most frames.
struct Box {
    RectTransform* rt;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;

    explicit Box(RectTransform* r)
        : rt(r), anchorMin(r->AnchorMin), anchorMax(r->AnchorMax), pivot(r->Pivot),
          anchoredPosition(r->AnchoredPosition), sizeDelta(r->SizeDelta) {}
    bool Unchanged() const {
        return rt->AnchorMin == anchorMin && rt->AnchorMax == anchorMax && rt->Pivot == pivot &&
               rt->AnchoredPosition == anchoredPosition && rt->SizeDelta == sizeDelta;
    }
};

// The lists of one rebuild, kept for the next so that a frame's rebuilds allocate nothing. A controller may rebuild
// another tree from inside a rebuild, so each depth has its own.
struct Pass {
    std::vector<Entry> entries;
    std::vector<LayoutSource*> sources;
    std::vector<LayoutController*> controllers;
    std::vector<Box> boxes;
};

class PassLease {
public:
    PassLease() : _pass(Take()) {}
    ~PassLease() { --Depth(); }
    PassLease(const PassLease&) = delete;
    PassLease& operator=(const PassLease&) = delete;
    Pass& operator*() const { return _pass; }
    Pass* operator->() const { return &_pass; }

private:
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
    static Pass& Take() {
        static std::deque<Pass> passes;
        const auto depth = static_cast<size_t>(Depth()++);
        if (passes.size() <= depth) passes.emplace_back();
        Pass& pass = passes[depth];
        pass.entries.clear();
        pass.sources.clear();
        pass.controllers.clear();
        return pass;
    }
    Pass& _pass;
};

void Gather(Pass& pass, Node& root) {
    root.Walk(false, [&](const Node& n) {
        const size_t sources = pass.sources.size(), controllers = pass.controllers.size();
        for (auto& c : n.Components()) {
            auto* source = CachedCast<LayoutSource>(c.get());
            auto* controller = CachedCast<LayoutController>(c.get());
            if ((!source && !controller) || !c->IsActiveAndEnabled()) continue;
            if (source) pass.sources.push_back(source);
            if (controller) pass.controllers.push_back(controller);
        }
        std::stable_partition(pass.controllers.begin() + static_cast<std::ptrdiff_t>(controllers),
                              pass.controllers.end(), [](LayoutController* c) { return c->ControlsSelf(); });
        if (pass.sources.size() > sources || pass.controllers.size() > controllers)
            pass.entries.push_back({const_cast<Node*>(&n), pass.sources.size(), pass.controllers.size()});
        return true;
    });
}

void Snapshot(std::vector<Box>& boxes, const Node& node) {
    boxes.clear();
    if (auto* rt = FinalComponent<RectTransform>(node)) boxes.emplace_back(rt);
    for (const Node* child : node.Children())
        if (auto* rt = FinalComponent<RectTransform>(*child)) boxes.emplace_back(rt);
}

bool Unchanged(const std::vector<Box>& boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [](const Box& box) { return box.Unchanged(); });
}

void LayOut(Pass& pass) {
    const std::vector<Entry>& entries = pass.entries;
    UIFrameCache frames;
    for (int axis = 0; axis < 2; ++axis) {
        for (size_t i = entries.size(); i-- > 0;) {
            const size_t begin = i > 0 ? entries[i - 1].sourcesEnd : 0;
            for (size_t s = begin; s < entries[i].sourcesEnd; ++s)
                pass.sources[s]->CalculateLayout(axis);
        }
        size_t begin = 0;
        for (const Entry& e : entries) {
            for (size_t c = begin; c < e.controllersEnd; ++c) {
                Snapshot(pass.boxes, *e.node);
                pass.controllers[c]->SetLayout(axis);
                // It moved or sized boxes.
                if (!Unchanged(pass.boxes)) UIFrameCache::Invalidate();
            }
            begin = e.controllersEnd;
        }
    }
}

// A box the layout reads or sets. Where a node sits in its parent matters only to a group that places it; every other
// box is read for its size alone.
struct Watched {
    RectTransform* rt;
    bool placed;
};

// A screen's parts of the layout are the same from frame to frame until its shape changes, and finding them walks
// every shown node and asks each of its components: most of a rebuild.
struct KeptPass {
    Ref<Node> root;
    uint64_t shape = 0;
    bool running = false;
    Pass pass;
    // The boxes of the parts, of their children and of every node above them up to the root.
    std::vector<Watched> boxes;
    // What the last pass left: when it changed nothing and it all still stands, a pass would change nothing again.
    LayoutInputs left;
    bool settled = false;
    LayoutInputs now;
};

void WatchBoxes(KeptPass& kept, Node& root) {
    std::vector<std::pair<const Node*, bool>> nodes;
    size_t begin = 0;
    for (const Entry& e : kept.pass.entries) {
        for (const Node* n = e.node; n; n = n == &root ? nullptr : n->Parent())
            nodes.emplace_back(n, false);
        const auto first = kept.pass.controllers.begin();
        const bool places = std::any_of(first + static_cast<std::ptrdiff_t>(begin),
                                        first + static_cast<std::ptrdiff_t>(e.controllersEnd),
                                        [](const LayoutController* c) { return !c->ControlsSelf(); });
        begin = e.controllersEnd;
        for (const Node* child : e.node->Children())
            nodes.emplace_back(child, places);
    }
    // Placed wins over read: the pairs sort with true after false.
    std::sort(nodes.begin(), nodes.end());
    kept.boxes.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (i + 1 < nodes.size() && nodes[i + 1].first == nodes[i].first) continue;
        if (auto* rt = FinalComponent<RectTransform>(*nodes[i].first)) kept.boxes.push_back({rt, nodes[i].second});
    }
}

void WriteInputs(const KeptPass& kept, LayoutInputs& inputs) {
    inputs.Clear();
    inputs.Add(Canvas::Size());
    inputs.Add(Canvas::ScaleFactor());
    for (const Watched& box : kept.boxes) {
        const RectTransform& rt = *box.rt;
        inputs.Add(rt.AnchorMin);
        inputs.Add(rt.AnchorMax);
        inputs.Add(rt.Pivot);
        inputs.Add(rt.SizeDelta);
        if (box.placed) inputs.Add(rt.AnchoredPosition);
    }
    for (const LayoutSource* source : kept.pass.sources)
        source->AddLayoutInputs(inputs);
    for (const LayoutController* controller : kept.pass.controllers)
        controller->AddLayoutInputs(inputs);
}

std::vector<std::unique_ptr<KeptPass>>& KeptPasses() {
    static std::vector<std::unique_ptr<KeptPass>> kept;
    return kept;
}

KeptPass& KeptPassOf(Node& root) {
    auto& kept = KeptPasses();
    std::erase_if(kept, [](const auto& k) { return !k->root && !k->running; });
    for (auto& k : kept)
        if (k->root.Raw() == &root && k->root) return *k;
    kept.push_back(std::make_unique<KeptPass>());
    kept.back()->root = Ref<Node>(root);
    return *kept.back();
}
} // namespace

void LayoutRebuilder::ForceRebuild(Node& root) {
    PassLease pass;
    Gather(*pass, root);
    LayOut(*pass);
}

void LayoutRebuilder::Rebuild(Node& root) {
    KeptPass& kept = KeptPassOf(root);
    // A rebuild from inside its own rebuild finds its parts afresh.
    if (kept.running) {
        ForceRebuild(root);
        return;
    }
    if (kept.shape != root.ShapeVersion()) {
        kept.pass.entries.clear();
        kept.pass.sources.clear();
        kept.pass.controllers.clear();
        Gather(kept.pass, root);
        WatchBoxes(kept, root);
        kept.shape = root.ShapeVersion();
        kept.settled = false;
    }
    WriteInputs(kept, kept.now);
    if (kept.settled && kept.now == kept.left) return;
    kept.running = true;
    LayOut(kept.pass);
    kept.running = false;
    // A pass that made or hid nodes leaves its parts to be found again.
    if (kept.shape != root.ShapeVersion()) {
        kept.settled = false;
        return;
    }
    WriteInputs(kept, kept.left);
    kept.settled = kept.left.IsKnown() && kept.left == kept.now;
}
