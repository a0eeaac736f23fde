#pragma once
// The card of the manager screen. Face down with the manager's role on its back and the hint to earn it while locked;
// face up, greyed, with an Unlock button once it can be hired; face up in colour once hired, with its level, the parts
// towards the next level and what it gives. A dot tells that it can be hired or trained. Tapping a card that is not
// locked opens the manager popup on the cards of its area.
#include "framework/ui/ViewPresenter/ProgressBar.h"
#include "game/common/GameDefine.h"
#include "game/ui/common/GrayScaleImage.h"
#include "game/ui/main/RarityComp.h"
#include "game/ui/managers/NpcManagerCardItem.h"

#include <vector>

class NpcManagerCardItemUpgrade : public NpcManagerCardItem {
public:
    static constexpr const char* CARD_UNLOCKED_BACKGROUND_NAME = "cardFront";
    static constexpr const char* CARD_LOCKED_BACKGROUND_NAME = "cardBack_{0}";

    Ref<Node> _go_GroupInfo;
    Ref<Node> _go_GroupUnlocked;
    Ref<Node> _go_GroupLocked;
    Ref<Node> _go_GroupCanUnlock;
    Ref<Quillon::UI::ViewPresenter::ProgressBar> _sl_OwnedPart;
    Ref<UIImage> _img_CardBG;
    Ref<Text> _txt_HintLock;
    Ref<Text> _txt_PartOwned;
    Ref<Text> _txt_ManagerName;
    Ref<Text> _txt_level;
    // A second button of its own on the face of a card that can be hired; it does what a tap on the card does.
    Ref<Button> _btn_Unlock;
    Ref<Node> _group_BuffCoin;
    Ref<Text> _txt_ValueBuff_Coin;
    Ref<Node> _group_BuffOhers;
    Ref<Text> _txt_ValueBuffName_Others;
    Ref<Text> _txt_ValueBuffValue_Others;
    Ref<Node> go_Notify;
    Ref<GrayScaleImage> grayScaleImg;
    // What shows the card's rarity: the badge on the face, the icon of its parts.
    std::vector<Ref<RarityComp>> _rarity;

    void Init(const std::string& id) override;
    void OnDataUpdate() override;
    // Nothing while locked. Completes the tutorial's step that waits for this tap, then opens the popup.
    void ClickBtn() override;

    CardManagerStatus Status() const { return current_CardStatus; }

protected:
    void OnCreated() override;

private:
    void UpdateInfo();
    void CheckCardStatus();
    void DrawUnlocked();

    CardManagerStatus current_CardStatus = CardManagerStatus::Locked;
};
BOOST_DESCRIBE_STRUCT(NpcManagerCardItemUpgrade, (NpcManagerCardItem),
                      (_go_GroupInfo, _go_GroupUnlocked, _go_GroupLocked, _go_GroupCanUnlock, _sl_OwnedPart,
                       _img_CardBG, _txt_HintLock, _txt_PartOwned, _txt_ManagerName, _txt_level, _btn_Unlock,
                       _group_BuffCoin, _txt_ValueBuff_Coin, _group_BuffOhers, _txt_ValueBuffName_Others,
                       _txt_ValueBuffValue_Others, go_Notify, grayScaleImg, _rarity))
