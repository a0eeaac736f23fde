#pragma once
// Where screens and world objects get their icons: loose sprites by name (coins, gems, products, chests, machine
// upgrade pictures) and the sprites of five atlases (general, manager cards, shop, seaport and orders, avatars). Every
// sprite handed out is cached. One lives for the whole run, made from the template "Prefabs/GameSprite", which sets
// the atlases.
#include "engine/base/OrderedMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

// The named loose sprites, looked up by the enumerator's name.
enum class SpriteName {
    Coin = 0,
    Star = 1,
    Gem = 2,
    Gold = 3,
    PortOrder = 4,
    Food = 5,
    Water = 6,
    Exp = 7,
    MissionReward_Gem = 20,
    MissionReward_PortOrder = 21,
    MissionReward_Coin = 22,
    Product_0 = 30,
    Product_1 = 31,
    Product_2 = 32,
    Product_3 = 33,
    Product_4 = 34,
    Product_5 = 35,
    Product_Packed = 36,
    Chest_Free = 70,
    Chest_Premium = 71,
    Chest_Biz = 72,
    Chest_PortOrder = 73,
    Combo_FoodAndWater = 91,
    Total = 92, // a bound, no sprite
};
BOOST_DESCRIBE_ENUM(SpriteName, Coin, Star, Gem, Gold, PortOrder, Food, Water, Exp, MissionReward_Gem,
                    MissionReward_PortOrder, MissionReward_Coin, Product_0, Product_1, Product_2, Product_3, Product_4,
                    Product_5, Product_Packed, Chest_Free, Chest_Premium, Chest_Biz, Chest_PortOrder,
                    Combo_FoodAndWater, Total)

// One named sprite of the collection; Sprite is written as a template writes a sprite ("Sprites/Icons/Coin", or
// "Sprites/Atlas/General:coin" for one of an atlas).
struct SpriteContainer {
    SpriteName Name = SpriteName::Coin;
    std::string Sprite;
};
BOOST_DESCRIBE_STRUCT(SpriteContainer, (), (Name, Sprite))

// The named sprites that need no loading by name, a JSON asset.
struct GameSpriteCollection {
    std::vector<SpriteContainer> Sprites;
};
BOOST_DESCRIBE_STRUCT(GameSpriteCollection, (), (Sprites))

class GameSprite : public Component {
public:
    static GameSprite* Instance() { return _instance.Get(); }

    static constexpr const char* GENERAL_SPRITE_COLLECTION_PATHS = "Sprites/GeneralSpriteCollection";
    static constexpr const char* atlas_General_key = "atlas_General";
    static constexpr const char* atlas_Manager_key = "atlas_Manager";
    static constexpr const char* atlas_Shop_key = "atlas_Shop";
    static constexpr const char* atlas_Seaport_key = "atlas_Seaport";
    static constexpr const char* atlas_Avatar_key = "atlas_Avatar";
    // The prefix that a reward's ID completes to its sprite's name: chests and time-travel tokens in the shop
    // atlas, cards in the manager atlas.
    static const OrderedMap<RewardType, std::string>& MapReward_SpriteName();

    // The folders of the atlases, set in the template.
    std::string atlas_General;
    std::string atlas_Manager;
    std::string atlas_Shop;
    std::string atlas_Seaport;
    std::string atlas_Avatar;

    // Loose sprites: the collection's, else "Sprites/" + name. Null for a name with no picture, which is looked for
    // again at the next call, and for no name.
    SpriteRef GetSprite(SpriteName spriteName);
    SpriteRef GetSprite(std::string_view spriteName);
    SpriteRef GetSpriteInGenenalAtlas(std::string_view spriteName) { return GetSprite(spriteName); }
    // "Machine/Upgrade_{id}_Lv{level}".
    SpriteRef GetUpgradeSpriteByMachine(std::string_view machineID, int evolveLevel);

    // Atlas sprites; null for no name, or a name the atlas lacks.
    SpriteRef GetSprite(std::string_view atlas, std::string_view keyAtlas, std::string_view spriteName);
    SpriteRef GetSprite_General(std::string_view spriteName) {
        return GetSprite(atlas_General, atlas_General_key, spriteName);
    }
    SpriteRef GetSprite_Manager(std::string_view spriteName) {
        return GetSprite(atlas_Manager, atlas_Manager_key, spriteName);
    }
    SpriteRef GetSprite_Shop(std::string_view spriteName) { return GetSprite(atlas_Shop, atlas_Shop_key, spriteName); }
    SpriteRef GetSprite_SeaportAndOrder(std::string_view spriteName) {
        return GetSprite(atlas_Seaport, atlas_Seaport_key, spriteName);
    }
    SpriteRef GetSprite_Avatar(std::string_view spriteName) {
        return GetSprite(atlas_Avatar, atlas_Avatar_key, spriteName);
    }

    // Icons of kinds
    // Currencies by their own sprite; a chest by the loose sprite spriteName, a manager card and a time-travel token
    // by spriteName in the manager and shop atlases; null for other kinds.
    SpriteRef GetSpriteByRewardType(RewardType rewardType, std::string_view spriteName = {});
    // Coin, gem and port order only.
    SpriteRef GetMissionSpriteByRewardType(RewardType rewardType);
    // Product stages 0 to 6 (packed).
    SpriteRef GetSpriteByProductType(int productType);
    // The face of a manager, from its avatar row. An id that is in neither table fails like any missing key.
    SpriteRef GetNpcManagerSprite(const std::string& managerId);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void LoadCollection();

    static inline Ref<GameSprite> _instance;
    OrderedMap<std::string, SpriteRef> _caches;
    OrderedMap<std::string, OrderedMap<std::string, SpriteRef>> _cachesSprite;
};
BOOST_DESCRIBE_STRUCT(GameSprite, (Component), (atlas_General, atlas_Manager, atlas_Shop, atlas_Seaport, atlas_Avatar))
