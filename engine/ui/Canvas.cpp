/*
 * Fits the design size to the screen and orders canvases for drawing. OnEnabled and OnDisabled
 * keep one list shared by all scenes, which InDrawingOrder filters by scene and sorts. Nesting is
 * found by walking up the parents.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIFrame.h"

#include <algorithm>

REGISTER_COMPONENT(Canvas)

namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Sibling indices from the scene's root down, so that tree order compares as a sequence.
std::vector<int> TreePath(const Node& node) {
    std::vector<int> path;
    for (const Node* n = &node; n; n = n->Parent())
        path.push_back(n->SiblingIndex());
    // Collected from the node upwards, so it is reversed to let comparison start at the root.
    std::reverse(path.begin(), path.end());
    return path;
}
} // namespace

float Canvas::ScaleFactor() {
    float sx = static_cast<float>(Screen::Width()) / ReferenceSize.x;
    float sy = static_cast<float>(Screen::Height()) / ReferenceSize.y;
    // A 2560 × 1080 screen gives 2 and 1.35; 1.35 wins, and Size is then about 1896 × 800 units.
    return std::min(sx, sy);
}

glm::vec2 Canvas::Size() {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / ScaleFactor();
}

bool Canvas::IsRoot() const {
    for (Node* n = GetNode().Parent(); n; n = n->Parent())
        if (FinalComponent<Canvas>(*n)) return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Doesn't stop at the first canvas found: the last one met on the way up is the outermost.
    for (Node* n = GetNode().Parent(); n; n = n->Parent())
        if (auto* canvas = FinalComponent<Canvas>(*n)) root = canvas;
    return *root;
}

void Canvas::OnEnabled() { EnabledCanvases().push_back(this); }

void Canvas::OnDisabled() { std::erase(EnabledCanvases(), this); }

std::vector<Canvas*> Canvas::InDrawingOrder(const Scene& scene) {
    struct Entry {
        Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : EnabledCanvases())
        if (&canvas->GetScene() == &scene && canvas->IsActiveAndEnabled())
            entries.push_back({canvas, TreePath(canvas->GetNode())});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->SortOrder != b.canvas->SortOrder) return a.canvas->SortOrder < b.canvas->SortOrder;
        // Compares index by index, and a prefix comes first: {0, 1} sorts before {0, 1, 0}, so a
        // parent canvas precedes one nested in it.
        return a.path < b.path;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(entries.size());
    for (auto& e : entries)
        ordered.push_back(e.canvas);
    return ordered;
}
