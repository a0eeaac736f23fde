#pragma once
// A small interface world for the tests: a 1280 × 800 screen (one pixel to a canvas unit), a monospaced stand-in font
// whose every glyph advances half its size, and shorthands that place boxes by their top-left corner and press fingers.
#include "engine/base/Input.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Advance: half the size. Line height: 1.2 × size, ascender 0.8, descender -0.2.
class MonoGlyphs final : public GlyphSource {
public:
    const Glyph& GetGlyph(char32_t, int pixelSize, int outline) override {
        _glyph.advance = pixelSize * 0.5f;
        _glyph.size = {pixelSize * 0.5f + 2.0f * outline, pixelSize * 0.8f + 2.0f * outline};
        _glyph.offset = {-static_cast<float>(outline), -pixelSize * 0.8f - outline};
        return _glyph;
    }
    float Kerning(char32_t, char32_t, int) override { return 0; }
    float LineHeight(int pixelSize) override { return pixelSize * 1.2f; }
    float Ascender(int pixelSize) override { return pixelSize * 0.8f; }
    float Descender(int pixelSize) override { return pixelSize * -0.2f; }
    std::shared_ptr<Texture> Atlas() override { return nullptr; }
    int AtlasVersion() override { return 0; }

private:
    Glyph _glyph;
};

struct UITest : ::testing::Test {
    void SetUp() override {
        Screen::SetSize(1280, 800);
        Input::Clear();
        Time::Reset();
        GlyphSource::Install([](FontWeight) { return std::make_shared<MonoGlyphs>(); });
        events = &UISystem::Install(scene);
    }
    void TearDown() override {
        GlyphSource::Install(nullptr);
        Input::Clear();
        Screen::SetSize(1280, 800);
    }

    Node& MakeCanvas(const std::string& name, int sortOrder = 0, Node* parent = nullptr) {
        Node& node = scene.CreateNode(name, parent);
        node.AddComponent<Canvas>().SortOrder = sortOrder;
        auto& rt = node.AddComponent<RectTransform>();
        if (parent) rt.Stretch();
        return node;
    }
    // A box by its top-left corner and size, in its parent's units from the parent's top left.
    static RectTransform& Place(Node& node, glm::vec4 rect) {
        auto& rt = node.GetOrAddComponent<RectTransform>();
        rt.AnchorMin = rt.AnchorMax = {0, 1};
        rt.Pivot = {0, 1};
        rt.AnchoredPosition = {rect.x, -rect.y};
        rt.SizeDelta = {rect.z, rect.w};
        return rt;
    }
    Node& Box(Node& parent, const std::string& name, glm::vec4 rect, bool image = true) {
        Node& node = scene.CreateNode(name, &parent);
        Place(node, rect);
        if (image) node.AddComponent<UIImage>();
        return node;
    }

    // A frame as the host runs it.
    void Frame(float dt = 1.0f / 60) {
        Input::BeginFrame();
        scene.RunFrame(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Send(InputEvent::Kind kind, glm::vec2 at, int pointer = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        e.pointer = pointer;
        Input::Queue(e);
        Frame();
    }
    void Down(glm::vec2 at, int pointer = 0) { Send(InputEvent::Kind::PointerDown, at, pointer); }
    void MoveTo(glm::vec2 at, int pointer = 0) { Send(InputEvent::Kind::PointerMove, at, pointer); }
    void Up(glm::vec2 at, int pointer = 0) { Send(InputEvent::Kind::PointerUp, at, pointer); }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
    // Moves in even steps, one frame each.
    void DragTo(glm::vec2 from, glm::vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    Node* Hit(glm::vec2 at) { return UISystem::HitTest(at, scene); }

    Scene scene;
    EventSystem* events = nullptr;
};

// Writes down every pointer event its node takes.
class EventProbe : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEvent& e) override { log.push_back(e.canceled ? "up:canceled" : "up"); }
    void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
};
