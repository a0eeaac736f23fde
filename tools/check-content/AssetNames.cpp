/*
 * Turns the config tables into a flat list of asset names, each tagged with its family and the
 * sheet line that gave it, then looks each one up on disk and reports what is missing or
 * unreadable. Three collecting passes fill one Collector from the tables and from a few names
 * fixed in code. The check points the global asset root at the content's folder for its own
 * duration, reads the atlas folders and the sprite redirections from there, and only then walks
 * the list. The helpers that judge a picture return the problem as text, and an empty string means
 * there is none.
 */
#include "tools/check-content/AssetNames.h"

#include "engine/base/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Template.h"
#include "engine/ui/ModelPicture.h"
#include "game/common/GameSprite.h"
#include "tools/check-content/Content.h"

#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <map>
#include <optional>

using namespace Quillon;

namespace {
// The code's own names beside the tables': the manager character that every manager model goes into, and the
// sprite service's template, which names the atlases.
constexpr const char* ManagerCharacter = "Prefabs/MainGame/NPCs/NPC_Manager";
constexpr const char* SpriteService = "Prefabs/GameSprite";

// Gathers the names in the order they are added and drops no duplicates, so a name used by two
// rows is checked and reported for both. It holds the content by reference, which therefore has to
// outlive it.
class Collector {
public:
    explicit Collector(const Content& c) : _c(c) {}

    // Table can't be deduced and must be spelled out. It selects both the sheet name and the
    // lookup that turns the row's index into a line, so it has to be the table that the index was
    // counted in; another one would send the reader of a report to the wrong place.
    template <class Table>
    void Add(AssetFamily family, std::string name, size_t row) {
        _assets.push_back({family, std::move(name), Content::SheetName<Table>(), _c.Line<Table>(row)});
    }
    void AddCode(AssetFamily family, std::string name) { _assets.push_back({family, std::move(name), {}, 0}); }

