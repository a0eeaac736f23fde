#pragma once
// The small card of a manager who drives vehicles, as the structure screen shows it: the portrait and name, face down
// on the role's card back while locked, and whether the manager drives on its own. Only a card that is hired or can
// be hired can be tapped; it opens the manager popup on this card.
#include "engine/base/OrderedMap.h"
#include "game/common/GameDefine.h"
#include "game/ui/common/GrayScaleImage.h"
#include "game/ui/managers/NpcManagerCardItem.h"

#include <string>

class NpcManagerCardItemVehicle : public NpcManagerCardItem {
public:
    static constexpr const char* CARD_UNLOCKED_BACKGROUND_NAME = "cardFront";
    static constexpr const char* CARD_LOCKED_BACKGROUND_NAME = "cardBack_{0}";

    Ref<Node> _go_GroupInfo;
    Ref<Node> _go_GroupUnlocked;
    Ref<UIImage> _img_CardBG;
    Ref<Text> _automationText;
    Ref<GrayScaleImage> _grayScaleAvatar;

    void Init(const std::string& id) override;
    void OnDataUpdate() override;

    CardManagerStatus Status() const { return current_CardStatus; }

private:
    void UpdateInfo();
    void CheckCardStatus();

    CardManagerStatus current_CardStatus = CardManagerStatus::Locked;
    // The card back of each role that has one.
    OrderedMap<SupervisorType, std::string> dic_CardBackName{
        {SupervisorType::Production, "Production"}, {SupervisorType::Vehicle, "Production"},
        {SupervisorType::Storage, "Production"},    {SupervisorType::Sales, "Sale"},
        {SupervisorType::Legendary, "Super"},
    };
};
BOOST_DESCRIBE_STRUCT(NpcManagerCardItemVehicle, (NpcManagerCardItem),
                      (_go_GroupInfo, _go_GroupUnlocked, _img_CardBG, _automationText, _grayScaleAvatar))
