#include "game/ui/chest/ChestCardRewardInfo.h"

#include "game/common/GameSprite.h"
#include "game/common/TextFormat.h"
#include "game/data/ConfigNPCManager.h"

REGISTER_COMPONENT(ChestCardRewardInfo)

void ChestCardRewardInfo::Init(const std::string& managerID, double amount) {
    _managerId = managerID;
    const auto& rows = Quillon::ConfigNPCManager::Instance().Index();
    const auto row = rows.find(managerID);
    if (_name) _name->Value = row == rows.end() ? std::string() : row->second.Name;
    if (GameSprite* sprites = GameSprite::Instance()) {
        if (_cardBG) _cardBG->Sprite = sprites->GetSprite_Manager("cardFront");
        if (_avatar) _avatar->Sprite = sprites->GetSprite_Manager(managerID);
    }
    if (_amount) _amount->Value = "x" + TextFormat::Number(amount);
}
