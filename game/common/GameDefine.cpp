/*
 * Holds constant tables that map font types, card manager states and supervisor types to texts.
 * Each is a function-local static, built on the first call and then shared by reference, so it is
 * ready even for callers that run during static initialisation.
 */
#include "game/common/GameDefine.h"

const OrderedMap<FontType, std::pair<std::string, std::string>>& GameDefine::MapFontTypeAndInfo() {
    static const OrderedMap<FontType, std::pair<std::string, std::string>> fonts{
        {FontType::Teko_Regular, {"Fonts/Teko-Regular", "Regular"}},
        {FontType::Texturina_Bold, {"Fonts/Texturina-Bold", "Texturina-Bold"}},
        {FontType::Texturina_ExtraBold, {"Fonts/Texturina-ExtraBold", "Texturina-ExtraBold"}},
        {FontType::Texturina_Regular, {"Fonts/Texturina-Regular", "Texturina-Regular"}},
        {FontType::Texturina_SemiBold, {"Fonts/Texturina-SemiBold", "Texturina-SemiBold"}},
        {FontType::Texturina_Thin, {"Fonts/Texturina-Thin", "Texturina-Thin"}},
    };
    return fonts;
}

const OrderedMap<CardManagerStatus, std::string>& GameDefine::dic_stringCardManagerStatus() {
    // The last two captions name the action on offer, not the state: Unlocked reads Upgrade.
    static const OrderedMap<CardManagerStatus, std::string> captions{
        {CardManagerStatus::Locked, "Locked"},
        {CardManagerStatus::CanUnlock, "Unlock"},
        {CardManagerStatus::Unlocked, "Upgrade"},
    };
    return captions;
}

const OrderedMap<SupervisorType, std::string>& GameDefine::dic_CardManager_PostFix() {
    // Storage and Vehicle share Production's suffix, so a suffix does not always lead back to one
    // type.
    static const OrderedMap<SupervisorType, std::string> suffixes{
        {SupervisorType::Production, "Production"}, {SupervisorType::Sales, "Sale"},
        {SupervisorType::Storage, "Production"},    {SupervisorType::Vehicle, "Production"},
        {SupervisorType::Legendary, "Super"},
    };
    return suffixes;
}