    // Moves the list out instead of copying it, so call it once, when collecting is done.
    std::vector<NamedAsset> Take() { return std::move(_assets); }

private:
    const Content& _c;
    std::vector<NamedAsset> _assets;
};

// Counts separators and adds one: "10;25;50" has two semicolons and gives 3. The empty text needs
// its own case, or it would count as one entry. A closing semicolon counts as one more entry.
size_t PackedListSize(std::string_view text) {
    return text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1;
}

// The most evolve milestones the machine has on any map: its upgrade pictures run from 1 to that.
size_t MilestoneCount(const Content& c, const std::string& machine) {
    size_t most = 0;
    // A machine can have a row on several maps, so the longest list wins: lists of 2 and 4 entries
    // give 4. A machine without rows gives 0, which the caller raises to 1.
    for (const auto& row : c.Rows<ConfigMapEvolve>())
        if (row.MachineId == machine) most = std::max(most, PackedListSize(row.EvolveMilstone));
    return most;
}

// Path cells go in as written, even empty ones, since the check later reports an empty name with
// its line. Skipping them here would hide the gap.
void CollectTemplates(const Content& c, Collector& out) {
    using F = AssetFamily;
    for (size_t i = 0; i < c.Rows<ConfigMap>().size(); ++i)
        out.Add<ConfigMap>(F::Template, c.Rows<ConfigMap>()[i].Path, i);
    for (size_t i = 0; i < c.Rows<ConfigMachine>().size(); ++i)
        out.Add<ConfigMachine>(F::Template, c.Rows<ConfigMachine>()[i].PrefabPath, i);
    // One row gives the default path and every path of its list, all reported under the same line.
    for (size_t i = 0; i < c.Rows<ConfigEvolveMachines>().size(); ++i) {
        const auto& row = c.Rows<ConfigEvolveMachines>()[i];
        out.Add<ConfigEvolveMachines>(F::Template, row.DefaultPath, i);
        for (const auto& path : row.MachinePath)
            out.Add<ConfigEvolveMachines>(F::Template, path, i);
    }
    for (size_t i = 0; i < c.Rows<ConfigStorage>().size(); ++i)
        out.Add<ConfigStorage>(F::Template, c.Rows<ConfigStorage>()[i].PrefabPath, i);
    for (size_t i = 0; i < c.Rows<ConfigVehicle>().size(); ++i)
        out.Add<ConfigVehicle>(F::Template, c.Rows<ConfigVehicle>()[i].PrefabPath, i);
    for (size_t i = 0; i < c.Rows<ConfigDecorVehicle>().size(); ++i)
        out.Add<ConfigDecorVehicle>(F::Template, c.Rows<ConfigDecorVehicle>()[i].PrefabPath, i);
    for (size_t i = 0; i < c.Rows<ConfigNPC>().size(); ++i)
        out.Add<ConfigNPC>(F::Template, c.Rows<ConfigNPC>()[i].PrefabPath, i);
    for (size_t i = 0; i < c.Rows<ConfigNPCManager>().size(); ++i)
        out.Add<ConfigNPCManager>(F::Template, c.Rows<ConfigNPCManager>()[i].PrefabPath, i);
    for (size_t i = 0; i < c.Rows<ConfigSeaportPortStorage>().size(); ++i)
        out.Add<ConfigSeaportPortStorage>(F::Template, c.Rows<ConfigSeaportPortStorage>()[i].Path, i);
    // Each row gives ten names: eight columns as written and two built from the first product's
    // path. The loop takes pointers so that the strings are not copied into the list.
    for (size_t i = 0; i < c.Rows<ConfigKindOfVineyard>().size(); ++i) {
        const auto& kind = c.Rows<ConfigKindOfVineyard>()[i];
        for (const auto* path : {&kind.Product0PrefabPath, &kind.Product1PrefabPath, &kind.Product2PrefabPath,
                                 &kind.Product3PrefabPath, &kind.Product4PrefabPath, &kind.Product5PrefabPath,
                                 &kind.ProductPackedPrefabPath, &kind.VineyardPrefabPath})
            out.Add<ConfigKindOfVineyard>(F::Template, *path, i);
        // A vine cell leaves a root behind when it is picked, and grows its next vine from the second template.
        out.Add<ConfigKindOfVineyard>(F::Template, kind.Product0PrefabPath + "_Root", i);
        // The suffixes are joined on without a separator of their own: "Prefabs/Vine" would ask
        // for "Prefabs/Vine_Root" and "Prefabs/Vine1".
        out.Add<ConfigKindOfVineyard>(F::Template, kind.Product0PrefabPath + "1", i);
    }
    out.AddCode(F::Template, ManagerCharacter);
    out.AddCode(F::Template, SpriteService);
}

void CollectSprites(const Content& c, Collector& out) {
    using F = AssetFamily;
    for (size_t i = 0; i < c.Rows<ConfigMap>().size(); ++i) {
        const auto& map = c.Rows<ConfigMap>()[i];
        out.Add<ConfigMap>(F::LooseSprite, "Factory/" + map.ID, i);
        // The factory list shows a map two or three places ahead of the current one locked.
        if (map.Index >= 3) out.Add<ConfigMap>(F::LooseSprite, "Factory/" + map.ID + "_Lock", i);
    }
    // Level pictures count from 1, and Lv1 is asked for even when the machine has no milestones.
    // With three milestones the names end in Lv1, Lv2 and Lv3.
    for (size_t i = 0; i < c.Rows<ConfigMachine>().size(); ++i) {
        const auto& machine = c.Rows<ConfigMachine>()[i];
        for (size_t n = 1; n <= std::max<size_t>(1, MilestoneCount(c, machine.ID)); ++n)
            out.Add<ConfigMachine>(F::LooseSprite, fmt::format("Machine/Upgrade_{}_Lv{}", machine.ID, n), i);
    }
    // The manager popup shows the vehicle or the store that a manager runs by its picture of stage 0.
    for (size_t i = 0; i < c.Rows<ConfigVehicle>().size(); ++i)
        if (const auto& vehicle = c.Rows<ConfigVehicle>()[i]; !vehicle.ManagerId.empty())
            out.Add<ConfigVehicle>(F::LooseSprite, fmt::format("Machine/Upgrade_{}_Lv0", vehicle.ID), i);
    for (size_t i = 0; i < c.Rows<ConfigStorage>().size(); ++i)
        if (const auto& store = c.Rows<ConfigStorage>()[i]; !store.NpcManagerId.empty())
            out.Add<ConfigStorage>(F::LooseSprite, fmt::format("Machine/Upgrade_{}_Lv0", store.ID), i);
    // A chest needs two pictures from two families: a loose one named by its enum value and one in
    // the shop atlas named by its id.
    for (size_t i = 0; i < c.Rows<ConfigChest>().size(); ++i) {
        const auto& chest = c.Rows<ConfigChest>()[i];
        out.Add<ConfigChest>(F::LooseSprite, std::string(EnumName(chest.SpriteName)), i);
        out.Add<ConfigChest>(F::ShopAtlas, "shop_chest_" + chest.ID, i);
    }
    // The sprite service's own names: currencies, rewards, product stages, chests and the combo.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SpriteName>>([&](auto name) {
        // The lambda runs once per described enumerator, so a sprite name added to the enum's
        // description is checked without a change here. Total is left out because it stands for no
        // picture.
        if (name.value != SpriteName::Total) out.AddCode(F::LooseSprite, name.name);
    });
}

