// Every sprite that the tables and the sprite service name, fetched as the game fetches them: through GameSprite made
// from its template. With a renderer, every picture drawn from a model must show its model whole on a clear ground;
// with SUNPRESS_SHOT_DIR set, contact sheets of each family are saved there, on cream cards, to be looked at.
#include "../../engine/render/GlTestContext.h"
#include "engine/base/Assets.h"
#include "engine/base/Reflect.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModelPicture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Lifetime.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigNPCManager.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/data/ConfigTimeTravelToken.h"
#include "game/data/ConfigVehicle.h"

#include <SDL2/SDL.h>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Quillon;

namespace {
// One answer from the sprite service, with what is needed to file it on a sheet and to name it
// when a check fails.
struct Named {
    std::string family;
    std::string name;
    // Where its picture is, as an asset path; empty when the service found it some other way.
    std::string path;
    SpriteRef sprite;
};

// The most evolve milestones the machine has on any map.
int Milestones(const std::string& machine) {
    // Counts the entries in the machine's milestone list row by row and keeps the longest. A
    // machine that no row mentions gives 0.
    size_t most = 0;
    for (const auto& row : ConfigMapEvolve::Instance().dataArray())
        if (row.MachineId == machine) most = std::max(most, SplitFieldList(row.EvolveMilstone).size());
    return static_cast<int>(most);
}

// The pixels of a sprite, cut from its texture's memory.
struct Cut {
    // Turns the sprite's place in its texture from fractions into pixels: a uv.x of 0.25 in a
    // texture 1024 wide starts at column 256. Rounding keeps a tiny float error from shifting the
    // cut by a pixel. The sprite's size is used directly as a pixel count, and SetUp fixes the
    // raster scale at 1.
    explicit Cut(const Sprite& sprite) : image(sprite.texture->Pixels()), size(sprite.size) {
        origin = glm::ivec2(glm::round(glm::vec2(sprite.uv.x, sprite.uv.y) * glm::vec2(image.width, image.height)));
    }
    float Alpha(int x, int y) const {
        // Four bytes per pixel with alpha last: in a texture 4 wide with the origin at 0, pixel
        // (1, 2) has its alpha at byte (2 * 4 + 1) * 4 + 3 = 39. Nothing is checked against the
        // bounds, so x and y must lie within size.
        return image.pixels[(static_cast<size_t>(origin.y + y) * image.width + origin.x + x) * 4 + 3] / 255.0f;
    }
    // The share of pixels with alpha above 0.3, from 0 to 1. Fainter ones, such as a soft rim, do
    // not count as the model showing.
    float Covered() const {
        int count = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                count += Alpha(x, y) > 0.3f;
        return static_cast<float>(count) / static_cast<float>(size.x * size.y);
    }
    // The most alpha along one edge: 0 top, 1 left, 2 right, 3 bottom.
    float Edge(int side) const {
        float most = 0;
        int length = side == 0 || side == 3 ? size.x : size.y;
        for (int i = 0; i < length; ++i) {
            // One coordinate is pinned to the edge while i runs along the other: sides 1 and 2 fix
            // x, sides 0 and 3 fix y. Row 0 is the top of the picture.
            int x = side == 1 ? 0 : side == 2 ? size.x - 1 : i;
            int y = side == 0 ? 0 : side == 3 ? size.y - 1 : i;
            most = std::max(most, Alpha(x, y));
        }
        return most;
    }
    // A reference into the texture, not a copy, so a Cut must not outlive the sprite it was made
    // from.
    const Image& image;
    glm::ivec2 size;
    glm::ivec2 origin;
};

struct SpritesTest : ::testing::Test {
    // Starts each test from nothing: old services go first, then the cached assets and sprites,
    // then the scale and screen are set. The service is made last, so that what it loads comes
    // from the emptied caches at these settings.
    void SetUp() override {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Lifetime::TeardownAll();
        AssetCache::Clear();
        Sprites::Clear();
        Sprites::SetRasterScale(1);
        Screen::SetSize(1280, 800);
        service = Instantiate("Prefabs/GameSprite");
    }
    // Runs while the scene and the list of sprites still exist, since the fixture's members are
    // destroyed after it.
    void TearDown() override {
        Lifetime::TeardownAll();
        Sprites::Clear();
    }

