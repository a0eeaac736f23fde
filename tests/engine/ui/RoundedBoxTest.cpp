#include "UITestSupport.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/RoundedBox.h"

#include <cmath>

namespace {
using RoundedBoxTest = UITest;

TEST_F(RoundedBoxTest, CornersStayOnTheirArcWithFewerPiecesForSmallRadii) {
    Node& canvas = MakeCanvas("Screen");
    Node& node = Box(canvas, "Card", {100, 100, 200, 150}, false);
    auto& box = node.AddComponent<RoundedBox>();
    size_t previous = 0;
    for (float radius : {2.0f, 8.0f, 24.0f, 60.0f}) {
        box.Radius = radius;
        DrawList2D list;
        UISystem::Draw(list, scene);
        const size_t triangles = list.Indices().size() / 3;
        EXPECT_GT(triangles, previous) << radius;
        previous = triangles;
        // The opaque side of the smooth edge runs half a pixel inside the arc; between its points, no deeper than a
        // quarter of a pixel more.
        const glm::vec2 centre(100 + radius, 100 + radius);
        std::vector<glm::vec2> edge;
        for (const Vertex2D& v : list.Vertices())
            if (v.color.a == 1 && v.position.x <= centre.x && v.position.y <= centre.y) edge.push_back(v.position);
        ASSERT_GE(edge.size(), 2u) << radius;
        for (size_t i = 0; i + 1 < edge.size(); ++i) {
            EXPECT_NEAR(glm::distance(edge[i], centre), radius - 0.5f, 1e-3f) << radius;
            EXPECT_GT(glm::distance((edge[i] + edge[i + 1]) * 0.5f, centre), radius - 0.5f - 0.26f) << radius;
        }
        if (radius == 2) {
            EXPECT_LE(triangles, 40u) << "a small corner needs only a couple of pieces";
        }
    }
}

TEST_F(RoundedBoxTest, NothingIsAddedForWhatCannotBeSeen) {
    Node& canvas = MakeCanvas("Screen");
    auto& clear = Box(canvas, "Clear", {0, 0, 100, 100}, false).AddComponent<RoundedBox>();
    clear.Color = {1, 1, 1, 0};
    clear.OutlineWidth = 3;
    clear.OutlineColor = {0, 0, 0, 0};
    Node& viewport = Box(canvas, "Viewport", {200, 200, 100, 100}, false);
    viewport.AddComponent<RectMask>();
    Box(viewport, "ScrolledAway", {0, 150, 100, 60}, false).AddComponent<RoundedBox>();
    Box(viewport, "Beyond", {0, 0, 100, 100}).GetComponent<RectTransform>()->AnchoredPosition = {-400, 0};

    DrawList2D list;
    UISystem::Draw(list, scene);
    EXPECT_TRUE(list.Indices().empty());

    clear.OutlineColor.a = 1;
    UISystem::Draw(list, scene);
    EXPECT_FALSE(list.Indices().empty()) << "its outline shows";
}
} // namespace
