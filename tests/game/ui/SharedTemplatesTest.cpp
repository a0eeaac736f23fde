// The shared screen pieces keep to the house's measures: text of at least 18, touch targets of at least 56 units,
// every label whole at every shape of screen; and a sheet of all of them is drawn to be looked at (saved in
// SUNPRESS_SHOT_DIR when set).
#include "../../engine/render/GlTestContext.h"
#include "ScreenFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/common/PopUp_Question_IconView.h"
#include "game/ui/common/Popup_QuestionView.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace {
// Names below Prefabs/UI/Common/. A piece is covered by the text size test when it is listed here,
// so a new shared piece needs a line in this array.
const char* SharedPieces[] = {"Bar",   "Button_Blue", "Button_Green", "Button_Grey", "Button_Purple", "Button_Red",
                              "Card",  "CloseButton", "Dim",          "Dot",         "ListRow",       "OutSide",
                              "Panel", "PriceTag",    "Ribbon",       "Tab"};

// Walks a template depth first and checks the sizes as they are written in it, without making any
// nodes. A Text that writes none of the three size fields passes unchecked. The path in where
// grows by one node name per level, so a failure names the exact node.
void ExpectReadableText(const TemplateNode& node, const std::string& where) {
    for (const TemplateComponent& component : node.components) {
        if (component.type->name != "Text") continue;
        for (const TemplateField& field : component.fields) {
            const bool size = field.name == "Size" || field.name == "MinSize" || field.name == "MaxSize";
            if (!size) continue;
            // The field is still text at this point, so it must start with a number; std::stof
            // throws otherwise and the test fails. Exactly 18 passes.
            EXPECT_GE(std::stof(field.text), 18.0f) << where << "/" << node.name << " " << field.name;
        }
    }
    for (const TemplateNode& child : node.children)
        ExpectReadableText(child, where + "/" + node.name);
}

// Gives the tests a stretched canvas of their own, on which Place puts single pieces. The dialog
// tests use the fixture's scene without placing anything on it.
struct SharedTemplatesTest : ScreenFixture {
    SharedTemplatesTest() {
        Node& node = scene.CreateNode("Sheet");
        node.AddComponent<Canvas>().SortOrder = 20;
        node.AddComponent<RectTransform>().Stretch();
        sheet = &node;
    }
    // Makes a shared piece under the given parent, or directly on the sheet when there is none.
    // The position is an anchored one, so it counts from wherever the piece's own anchors sit in
    // the parent. If nothing could be made, the empty reference is returned, and callers that use
    // it at once depend on the piece being there.
    Ref<Node> Place(const std::string& piece, glm::vec2 at, Node* parent = nullptr) {
        Ref<Node> made = Instantiate("Prefabs/UI/Common/" + piece, parent ? parent : sheet);
        if (made) made->GetComponent<RectTransform>()->AnchoredPosition = at;
        return made;
    }
    Node* sheet = nullptr;
};

} // namespace

TEST_F(SharedTemplatesTest, EveryPieceReadsCleanlyWithTextOfAtLeast18) {
    std::vector<std::string> paths;
    for (const char* piece : SharedPieces)
        paths.push_back(std::string("Prefabs/UI/Common/") + piece);
    // The two dialogs give their own paths, so these checks follow them if a path changes.
    paths.push_back(Popup_QuestionView::PrefabPath());
    paths.push_back(PopUp_Question_IconView::PrefabPath());
    paths.push_back("UI/BlockUI/BlockUI");
    for (const std::string& path : paths) {
        auto prefab = Template::Load(path);
        // A missing template ends the test here, because the lines below read from it. Errors
        // inside a template are only expected against, so its text sizes are still walked and the
        // remaining paths still tried.
        ASSERT_TRUE(prefab) << path;
        EXPECT_TRUE(prefab->Ok()) << path << ": " << (prefab->Errors().empty() ? "" : prefab->Errors().front());
        ExpectReadableText(prefab->Root(), path);
    }
}