    // Keeps the sprite even when it is null, so that a failed fetch shows up in the checks with
    // its family and name. Repeats are not filtered out.
    void Add(std::string family, std::string name, std::string path, SpriteRef sprite) {
        named.push_back({std::move(family), std::move(name), std::move(path), std::move(sprite)});
    }
    // Everything the screens and the world ask the service for, family by family.
    void AskForEverything() {
        // Needs the service that SetUp made; the pointer is not checked here.
        GameSprite& s = *GameSprite::Instance();
        const std::string general = "Sprites/Atlas/General/", manager = s.atlas_Manager + "/";
        // Boost.Describe lists the enumerators, so a new sprite name is covered without touching
        // this test. Total marks the end of the enum and has no picture.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<SpriteName>>([&](auto e) {
            if (e.value != SpriteName::Total) Add("named", e.name, {}, s.GetSprite(e.value));
        });
        for (int stage = 0; stage <= 6; ++stage)
            Add("named", "product " + std::to_string(stage), {}, s.GetSpriteByProductType(stage));
        // Each map has two pictures, one plain and one with the _Lock ending.
        for (const auto& map : ConfigMap::Instance().dataArray())
            for (const std::string& name : {"Factory/" + map.ID, "Factory/" + map.ID + "_Lock"})
                Add("factory", name, "Sprites/" + name, s.GetSprite(name));
        for (const auto& machine : ConfigMachine::Instance().dataArray())
            // A fully evolved machine asks for one past its last milestone.
            for (int level = 1; level <= Milestones(machine.ID) + 1; ++level) {
                // A machine with three milestones asks for Lv1 to Lv4, one with none just for Lv1.
                // The name is built here independently of the service, which lets the size check
                // compare what the service gave with the picture at this path.
                std::string name = fmt::format("Machine/Upgrade_{}_Lv{}", machine.ID, level);
                Add("machine", name, "Sprites/" + name, s.GetUpgradeSpriteByMachine(machine.ID, level));
            }
        // Vehicles and stores have an upgrade picture only when a manager is set for them, and
        // then just the one at level 0.
        for (const auto& vehicle : ConfigVehicle::Instance().dataArray())
            if (!vehicle.ManagerId.empty()) AddUpgrade(s, vehicle.ID);
        for (const auto& store : ConfigStorage::Instance().dataArray())
            if (!store.NpcManagerId.empty()) AddUpgrade(s, store.ID);
        // A chest is asked for twice: by its enum name, and from the shop atlas by its ID.
        for (const auto& chest : ConfigChest::Instance().dataArray()) {
            Add("shop", std::string(EnumName(chest.SpriteName)), {}, s.GetSprite(EnumName(chest.SpriteName)));
            AddAtlas("shop", s.atlas_Shop, "shop_chest_" + chest.ID, s.GetSprite_Shop("shop_chest_" + chest.ID));
        }
        for (const auto& token : ConfigTimeTravelToken::Instance().dataArray())
            AddAtlas("shop", s.atlas_Shop, "shop_time_" + token.ID, s.GetSprite_Shop("shop_time_" + token.ID));
        for (const auto& row : ConfigNPCManager::Instance().dataArray()) {
            AddAtlas("manager", s.atlas_Manager, row.ID, s.GetSprite_Manager(row.ID));
            Add("avatar", row.ID + " face", {}, s.GetNpcManagerSprite(row.ID));
        }
        for (const char* card : {"cardFront", "cardBack_Production", "cardBack_Sale", "cardBack_Super",
                                 "icon_CardUpgrade_Rare", "icon_CardUpgrade_Epic", "icon_CardUpgrade_Legend"})
            AddAtlas("manager", s.atlas_Manager, card, s.GetSprite_Manager(card));
        // The full body picture is asked for only for order blueprints; for other types its field
        // is not looked at.
        for (const auto& avatar : ConfigAvatar::Instance().dataArray()) {
            AddAtlas("avatar", s.atlas_Avatar, avatar.Icon, s.GetSprite_Avatar(avatar.Icon));
            if (avatar.AvatarType == AvatarType::OrderBlueprint)
                AddAtlas("avatar", s.atlas_Avatar, avatar.FullBodyIcon, s.GetSprite_Avatar(avatar.FullBodyIcon));
        }
        for (const auto& phase : ConfigSeaportUnlock::Instance().dataArray())
            AddAtlas("seaport", s.atlas_Seaport, phase.Icon, s.GetSprite_SeaportAndOrder(phase.Icon));
        // Besides its icon, a card has one picture per contract piece, numbered from 1: three
        // pieces give Part followed by 1, 2 and 3. A card with no pieces adds just the icon.
        for (const auto& card : ConfigPortOrder::Instance().dataArray()) {
            AddAtlas("seaport", s.atlas_Seaport, card.Icon, s.GetSprite_SeaportAndOrder(card.Icon));
            for (int part = 1; part <= card.ContractPiece; ++part) {
                std::string name = card.Part + std::to_string(part);
                AddAtlas("seaport", s.atlas_Seaport, name, s.GetSprite_SeaportAndOrder(name));
            }
        }
    }
    void AddUpgrade(GameSprite& s, const std::string& id) {
        std::string name = fmt::format("Machine/Upgrade_{}_Lv0", id);
        Add("machine", name, "Sprites/" + name, s.GetUpgradeSpriteByMachine(id, 0));
    }
    // Rebuilds the asset path from atlas and name, so that ModelView can look for a model picture
    // there. The caller has already fetched the sprite and must have used the same atlas.
    void AddAtlas(std::string family, const std::string& atlas, const std::string& name, SpriteRef sprite) {
        Add(std::move(family), name, atlas + "/" + name, std::move(sprite));
    }
    // Gives nothing when the item has no path, when no .pic file lies at it, or when that file
    // cannot be read. The model checks pass over such items, so ordinary painted sprites need no
    // special case.
    static std::optional<PictureView> ModelView(const Named& item) {
        if (item.path.empty()) return std::nullopt;
        auto file = Assets::Find(item.path, {".pic"});
        return file ? ModelPicture::Read(*file) : std::nullopt;
    }

    Scene scene;
    Ref<Node> service;
    // Filled by AskForEverything, once per test. The contact sheets hold pointers into it, so it
    // must not grow while they are in use.
    std::vector<Named> named;
};