void CollectAtlases(const Content& c, Collector& out) {
    using F = AssetFamily;
    for (size_t i = 0; i < c.Rows<ConfigNPCManager>().size(); ++i)
        out.Add<ConfigNPCManager>(F::ManagerAtlas, c.Rows<ConfigNPCManager>()[i].ID, i);
    for (const char* card : {"cardFront", "cardBack_Production", "cardBack_Sale", "cardBack_Super",
                             "icon_CardUpgrade_Rare", "icon_CardUpgrade_Epic", "icon_CardUpgrade_Legend"})
        out.AddCode(F::ManagerAtlas, card);
    for (size_t i = 0; i < c.Rows<ConfigBattlePassReward>().size(); ++i) {
        const auto& row = c.Rows<ConfigBattlePassReward>()[i];
        // The id is what follows the last bar: "ManagerCard|1|Epic" has two bars and gives
        // "icon_CardUpgrade_Epic". A cell such as "ManagerCard|5" has only one bar, names no card
        // and is passed over, as is an empty cell.
        for (const std::string* cell : {&row.FreeReward, &row.PremiumReward}) {
            // A named card shows the card icon of its id.
            if (cell->starts_with("ManagerCard|") && std::count(cell->begin(), cell->end(), '|') >= 2)
                out.Add<ConfigBattlePassReward>(F::ManagerAtlas,
                                                "icon_CardUpgrade_" + cell->substr(cell->rfind('|') + 1), i);
        }
    }
    for (size_t i = 0; i < c.Rows<ConfigTimeTravelToken>().size(); ++i)
        out.Add<ConfigTimeTravelToken>(F::ShopAtlas, "shop_time_" + c.Rows<ConfigTimeTravelToken>()[i].ID, i);
    for (size_t i = 0; i < c.Rows<ConfigAvatar>().size(); ++i) {
        const auto& avatar = c.Rows<ConfigAvatar>()[i];
        out.Add<ConfigAvatar>(F::AvatarAtlas, avatar.Icon, i);
        // The full body picture is asked for with this avatar type alone; for other types the cell
        // is not looked at, so it may stay empty without a report.
        if (avatar.AvatarType == AvatarType::OrderBlueprint)
            out.Add<ConfigAvatar>(F::AvatarAtlas, avatar.FullBodyIcon, i);
    }
    for (size_t i = 0; i < c.Rows<ConfigSeaportUnlock>().size(); ++i)
        out.Add<ConfigSeaportUnlock>(F::SeaportAtlas, c.Rows<ConfigSeaportUnlock>()[i].Icon, i);
    for (size_t i = 0; i < c.Rows<ConfigPortOrder>().size(); ++i) {
        const auto& card = c.Rows<ConfigPortOrder>()[i];
        out.Add<ConfigPortOrder>(F::SeaportAtlas, card.Icon, i);
        // Piece numbers start at 1 and are appended to the part name: "Crane_" with 3 pieces gives
        // "Crane_1" to "Crane_3". With 0 pieces nothing is added.
        for (int part = 1; part <= card.ContractPiece; ++part)
            out.Add<ConfigPortOrder>(F::SeaportAtlas, card.Part + std::to_string(part), i);
    }
}

