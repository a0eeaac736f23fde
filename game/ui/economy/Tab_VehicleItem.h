#pragma once
// One row of a vehicle group on the structure screen. The upgrade row shows the vehicle's level, speed and capacity
// and, for a coin-upgraded vehicle, the upgrade button; a vehicle that its manager drives shows the manager's card in
// place of the button. The buy row adds one more vehicle of the kind up to the map's limit. Both buttons repeat while
// held. Rows redraw on every change of the vehicles (and of the manager cards for a managed vehicle) and follow the
// coin balance every frame.
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/HoldButton.h"
#include "game/ui/managers/NpcManagerCardItem.h"

#include <string>

class Tab_VehicleItem final : public Component, public IHoldButtonTarget {
public:
    enum class ItemType { BUY = 0, UPGRADE = 1 };

    Ref<Text> _title;
    Ref<Text> _level;
    Ref<Text> _stat;
    Ref<Text> _price;
    Ref<Text> _btnText;
    Ref<Node> _levelBG;
    Ref<Node> _btnBG;
    Ref<FlexibleUIText> _priceTextSkinData;
    Ref<Button> _btn;
    Ref<NpcManagerCardItem> _managerCard;
    Ref<ParticleSystem> _fx_Upgrade;

    void Init(ItemType type, const std::string& id);
    void OnDataUpdate();
    // A tap and each repeat of a hold do the same.
    void OnClick() override;
    void OnHoldClick() override;

    ItemType Type() const { return _itemType; }
    const std::string& Id() const { return _id; }

protected:
    void OnUpdate(float dt) override;

private:
    bool Possible() const;

    std::string _id;
    ItemType _itemType = ItemType::UPGRADE;
    float _timeCanPlay_FX = 0;
};
BOOST_DESCRIBE_STRUCT(Tab_VehicleItem, (Component),
                      (_title, _level, _stat, _price, _btnText, _levelBG, _btnBG, _priceTextSkinData, _btn,
                       _managerCard, _fx_Upgrade))