// Cards of one family on a warm backdrop, each sprite fitted into its card and named under it.
void SaveSheet(const std::string& file, const std::vector<const Named*>& items, float cell) {
    // A scene of its own, so that nothing from the test's scene gets into the picture.
    Scene sheet;
    Node& root = sheet.CreateNode("Sheet");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<UIImage>().Color = glm::vec4(0.89f, 0.78f, 0.59f, 1);
    // Cells of 96 or more get a strip of 16 for the name; at 48 a name would not be readable, so
    // there is none.
    const float gap = 8, label = cell >= 96 ? 16 : 0;
    // Whole cards that fit across 1280: 1272 / 148 gives 8 columns at a cell of 140, and 1272 / 56
    // gives 22 at 48.
    const int columns = static_cast<int>((1280 - gap) / (cell + gap));
    for (size_t i = 0; i < items.size(); ++i) {
        Node& card = sheet.CreateNode("Card", &root);
        auto& place = card.AddComponent<RectTransform>();
        // Pinned by the top left corner, with y pointing up, so rows go down through negative
        // offsets. At a cell of 140, item 9 is in column 1 of row 1, at (8 + 148, -8 - 164) =
        // (156, -172).
        place.AnchorMin = place.AnchorMax = place.Pivot = glm::vec2(0, 1);
        place.AnchoredPosition = {gap + static_cast<float>(i % columns) * (cell + gap),
                                  -gap - static_cast<float>(i / columns) * (cell + label + gap)};
        place.SizeDelta = {cell, cell + label};
        auto& back = card.AddComponent<UIImage>();
        back.Sprite = Sprites::Get("Sprites/UI/Card");
        back.Type = ImageType::Sliced;
        // Grows as the cell shrinks, about 1.7 at 140 and 3 at 48, to suit the card's border to
        // its size.
        back.PixelsPerUnitMultiplier = 96 / cell + 1;
        Node& picture = sheet.CreateNode("Picture", &card);
        auto& frame = picture.AddComponent<RectTransform>();
        // Starts the picture above the name strip: 16 / 156 is about a tenth of the card's height.
        // Without a strip it is 0 and the picture has the whole card.
        frame.AnchorMin = {0, label / (cell + label)};
        frame.AnchorMax = {1, 1};
        // With stretched anchors a negative size is a margin: at 140 the picture is 16.8 smaller
        // than its area each way.
        frame.SizeDelta = {-cell * 0.12f, -cell * 0.12f};
        auto& image = picture.AddComponent<UIImage>();
        image.Sprite = items[i]->sprite;
        image.PreserveAspect = true;
        if (label <= 0) continue;
        Node& caption = sheet.CreateNode("Name", &card);
        auto& line = caption.AddComponent<RectTransform>();
        line.AnchorMin = {0, 0};
        line.AnchorMax = {1, 0};
        line.Pivot = {0.5f, 0};
        line.SizeDelta = {-4, label + 2};
        auto& text = caption.AddComponent<Text>();
        text.Value = items[i]->name;
        text.Size = 11;
        text.Alignment = TextAlignment::MiddleCenter;
        text.Color = glm::vec4(0.29f, 0.18f, 0.13f, 1);
    }
    DrawList2D list;
    UISystem::Draw(list, sheet);
    Renderer::Render(sheet, list, 1280, 800);
    Renderer::ReadPixels().SavePng(file);
}
} // namespace

