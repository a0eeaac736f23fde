// A small valley of a few thousand parts under the game's camera: it must look sunny and stay within the drawing
// budget of a full map. With SUNPRESS_SHOT_DIR set, the picture is saved there to be looked at.
#include "GlTestContext.h"

#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
glm::vec4 Hex(std::string_view hex) {
    glm::vec4 c{1};
    ParseColor(hex, c);
    return c;
}

// Hangs one mesh under its own node and returns the renderer, so that callers can go on to set
// Bevel, Pivot or Material on it. `at` and `euler` are local to `parent` and in its scale, with
// angles in degrees; with a null parent they are world values.
MeshRenderer& Part(Scene& scene, Node* parent, MeshShape shape, glm::vec3 size, std::string_view color,
                   glm::vec3 at = glm::vec3(0), glm::vec3 euler = glm::vec3(0)) {
    Node& node = scene.CreateNode("Part", parent);
    node.SetLocalPosition(at);
    node.SetLocalEuler(euler);
    auto& part = node.AddComponent<MeshRenderer>();
    part.Shape = shape;
    part.Size = size;
    part.Color = Hex(color);
    return part;
}

// The scale sits on the root node, so it stretches the offsets of the crowns as well as their
// sizes. At 1.4 the upper crown starts 1.4 * 1.4 = 1.96 above the ground and still meets the lower
// one.
Node& Tree(Scene& scene, glm::vec3 at, float scale) {
    Node& tree = scene.CreateNode("Tree");
    tree.SetLocalPosition(at);
    tree.SetLocalScale(glm::vec3(scale));
    Part(scene, &tree, MeshShape::Cylinder, {0.25f, 0.8f, 0.25f}, "#8A5A36").Bevel = 0;
    Part(scene, &tree, MeshShape::Sphere, {1.3f, 1.2f, 1.3f}, "#6FB04A", {0, 0.7f, 0});
    Part(scene, &tree, MeshShape::Sphere, {0.9f, 0.8f, 0.9f}, "#8FCB5A", {0.15f, 1.4f, -0.1f});
    return tree;
}

Node& Vine(Scene& scene, glm::vec3 at) {
    Node& vine = scene.CreateNode("Vine");
    vine.SetLocalPosition(at);
    Part(scene, &vine, MeshShape::Box, {0.08f, 0.9f, 0.08f}, "#8A5A36");
    Part(scene, &vine, MeshShape::BevelBox, {0.5f, 0.55f, 0.35f}, "#3F8A45", {0, 0.55f, 0}).Bevel = 0.1f;
    Part(scene, &vine, MeshShape::Sphere, {0.22f, 0.26f, 0.22f}, "#6B2F8F", {0.12f, 0.5f, -0.2f});
    return vine;
}

// Builds one press in layers from the ground up: base to 0.3, tub from there to 1.7, then the
// pipe. `fill` goes to the juice part alone, as its own shader value.
Node& Vat(Scene& scene, glm::vec3 at, float fill) {
    Node& vat = scene.CreateNode("Vat");
    vat.SetLocalPosition(at);
    Part(scene, &vat, MeshShape::BevelBox, {2.6f, 0.3f, 2.6f}, "#D9D4C7").Bevel = 0.08f;
    auto& tub = Part(scene, &vat, MeshShape::Cylinder, {2, 1.4f, 2}, "#D9823B", {0, 0.3f, 0});
    tub.Bevel = 0.1f;
    tub.Material = "Copper";
    // White overwrites the orange handed to Part above, so that colour never reaches the copper
    // tub.
    tub.Color = glm::vec4(1);
    // The other vat parts stand on their position, while the ring is centred on it: 0.16 thick at
    // height 1.0, it spans 0.92 to 1.08.
    Part(scene, &vat, MeshShape::Torus, {2.1f, 0.16f, 2.1f}, "#B9814B", {0, 1.0f, 0}, {0, 0, 0}).Pivot =
        MeshPivot::Center;
    // The juice spans 0.31 to 1.69 inside the tub's 0.3 to 1.7. The gap of 0.01 at each end keeps
    // the caps off a shared plane, where they would flicker against each other.
    auto& juice = Part(scene, &vat, MeshShape::Cylinder, {1.8f, 1.38f, 1.8f}, "#9B3FB5", {0, 0.31f, 0});
    juice.Bevel = 0;
    juice.SetFloat("_Fill", fill);
    Part(scene, &vat, MeshShape::Cylinder, {0.12f, 1.2f, 0.12f}, "#AEBCC8", {0, 1.2f, 0}).Bevel = 0;
    return vat;
}

