/*
 * Resolves names to sprites and remembers the results in two separate caches: one for loose
 * sprites by name, filled at creation from the JSON collection and then on demand, and one for
 * atlas sprites, split by atlas key. The methods for rewards, missions, products and managers
 * choose a name and, where needed, an atlas, and then end in one of the two name lookups. The
 * component created first becomes the shared instance that Instance() hands out.
 */
#include "game/common/GameSprite.h"

#include "engine/base/Log.h"
#include "engine/base/Reflect.h"
#include "engine/scene/AssetCache.h"
#include "game/data/ConfigChest.h"
#include "game/data/ConfigNPCManager.h"

#include <fmt/format.h>

REGISTER_COMPONENT(GameSprite)

const OrderedMap<RewardType, std::string>& GameSprite::MapReward_SpriteName() {
    static const OrderedMap<RewardType, std::string> prefixes{
        {RewardType::Chest, "shop_chest_"},
        {RewardType::RandomManagerCard, "icon_CardUpgrade_"},
        {RewardType::ManagerCard, "icon_CardUpgrade_"},
        {RewardType::TimeTravelToken, "shop_time_"},
    };
    return prefixes;
}

// A further component created while one is registered leaves it in place and loads nothing, so its
// own caches start empty.
void GameSprite::OnCreated() {
    if (_instance) return;
    _instance = this;
    LoadCollection();
    for (const char* key : {atlas_Manager_key, atlas_Shop_key, atlas_Seaport_key, atlas_Avatar_key, atlas_General_key})
        _cachesSprite.insert_or_assign(key, {});
}

// The comparison keeps a duplicate that is destroyed from clearing the instance still in use.
void GameSprite::OnDestroyed() {
    if (_instance.Raw() == this) _instance.Reset();
}

// A collection that does not read is logged and creation goes on; its names then resolve through
// "Sprites/" + name in GetSprite. Entries are keyed by enumerator name, so a SpriteName and the
// same text reach the same sprite.
void GameSprite::LoadCollection() {
    auto text = AssetCache::Load<std::string>(GENERAL_SPRITE_COLLECTION_PATHS);
    GameSpriteCollection collection;
    std::string error;
    if (!text || !FromJsonText(*text, collection, &error)) {
        Log::Error("The sprite collection {} does not read: {}", GENERAL_SPRITE_COLLECTION_PATHS,
                   text ? error : "no such asset");
    }
    // A later sprite of the same name replaces an earlier one.
    for (const auto& container : collection.Sprites)
        _caches.insert_or_assign(std::string(EnumName(container.Name)), Sprites::Parse(container.Sprite));
}

SpriteRef GameSprite::GetSprite(SpriteName spriteName) { return GetSprite(EnumName(spriteName)); }

SpriteRef GameSprite::GetSprite(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    // An entry may hold null from an earlier failed load. Testing the sprite too makes such a name
    // load again.
    if (auto found = _caches.find(spriteName); found != _caches.end() && found->second) return found->second;
    SpriteRef sprite = Sprites::Get("Sprites/" + std::string(spriteName));
    _caches.insert_or_assign(std::string(spriteName), sprite);
    return sprite;
}

SpriteRef GameSprite::GetUpgradeSpriteByMachine(std::string_view machineID, int evolveLevel) {
    return GetSprite(fmt::format("Machine/Upgrade_{}_Lv{}", machineID, evolveLevel));
}

// The folder atlas is what gets loaded from, while keyAtlas only selects the cache, so the two
// must be passed as a matching pair. Unlike the loose cache, this one stores no nulls.
SpriteRef GameSprite::GetSprite(std::string_view atlas, std::string_view keyAtlas, std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    auto& cache = _cachesSprite.GetOrAdd(std::string(keyAtlas));
    if (auto found = cache.find(spriteName); found != cache.end()) return found->second;
    SpriteRef sprite = Sprites::FromAtlas(atlas, spriteName);
    if (sprite) cache.insert_or_assign(std::string(spriteName), sprite);
    return sprite;
}

// Currencies ignore spriteName. For chests, manager cards and time-travel tokens an empty
// spriteName gives null, since both lookups reject it.
SpriteRef GameSprite::GetSpriteByRewardType(RewardType rewardType, std::string_view spriteName) {
    switch (rewardType) {
    case RewardType::Coin:
        return GetSprite(SpriteName::Coin);
    case RewardType::Star:
        return GetSprite(SpriteName::Star);
    case RewardType::Gem:
        return GetSprite(SpriteName::Gem);
    case RewardType::Gold:
        return GetSprite(SpriteName::Gold);
    case RewardType::Food:
        return GetSprite(SpriteName::Food);
    case RewardType::Water:
        return GetSprite(SpriteName::Water);
    case RewardType::Exp:
        return GetSprite(SpriteName::Exp);
    case RewardType::PortOrder:
        return GetSprite(SpriteName::PortOrder);
    case RewardType::ComboFoodAndWater:
        return GetSprite(SpriteName::Combo_FoodAndWater);
    case RewardType::Chest:
        return GetSprite(spriteName);
    case RewardType::ManagerCard:
        return GetSprite_Manager(spriteName);
    case RewardType::TimeTravelToken:
        return GetSprite_Shop(spriteName);
    default:
        return nullptr;
    }
}

SpriteRef GameSprite::GetMissionSpriteByRewardType(RewardType rewardType) {
    switch (rewardType) {
    case RewardType::Coin:
        return GetSprite(SpriteName::MissionReward_Coin);
    case RewardType::Gem:
        return GetSprite(SpriteName::MissionReward_Gem);
    case RewardType::PortOrder:
        return GetSprite(SpriteName::MissionReward_PortOrder);
    default:
        return nullptr;
    }
}

// The manager row gives the AvatarId, and the avatar row gives the icon's name in the avatar
// atlas.
SpriteRef GameSprite::GetNpcManagerSprite(const std::string& managerId) {
    const auto& manager = Quillon::ConfigNPCManager::Instance().Index().at(managerId);
    const auto& avatar = Quillon::ConfigAvatar::Instance().Index().at(manager.AvatarId);
    return GetSprite_Avatar(avatar.Icon);
}

SpriteRef GameSprite::GetSpriteByProductType(int productType) {
    if (productType < 0 || productType > 6) return nullptr;
    // Relies on Product_0 to Product_Packed having consecutive values: type 2 gives 30 + 2 =
    // Product_2, type 6 gives 36 = Product_Packed.
    return GetSprite(static_cast<SpriteName>(static_cast<int>(SpriteName::Product_0) + productType));
}