// Needs no renderer, so missing sprites are found on any machine.
TEST_F(SpritesTest, EveryNamedSpriteIsThereAtItsSize) {
    ASSERT_TRUE(GameSprite::Instance()) << "the template makes the service";
    AskForEverything();
    for (const Named& item : named) {
        SCOPED_TRACE(item.family + " " + item.name);
        // Stops at the first missing sprite, since the lines below read from it; the trace names
        // which one.
        ASSERT_TRUE(item.sprite && item.sprite->texture);
        EXPECT_GT(item.sprite->size.x, 0);
        // A model picture is there at its size before anything can draw it.
        if (auto view = ModelView(item)) {
            EXPECT_EQ(item.sprite->size, view->Size);
        }
    }
}

TEST_F(SpritesTest, EveryModelPictureShowsItsModelWhole) {
    REQUIRE_GL();
    AskForEverything();
    for (const Named& item : named) {
        auto view = ModelView(item);
        // A null sprite is left to the test above to report.
        if (!view || !item.sprite) continue;
        SCOPED_TRACE(item.name);
        Cut cut(*item.sprite);
        // For a picture of 64x64 this asks for at least 492 of its 4096 pixels, which catches an
        // empty or tiny drawing.
        EXPECT_GT(cut.Covered(), 0.12f) << "the model shows";
        // Head-and-shoulder pictures are cut off at the bottom on purpose; nothing else touches an edge.
        for (int side = 0; side < 4; ++side)
            if (side != 3 || view->Frame.empty()) {
                // Leaves room for a trace of smoothing: an alpha byte of 25 passes, 26 fails.
                EXPECT_LT(cut.Edge(side), 0.1f) << "the model touches edge " << side;
            }
    }
}

TEST_F(SpritesTest, ContactSheets) {
    const char* dir = std::getenv("SUNPRESS_SHOT_DIR");
    // Checked before anything is fetched, so an ordinary run spends no time here.
    if (!dir) GTEST_SKIP() << "set SUNPRESS_SHOT_DIR to save the contact sheets";
    REQUIRE_GL();
    AskForEverything();
    std::vector<const Named*> everything;
    // These must match the family names given to Add; a family not listed here would appear on no
    // sheet.
    for (const char* family : {"named", "factory", "machine", "shop", "manager", "avatar", "seaport"}) {
        std::vector<const Named*> items;
        for (const Named& item : named)
            if (item.family == family) items.push_back(&item);
        everything.insert(everything.end(), items.begin(), items.end());
        // Pages of 40: a family of 95 gives pages 0, 1 and 2 with 40, 40 and 15 cards. An empty
        // family saves no file.
        for (size_t first = 0, page = 0; first < items.size(); first += 40, ++page) {
            std::vector<const Named*> some(items.begin() + static_cast<ptrdiff_t>(first),
                                           items.begin() + static_cast<ptrdiff_t>(std::min(first + 40, items.size())));
            SaveSheet(fmt::format("{}/sprites-{}-{}.png", dir, family, page), some, 140);
        }
    }
    // At the size of a reward or a price, where an icon must still read.
    everything.resize(std::min<size_t>(everything.size(), 22 * 15));
    // Takes the first 330 sprites at most, in family order, 22 to a row and without names.
    SaveSheet(std::string(dir) + "/sprites-small.png", everything, 48);
}