Node& House(Scene& scene, glm::vec3 at, float yaw) {
    Node& house = scene.CreateNode("House");
    house.SetLocalPosition(at);
    house.SetLocalEuler({0, yaw, 0});
    Part(scene, &house, MeshShape::BevelBox, {3, 2, 2.4f}, "#FFF6E3").Bevel = 0.1f;
    // Two wedges back to back make the gable, the second turned by 180 degrees. Each is 1.35 deep
    // and set 0.6 off the middle, so they overlap at the ridge and reach 1.275, a little past the
    // wall at 1.2.
    Part(scene, &house, MeshShape::Wedge, {3.3f, 1.1f, 1.35f}, "#D2573F", {0, 2, 0.6f});
    Part(scene, &house, MeshShape::Wedge, {3.3f, 1.1f, 1.35f}, "#D2573F", {0, 2, -0.6f}, {0, 180, 0});
    // The front wall ends at z = -1.2. A door 0.1 thick centred at -1.22 is sunk into it by 0.03
    // and stands out by 0.07, so the two faces never coincide.
    Part(scene, &house, MeshShape::BevelBox, {0.7f, 1.2f, 0.1f}, "#8A5A36", {0.6f, 0, -1.22f}).Bevel = 0.04f;
    Part(scene, &house, MeshShape::BevelBox, {0.5f, 0.5f, 0.1f}, "#4DB7E0", {-0.7f, 0.9f, -1.22f}).Bevel = 0.04f;
    return house;
}

Node& Truck(Scene& scene, glm::vec3 at) {
    Node& truck = scene.CreateNode("Truck");
    truck.SetLocalPosition(at);
    Part(scene, &truck, MeshShape::BevelBox, {1.4f, 0.7f, 2.6f}, "#E8553F", {0, 0.35f, 0}).Bevel = 0.12f;
    Part(scene, &truck, MeshShape::BevelBox, {1.3f, 0.7f, 0.9f}, "#FFF6E3", {0, 1.05f, 0.75f}).Bevel = 0.12f;
    Part(scene, &truck, MeshShape::BevelBox, {1.35f, 0.8f, 1.5f}, "#B9814B", {0, 1.05f, -0.5f}).Bevel = 0.08f;
    for (float x : {-0.72f, 0.72f})
        for (float z : {-0.8f, 0.8f}) {
            // The quarter turn about z lays the cylinder's axis along x, like an axle. It has to
            // turn about its middle, hence the centred pivot; a wheel 0.6 across at height 0.3
            // then just touches the truck's base line.
            auto& wheel =
                Part(scene, &truck, MeshShape::Cylinder, {0.6f, 0.25f, 0.6f}, "#4A2F22", {x, 0.3f, z}, {0, 0, 90});
            wheel.Pivot = MeshPivot::Center;
            wheel.Bevel = 0.06f;
        }
    return truck;
}

// A line of text on the baseline at `pen`, outlined first when asked, as the interface lays it out.
void Text(DrawList2D& list, Font& font, std::u32string_view text, glm::vec2 pen, int size, glm::vec4 color,
          int outline = 0, glm::vec4 outlineColor = glm::vec4(0)) {
    // Lays out the whole line once for a given stroke width. It works on a copy of `pen`, so the
    // outline and the fill start from the same spot.
    auto run = [&](int stroke, glm::vec4 tint) {
        glm::vec2 at = pen;
        for (size_t i = 0; i < text.size(); ++i) {
            const Glyph& g = font.GetGlyph(text[i], size, stroke);
            // Only the drawn corner is rounded to whole pixels; `at` keeps its fraction. With
            // advances of 10.4 the glyphs land at 0, 10 and 21, where rounding the pen itself
            // would let the error pile up.
            glm::vec2 a = glm::round(at) + g.offset, b = a + g.size;
            const glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
            // A glyph without width, such as a space, adds no quad but still moves the pen.
            if (g.size.x > 0) list.AddQuad(corners, g.uv, Font::Atlas(), tint, 0, true);
            // Kerning needs the next character, so the last one gets none; without the test text[i
            // + 1] would read past the end of the view.
            at.x += g.advance + (i + 1 < text.size() ? font.Kerning(text[i], text[i + 1], size) : 0);
        }
    };
    if (outline > 0) run(outline, outlineColor);
    run(0, color);
}

