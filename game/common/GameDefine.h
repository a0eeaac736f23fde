#pragma once
// The game's constants: the A/B-test variant names of the table loading, the fonts of the font override, and the
// captions and card backs of the manager cards.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <string>
#include <utility>

enum class FontType {
    Teko_Regular = 0,
    Texturina_Bold = 1,
    Texturina_ExtraBold = 2,
    Texturina_Regular = 3,
    Texturina_SemiBold = 4,
    Texturina_Thin = 5,
    Total = 6, // a count, no font
};
BOOST_DESCRIBE_ENUM(FontType, Teko_Regular, Texturina_Bold, Texturina_ExtraBold, Texturina_Regular, Texturina_SemiBold,
                    Texturina_Thin, Total)

enum class CardManagerStatus { Locked = 1, Unlocked = 2, CanUnlock = 3 };
BOOST_DESCRIBE_ENUM(CardManagerStatus, Locked, Unlocked, CanUnlock)

// The role of a manager card, stored as a plain integer in the manager table.
enum class SupervisorType {
    Production = 0,
    Sales = 1,
    Storage = 2,
    Vehicle = 3,
    Legendary = 4,
    Construction = 5,
    Village = 6,
};
BOOST_DESCRIBE_ENUM(SupervisorType, Production, Sales, Storage, Vehicle, Legendary, Construction, Village)

class GameDefine {
public:
    // A saved variant equal to either of these loads a table's base asset.
    static inline const std::string DEFAULT_VARIANT_AB_TEST = "A";
    static inline const std::string NO_AB_TEST = "no_ab_test";

    static constexpr int DATA_VERSION = 0;
    static constexpr float CANVAS_SCALE_FACTOR = 1;
    static constexpr float CAMERA_SCALE = 1;
    static constexpr float CAMERA_SIZE = 16.9f;
    static constexpr float CAMERA_CONST = 37.5f;
    static constexpr float CAMERA_UI_RATIO = 2.218935f;
    // Seconds before each analytics and marketing service sends its first events.
    static constexpr float ATTRIBUTION_SEND_DELAY = 2;
    static constexpr float APP_ANALYTICS_SEND_DELAY = 4;
    static constexpr float SOCIAL_SEND_DELAY = 6;
    static constexpr float GAME_SERVICES_SEND_DELAY = 7;

    // The asset (first) and the font name (second) of each font type. A font type without a row takes the first.
    static const OrderedMap<FontType, std::pair<std::string, std::string>>& MapFontTypeAndInfo();
    // The caption of the manager popup's action button.
    static const OrderedMap<CardManagerStatus, std::string>& dic_stringCardManagerStatus();
    // The suffix of a locked card's back, "cardBack_" + suffix. Construction and Village have none.
    static const OrderedMap<SupervisorType, std::string>& dic_CardManager_PostFix();
};
