#pragma once
// A manager card won from a chest: the card's face with the manager's portrait, the rarity on its plate and the name
// under it, and "x" with the count.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/main/RarityComp.h"

#include <string>

class ChestCardRewardInfo final : public Component {
public:
    Ref<Text> _name;
    Ref<UIImage> _cardBG;
    Ref<UIImage> _avatar;
    Ref<Text> _amount;
    Ref<RarityComp> _rarity;

    void Init(const std::string& managerID, double amount);
    const std::string& ManagerId() const { return _managerId; }

private:
    std::string _managerId;
};
BOOST_DESCRIBE_STRUCT(ChestCardRewardInfo, (Component), (_name, _cardBG, _avatar, _amount, _rarity))