// Builds the whole valley before the test body runs: ground and buildings first, then scattered
// trees and stones, then a short drive that leaves a trail, and the camera last.
struct ShowcaseTest : ::testing::Test {
    void SetUp() override {
        REQUIRE_GL();
        Time::Reset();
        // A fixed seed puts the trees and stones in the same places on each run, so the counts
        // checked against the budget stay comparable.
        Random::Seed(7);
        Node& sun = scene.CreateNode("Sun");
        sun.SetLocalEuler({55, 70, 0});
        sun.AddComponent<Light>();
        auto& ground = Part(scene, nullptr, MeshShape::Plane, {160, 0, 160}, "#8FCB5A");
        ground.CastShadows = false;
        // Raised by 0.02, since the ground plane lies under it at height 0 and two planes at one
        // height would flicker.
        auto& water = Part(scene, nullptr, MeshShape::Plane, {160, 0, 30}, "#4DB7E0", {0, 0.02f, -32});
        water.CastShadows = false;
        // This strip covers z from -17.1 to -15.9 and so hides the water's edge at -17.
        Part(scene, nullptr, MeshShape::BevelBox, {160, 0.12f, 1.2f}, "#E3C896", {0, 0, -16.5f}).Bevel = 0.05f;
        Part(scene, nullptr, MeshShape::BevelBox, {6, 0.1f, 50}, "#E3C896", {2, 0, 0}).Bevel = 0.05f;
        Part(scene, nullptr, MeshShape::BevelBox, {22, 0.08f, 9}, "#D9D4C7", {14, 0, -6}).Bevel = 0.05f;
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 10; ++col)
                Vine(scene, {-26 + col * 1.2f, 0, -12 + row * 1.6f});
        // The vats stand on the slab, whose top is at 0.08. Their fills run 0.25, 0.5, 0.75 and 1,
        // so one picture shows the range from a quarter to full.
        for (int i = 0; i < 4; ++i)
            Vat(scene, {9.0f + i * 3.4f, 0.08f, -6}, 0.25f + 0.25f * static_cast<float>(i));
        House(scene, {-6, 0, 8}, 20);
        House(scene, {18, 0, 8}, -10);
        Node& truck = Truck(scene, {2, 0.1f, -9});
        auto& trail = truck.AddComponent<TrailRenderer>();
        // Far longer than the 2 seconds driven below, 40 frames of 0.05, so the start of the track
        // is still there in the picture.
        trail.Time = 100;
        for (int i = 0; i < 180; ++i) {
            // Braces fix the order of evaluation, x before z. As arguments in parentheses the two
            // draws could swap between compilers and change the layout in spite of the seed.
            glm::vec3 at{Random::Range(-70.0f, 70.0f), 0, Random::Range(-15.0f, 70.0f)};
            // Keeps trees off the track around x = 2 and out of the rectangle with the vines, vats
            // and houses. A spot at (10, 5) is dropped and (10, 20) is planted, so 180 is the
            // number of tries, not of trees.
            if (std::abs(at.x - 2) < 5 || (at.x > -28 && at.x < 24 && at.z < 14)) continue;
            Tree(scene, at, Random::Range(0.8f, 1.4f));
        }
        for (int i = 0; i < 40; ++i)
            Part(scene, nullptr, MeshShape::Sphere, {0.6f, 0.4f, 0.5f}, "#D9D4C7",
                 {Random::Range(-60.0f, 60.0f), 0, Random::Range(-15.0f, 60.0f)});
        for (int i = 0; i < 40; ++i)
            Part(scene, nullptr, MeshShape::BevelBox, {0.12f, 0.7f, 1.6f}, "#B9814B",
                 {-28.5f, 0, -12 + i * 0.5f * 1.6f});
        // Drive the truck a little so that it leaves a track.
        for (int i = 0; i < 40; ++i) {
            // The move comes before the frame, so the trail component gets to see each new
            // position; 40 steps take the truck from (2, -9) to (5.9, 0.75).
            truck.SetLocalPosition({2 + 0.1f * i, 0.1f, -9 + 0.25f * i});
            scene.RunFrame(0.05f);
        }
        // A coin marker over the press, from an SVG in the icons' style.
        auto dir = std::filesystem::temp_directory_path() / "sunpress-showcase";
        std::filesystem::create_directories(dir);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Image::Load opens it.
        std::ofstream(dir / "coin.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="29" )"
               R"(fill="#FFC933" stroke="#8A5A36" stroke-width="4"/><circle cx="32" cy="32" r="18" fill="none" )"
               R"(stroke="#F0A21C" stroke-width="5"/></svg>)";
        Sprite coin;
        coin.texture = std::make_shared<Texture>(Image::Load((dir / "coin.svg").string(), 2));
        std::filesystem::remove_all(dir);
        for (int i = 0; i < 4; ++i) {
            Node& marker = scene.CreateNode("Marker");
            marker.SetPosition({9.0f + i * 3.4f, 3.2f, -6});
            auto& sprite = marker.AddComponent<SpriteRenderer>();
            sprite.SetSprite(coin);
            sprite.Size = {1.4f, 1.4f};
        }
        Node& eye = scene.CreateNode("Camera");
        // Render is given a scene but no camera, so the view has to be found among the nodes; this
        // tag marks it.
        eye.SetTag("MainCamera");
        eye.SetPosition({-4, 38, -44});
        // The position must be set first, because the direction to the target is worked out from
        // it.
        eye.LookAt({-2, 0, 2});
        camera = &eye.AddComponent<Camera>();
        camera->FieldOfView = 30;
    }
    Scene scene;
    // Null until SetUp has made the eye node; the component belongs to that node in `scene`, not
    // to the fixture.
    Camera* camera = nullptr;
};
} // namespace

