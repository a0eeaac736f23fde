#pragma once
// One worker item of the vineyard screen. The train item raises the worker kind's level, and with it the income of
// every worker of the kind; the hire item adds one more worker until the kind's limit. Both repeat while held. The
// item redraws on every change of the workers and follows the coin balance every frame.
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/HoldButton.h"

#include <boost/describe.hpp>

#include <string>

class VineYardNpcTabItem final : public Component, public IHoldButtonTarget {
public:
    enum class ItemType { Train = 0, Hire = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(ItemType, Train, Hire)

    Ref<Text> _title;
    Ref<Text> _stat;
    Ref<Text> _priceText;
    Ref<Text> _level;
    Ref<Text> _btnText;
    Ref<Node> _levelBG;
    Ref<FlexibleUIText> _priceTextSkinData;
    Ref<FlexibleUIText> _btnTextSkinData;
    Ref<Button> _btn;
    Ref<ParticleSystem> _fx_Upgrade;

    void Init(ItemType itemType, const std::string& npcID);
    bool CanHireOrUpgrade() const;
    void OnDataUpdate();
    void ClickBtn();
    void OnClick() override { ClickBtn(); }
    void OnHoldClick() override { ClickBtn(); }

    ItemType Type() const { return _itemType; }
    const std::string& NpcID() const { return _npcID; }

protected:
    void OnUpdate(float dt) override;

private:
    ItemType _itemType = ItemType::Train;
    std::string _npcID;
    // The price last shown.
    double _price = 0;
    float _timeCanPlay_FX = 0;
};
BOOST_DESCRIBE_STRUCT(VineYardNpcTabItem, (Component),
                      (_title, _stat, _priceText, _level, _btnText, _levelBG, _priceTextSkinData, _btnTextSkinData,
                       _btn, _fx_Upgrade))