// Points the asset folder at the content's while it lives, with nothing cached from another folder.
class AssetRoot {
public:
    // The old root is saved by the initialiser before the body replaces it. The cache is cleared
    // because an asset loaded from the old folder could otherwise answer for the same path in the
    // new one.
    explicit AssetRoot(const std::filesystem::path& root) : _previous(Assets::Root()) {
        Assets::SetRoot(root);
        AssetCache::Clear();
    }
    // Runs on every way out of the scope, so code that follows finds the former root again and no
    // assets left over from the checked folder.
    ~AssetRoot() {
        Assets::SetRoot(_previous);
        AssetCache::Clear();
    }
    // A copy would restore the root a second time, or while the first object still needs it.
    AssetRoot(const AssetRoot&) = delete;
    AssetRoot& operator=(const AssetRoot&) = delete;

private:
    std::filesystem::path _previous;
};

std::optional<std::filesystem::path> FindPicture(std::string_view path) {
    return Assets::Find(path, {".svg", ".png", ".pic"});
}

// Why the picture at the path cannot be shown: missing, unreadable, or a model picture whose template has a fault.
// Empty when it can.
std::string PictureProblem(std::string_view path) {
    auto file = FindPicture(path);
    if (!file) return fmt::format("no picture '{}'", path);
    // A .pic file is a description that names a template, not image data, so it takes the longer
    // way below; the other two kinds only have to decode to a non-empty image.
    if (file->extension() != ".pic") {
        if (Image::Load(file->string()).Empty()) return fmt::format("the picture '{}' does not read", path);
        return {};
    }
    std::string error;
    auto view = ModelPicture::Read(*file, &error);
    if (!view) return error;
    auto model = Template::Load(view->Template);
    if (!model) return fmt::format("the picture '{}' shows no template '{}'", path, view->Template);
    // Only the template's first error is passed on, so a picture gives at most one report. A
    // template checked under its own name reports all of its errors.
    if (!model->Errors().empty())
        return fmt::format("the picture '{}' shows '{}': {}", path, view->Template, model->Errors().front());
    return {};
}

// The atlas folders that the sprite service's template sets.
std::map<AssetFamily, std::string> AtlasFolders() {
    std::map<AssetFamily, std::string> folders;
    auto sprites = Template::Load(SpriteService);
    // With no template the map stays empty, and the check then reports every requested atlas
    // family as having no folder.
    if (!sprites) return folders;
    const std::pair<AssetFamily, const char*> fields[] = {{AssetFamily::ManagerAtlas, "atlas_Manager"},
                                                          {AssetFamily::ShopAtlas, "atlas_Shop"},
                                                          {AssetFamily::AvatarAtlas, "atlas_Avatar"},
                                                          {AssetFamily::SeaportAtlas, "atlas_Seaport"}};
    // Only components on the template's root are searched, not those on its children. A component
    // may have no type, hence the null test before its name is read.
    for (const auto& component : sprites->Root().components) {
        if (!component.type || component.type->name != "GameSprite") continue;
        for (const auto& field : component.fields)
            for (auto [family, name] : fields)
                if (field.name == name) folders[family] = field.text;
    }
    return folders;
}

// Named loose sprites may be pointed elsewhere by the sprite collection.
std::map<std::string, std::string> CollectionSprites() {
    std::map<std::string, std::string> sprites;
    auto text = Assets::ReadText(GameSprite::GENERAL_SPRITE_COLLECTION_PATHS, {".json"});
    GameSpriteCollection collection;
    // A missing or unreadable collection is not reported: the empty map just means that every
    // loose sprite is looked for under its own name.
    if (!text || !FromJsonText(*text, collection)) return sprites;
    for (const auto& container : collection.Sprites)
        sprites[std::string(EnumName(container.Name))] = container.Sprite;
    return sprites;
}

// A sprite as a template writes it: "Folder/Name", or "Atlas:Name" for a picture of the atlas folder.
std::string SpriteTextProblem(std::string_view text) {
    // "Chests:Gold" becomes "Chests/Gold", split at the first colon. No "Sprites/" is put in
    // front, unlike for a name that the collection does not redirect.
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return PictureProblem(text);
    return PictureProblem(std::string(text.substr(0, colon)) + "/" + std::string(text.substr(colon + 1)));
}