TEST_F(ShowcaseTest, AValleyStaysWithinTheDrawingBudget) {
    Screen::SetSize(1280, 800);
    DrawList2D overlay;
    auto bold = Font::Get("Bold");
    auto regular = Font::Get("Regular");
    ASSERT_TRUE(bold && regular);
    // The dark rectangle is 4 pixels larger on each side than the cream one drawn over it, which
    // leaves a border. The order of these calls is the order of the layers.
    overlay.AddRect({36, 36, 392, 128}, Hex("#8A5A36"));
    overlay.AddRect({40, 40, 384, 120}, Hex("#FFF6E3"));
    overlay.AddRect({40, 40, 384, 44}, Hex("#5DBB3F"));
    Text(overlay, *bold, U"Grape Press", {56, 74}, 28, glm::vec4(1), 3, Hex("#3F8A45"));
    Text(overlay, *regular, U"Crushes 12 bunches a minute", {56, 116}, 20, Hex("#4A2F22"));
    Text(overlay, *bold, U"Level 3  →  4", {56, 146}, 20, Hex("#8A5A36"));
    // A first render outside the timing takes the one-off work, such as filling caches, so that it
    // does not count towards the measured frames.
    Renderer::Render(scene, overlay, 1280, 800);
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        auto start = std::chrono::steady_clock::now();
        Renderer::Render(scene, overlay, 1280, 800);
        // Reading the pixels back makes the CPU wait for the GPU. Without it the clock would
        // mostly measure how fast commands are queued.
        Renderer::ReadPixels();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // The median, the third of five sorted times, so a single slow frame does not shift the
    // result.
    double ms = times[times.size() / 2];
    Image image = Renderer::ReadPixels();
    const RenderStats& stats = Renderer::Stats();
    RecordProperty("draw_calls", stats.drawCalls);
    RecordProperty("triangles", stats.triangles);
    RecordProperty("frame_ms", static_cast<int>(ms));
    if (const char* dir = std::getenv("SUNPRESS_SHOT_DIR")) {
        image.SavePng(std::string(dir) + "/render-valley.png");
        std::printf("valley: %d nodes, %d draw calls, %d triangles, %d instances in view, %.1f ms\n",
                    static_cast<int>(scene.NodeCount()), stats.drawCalls, stats.triangles, stats.meshInstances, ms);
    }
    // Only the counts are held to a limit. The frame time depends on the machine, so it is
    // recorded and not checked.
    EXPECT_LE(stats.drawCalls, 250);
    EXPECT_LE(stats.triangles, 100000);
}
