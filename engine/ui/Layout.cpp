#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"
#include "engine/ui/CachedCast.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIFrame.h"

#include <algorithm>
#include <vector>

namespace {
template <class T>
std::vector<T*> EnabledOf(Node& node) {
    std::vector<T*> found;
    for (auto& c : node.Components())
        if (auto* t = CachedCast<T>(c.get()); t && c->IsActiveAndEnabled()) found.push_back(t);
    return found;
}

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
    for (LayoutSource* source : EnabledOf<LayoutSource>(node)) {
        LayoutSizes s = source->LayoutSizesFor(axis);
        int p = source->LayoutPriority();
        min.Offer(s.min, p);
        preferred.Offer(s.preferred, p);
        flexible.Offer(s.flexible, p);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const Node& node) {
    for (auto& c : node.Components())
        if (auto* element = CachedCast<LayoutElement>(c.get()); element && c->IsAlive())
            return element->IsActiveAndEnabled() && element->IgnoreLayout;
    return false;
}

void LayoutRebuilder::ForceRebuild(Node& root) {
    struct Entry {
        Node* node;
        std::vector<LayoutSource*> sources;
        std::vector<LayoutController*> controllers;
    };
    std::vector<Entry> entries;
    root.Walk(false, [&](const Node& n) {
        Entry e{const_cast<Node*>(&n), {}, {}};
        for (auto& c : n.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* source = CachedCast<LayoutSource>(c.get())) e.sources.push_back(source);
            if (auto* controller = CachedCast<LayoutController>(c.get())) e.controllers.push_back(controller);
        }
        std::stable_partition(e.controllers.begin(), e.controllers.end(),
                              [](LayoutController* c) { return c->ControlsSelf(); });
        if (!e.sources.empty() || !e.controllers.empty()) entries.push_back(std::move(e));
        return true;
    });
    UIFrameCache frames;
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            for (LayoutSource* source : it->sources)
                source->CalculateLayout(axis);
        for (Entry& e : entries) {
            for (LayoutController* controller : e.controllers) {
                controller->SetLayout(axis);
                UIFrameCache::Invalidate(); // it moved or sized boxes
            }
        }
    }
}