// Both dialogs are opened once and stay open while the screen changes shape under them, so this
// also covers a layout that has to adapt after opening.
TEST_F(SharedTemplatesTest, DialogButtonsAreBigEnoughAndEveryLabelIsWholeOnEveryScreen) {
    Popup_QuestionView::Show(ShowType::Push, ViewLayerType::Topmost,
                             {std::string("NEW SEASON PASS"),
                              std::string("Are you sure you want to start new Season Pass?"), std::string("Ok"),
                              std::string("Cancel"), std::any(), std::any()});
    PopUp_Question_IconView::Show(
        ShowType::Push, ViewLayerType::Topmost,
        {PopUp_Question_IconViewData{"Purchase Seeds", "Buy", "No", 500, 1200, {}, {}, true}});
    RunFor(0.5f);
    for (glm::ivec2 size : {glm::ivec2(1280, 800), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
        Screen::SetSize(size.x, size.y);
        Frame();
        // Read after the resize and the frame, since it belongs to the current size. Dividing by
        // it turns pixels into design units: at a scale of 1.25, a button 70 pixels wide is 56
        // units and just passes.
        const float scale = Canvas::ScaleFactor();
        for (auto& button : ::UISystem::Buttons(scene)) {
            EXPECT_GE(button.rect.z / scale, 56.0f) << button.name;
            EXPECT_GE(button.rect.w / scale, 56.0f) << button.name;
        }
        for (auto& label : ::UISystem::Labels(scene))
            EXPECT_FALSE(label.clipped) << label.text << " at " << size.x << "x" << size.y;
    }
    Screen::SetSize(1280, 800);
}

// Builds one large card holding samples of the shared pieces, filled with typical words and
// numbers, checks that the labels fit and then draws it.
TEST_F(SharedTemplatesTest, TheSheetOfPiecesDraws) {
    Ref<Node> card = Place("Card", {0, -20});
    card->GetComponent<RectTransform>()->SizeDelta = {1180, 700};
    Ref<Node> ribbon = Place("Ribbon", {0, 4}, card.Get());
    ribbon->Find("Title")->GetComponent<Text>()->Value = "The Juice Stand";
    const char* colours[] = {"Green", "Blue", "Purple", "Red", "Grey"};
    const char* labels[] = {"Buy", "Watch", "120", "Close", "Locked"};
    const char* icons[] = {"Sprites/Icons/Coin", "Sprites/Icons/Ad", "Sprites/Icons/Gem", "Sprites/Icons/Close",
                           "Sprites/Icons/Lock"};
    // The three arrays run in parallel, one entry per button. The centres step by 220 from -440 to
    // 440, so buttons 200 wide stand 20 apart.
    for (int i = 0; i < 5; ++i) {
        Ref<Node> b = Place(std::string("Button_") + colours[i], {-440.0f + 220 * i, 220}, card.Get());
        b->GetComponent<RectTransform>()->SizeDelta = {200, 84};
        b->Find("Content/Label")->GetComponent<Text>()->Value = labels[i];
        b->Find("Content/Icon")->SetActive(true);
        b->Find("Content/Icon")->GetComponent<UIImage>()->Sprite = Sprites::Get(icons[i]);
    }
    const char* currencies[] = {"Coin", "Gem", "Gold", "Star"};
    const char* amounts[] = {"12.5K", "340", "30", "18"};
    // Tags step by 180 from -390 to 150; at 160 wide they too leave gaps of 20.
    for (int i = 0; i < 4; ++i) {
        Ref<Node> tag = Place("PriceTag", {-390.0f + 180 * i, 110}, card.Get());
        tag->GetComponent<RectTransform>()->SizeDelta = {160, 56};
        tag->Find("Row/Icon")->GetComponent<UIImage>()->Sprite =
            Sprites::Get(std::string("Sprites/Icons/") + currencies[i]);
        tag->Find("Row/Amount")->GetComponent<Text>()->Value = amounts[i];
    }
    // Both anchors must move to (1, 1), the card's top right corner, or the button would stretch
    // between two corners. Place returns a temporary here, so the second anchor is reached by
    // name, with the "(Clone)" that Instantiate adds.
    Place("CloseButton", {-4, -4}, card.Get())->GetComponent<RectTransform>()->AnchorMin = {1, 1};
    card->Find("CloseButton(Clone)")->GetComponent<RectTransform>()->AnchorMax = {1, 1};
    Ref<Node> dot = Place("Dot", {420, 110}, card.Get());
    dot->Find("Count")->GetComponent<Text>()->Value = "3";
    Ref<Node> bar = Place("Bar", {440, 40}, card.Get());
    bar->GetComponent<RectTransform>()->SizeDelta = {240, 40};
    const char* tabs[] = {"Machines", "Vehicles", "Workers"};
    // Shows the tab's states side by side: the first is selected, the other two are normal, and
    // the last also carries its dot.
    for (int i = 0; i < 3; ++i) {
        Ref<Node> tab = Place("Tab", {-400.0f + 220 * i, 20}, card.Get());
        tab->Find("Label")->GetComponent<Text>()->Value = tabs[i];
        tab->Find("Selected")->SetActive(i == 0);
        tab->Find("Normal")->SetActive(i != 0);
        tab->Find("Dot")->SetActive(i == 2);
    }
    const char* titles[] = {"Sort and Clean", "Crusher"};
    const char* lines[] = {"Level 4 - 120 / min", "Needs the sorter first"};
    // The rows sit at -110 and -234, a step of 124 for a height of 112, which leaves 12 between
    // them.
    for (int i = 0; i < 2; ++i) {
        Ref<Node> row = Place("ListRow", {-100, -110.0f - 124 * i}, card.Get());
        row->GetComponent<RectTransform>()->SizeDelta = {880, 112};
        row->Find("Title")->GetComponent<Text>()->Value = titles[i];
        row->Find("Subtitle")->GetComponent<Text>()->Value = lines[i];
    }
    // Given the same height as the second row, -110 - 124 = -234.
    Place("Button_Grey", {440, -234}, card.Get())->Find("Content/Label")->GetComponent<Text>()->Value = "Soon";
    // Runs a frame after the texts and sizes are set, so that the labels are judged as they now
    // stand.
    Frame();
    for (auto& label : ::UISystem::Labels(scene))
        EXPECT_FALSE(label.clipped) << label.text;
    // Comes after the label checks, so those still count on a machine without a renderer.
    REQUIRE_GL();
    DrawList2D list;
    ::UISystem::Draw(list, scene);
    Renderer::Render(scene, list, 1280, 800);
    Image image = Renderer::ReadPixels();
    EXPECT_EQ(image.width, 1280);
    if (const char* dir = std::getenv("SUNPRESS_SHOT_DIR")) image.SavePng(std::string(dir) + "/shared-pieces.png");
}