// The words go into messages, one of which adds an "s", so each must form its plural that way.
std::string FamilyName(AssetFamily family) {
    switch (family) {
    case AssetFamily::Template:
        return "template";
    case AssetFamily::LooseSprite:
        return "picture";
    case AssetFamily::ManagerAtlas:
        return "manager atlas sprite";
    case AssetFamily::ShopAtlas:
        return "shop atlas sprite";
    case AssetFamily::AvatarAtlas:
        return "avatar atlas sprite";
    case AssetFamily::SeaportAtlas:
        return "seaport atlas sprite";
    }
    return "asset";
}
} // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. A
// family missing from this list is skipped by a caller that passes the list on to the check.
const std::vector<AssetFamily>& CheckedAssetFamilies() {
    static const std::vector<AssetFamily> families{AssetFamily::Template,     AssetFamily::LooseSprite,
                                                   AssetFamily::ManagerAtlas, AssetFamily::ShopAtlas,
                                                   AssetFamily::AvatarAtlas,  AssetFamily::SeaportAtlas};
    return families;
}

// Reads only the tables and touches no asset file, so it works without the asset root being
// switched.
std::vector<NamedAsset> CollectNamedAssets(const Content& content) {
    Collector out(content);
    CollectTemplates(content, out);
    CollectSprites(content, out);
    CollectAtlases(content, out);
    return out.Take();
}

void CheckNamedAssets(const Content& content, const std::vector<AssetFamily>& families) {
    if (families.empty()) return;
    // Must stand before the two reads below, which look in the current asset root, and must live
    // until the last asset is checked.
    AssetRoot root(content.AssetFolder());
    const auto atlases = AtlasFolders();
    const auto collection = CollectionSprites();
    auto checked = [&](AssetFamily family) {
        return std::find(families.begin(), families.end(), family) != families.end();
    };
    // A missing folder is reported once here; the loop below then passes over that family's named
    // sprites rather than repeating the fault for each.
    for (auto family :
         {AssetFamily::ManagerAtlas, AssetFamily::ShopAtlas, AssetFamily::AvatarAtlas, AssetFamily::SeaportAtlas})
        if (checked(family) && !atlases.contains(family))
            content.FileProblem(std::string(SpriteService) + ".xml", 0,
                                fmt::format("no GameSprite folder for the {}s", FamilyName(family)));

    for (const NamedAsset& asset : CollectNamedAssets(content)) {
        if (!checked(asset.Family)) continue;
        auto report = [&](std::string reason) {
            content.FileProblem(asset.Sheet.empty() ? asset.Name : asset.Sheet, asset.Line, std::move(reason));
        };
        // Tested before any path is built, since an empty name would turn into a bare folder such
        // as "Sprites/" and give a misleading message.
        if (asset.Name.empty()) {
            report(fmt::format("an empty {} name", FamilyName(asset.Family)));
            continue;
        }
        switch (asset.Family) {
        case AssetFamily::Template: {
            auto found = Template::Load(asset.Name);
            if (!found) {
                report(fmt::format("no template '{}'", asset.Name));
                continue;
            }
            for (const std::string& error : found->Errors())
                report(fmt::format("template '{}': {}", asset.Name, error));
            break;
        }
        case AssetFamily::LooseSprite: {
            // The collection is keyed by enum names, so a path such as "Factory/Map_1" is not
            // redirected and is looked for as "Sprites/Factory/Map_1".
            auto pointed = collection.find(asset.Name);
            std::string problem = pointed != collection.end() ? SpriteTextProblem(pointed->second)
                                                              : PictureProblem("Sprites/" + asset.Name);
            if (!problem.empty()) report(problem);
            break;
        }
        default: {
            auto folder = atlases.find(asset.Family);
            if (folder == atlases.end()) break;
            std::string path = folder->second + "/" + asset.Name;
            // Absence is tested separately so that the message can name the atlas and its folder;
            // PictureProblem then covers a file that is there but can't be shown.
            if (!FindPicture(path))
                report(fmt::format("no {} '{}' in '{}'", FamilyName(asset.Family), asset.Name, folder->second));
            else if (std::string problem = PictureProblem(path); !problem.empty())
                report(problem);
        }
        }
    }
}
