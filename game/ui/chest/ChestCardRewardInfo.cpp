/*
 * Fills a won manager card from one manager ID, which serves both as the key of the config row
 * (name, rarity) and as the key of the portrait sprite.
 */
#include "game/ui/chest/ChestCardRewardInfo.h"

#include "framework/core/TextFormat.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigNPCManager.h"

REGISTER_COMPONENT(ChestCardRewardInfo)

void ChestCardRewardInfo::Init(const std::string& managerID, double amount) {
    _managerId = managerID;
    const auto& rows = Quillon::ConfigNPCManager::Instance().Index();
    const auto row = rows.find(managerID);
    // An ID without a row clears the name, so the template's text does not stay; the rarity plate
    // is left as it was.
    if (_name) _name->Value = row == rows.end() ? std::string() : row->second.Name;
    if (_rarity && row != rows.end()) _rarity->SetRarity(row->second.Rarity);
    if (GameSprite* sprites = GameSprite::Instance()) {
        if (_cardBG) _cardBG->Sprite = sprites->GetSprite_Manager("cardFront");
        if (_avatar) _avatar->Sprite = sprites->GetSprite_Manager(managerID);
    }
    if (_amount) _amount->Value = "x" + TextFormat::Number(amount);
}
