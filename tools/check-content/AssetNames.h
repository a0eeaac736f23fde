#pragma once
// The assets that the tables name (and the few that the code names beside them), and the check that each is there.
// Every asset that the game reads must exist, even if it is empty.
//
// The check looks at the families listed in CheckedAssetFamilies(); a test on a copy of the sheets alone leaves them
// out.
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

// Every family: the templates, each read whole with its includes, and every sprite.
const std::vector<AssetFamily>& CheckedAssetFamilies();

// Every asset named, in table order, each once per place that names it.
std::vector<NamedAsset> CollectNamedAssets(const Content& content);
// Reports every asset of the given families that is not there, or that does not read: an SVG or PNG that does not
// load, a model picture whose text or template has a fault.
void CheckNamedAssets(const Content& content, const std::vector<AssetFamily>& families);
