#pragma once
// The assets that the tables name (and the few that the code names beside them), and the check that each is there.
// Every asset that the game reads must exist, even if it is empty.
//
// The assets come with the floors that use them, so the check looks only at the families listed in
// CheckedAssetFamilies(), and whatever brings a family's assets adds the family there.
#include <string>
#include <vector>

class Content;

enum class AssetFamily {
    // Object templates: the path columns, the vine stage variants, and "Prefabs/GameSprite" and the manager character.
    Template,
    // Pictures under Sprites/ by name: the factory pictures, the machine upgrade pictures, the chests and the other
    // named sprites of the sprite service, which its collection may point elsewhere.
    LooseSprite,
    // Sprites of the atlases that the template "Prefabs/GameSprite" names.
    ManagerAtlas,
    ShopAtlas,
    AvatarAtlas,
    SeaportAtlas,
};

struct NamedAsset {
    AssetFamily Family = AssetFamily::Template;
    // A path without extension for templates and loose sprites ("Prefabs/Maps/Map_1", "Factory/Map_1"); a sprite's
    // name inside its atlas otherwise.
    std::string Name;
    // Where it is named; the code's own names carry no sheet.
    std::string Sheet;
    int Line = 0;
};

// The families whose assets are in the repository: every sprite. The templates come with the world.
const std::vector<AssetFamily>& CheckedAssetFamilies();

// Every asset named, in table order, each once per place that names it.
std::vector<NamedAsset> CollectNamedAssets(const Content& content);
// Reports every asset of the given families that is not there, or that does not read: an SVG or PNG that does not
// load, a model picture whose text or template has a fault.
void CheckNamedAssets(const Content& content, const std::vector<AssetFamily>& families);
