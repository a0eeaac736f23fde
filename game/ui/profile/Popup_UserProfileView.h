#pragma once
// The player's profile, pushed on the Topmost layer by the top bar's portrait: the name with the button that changes
// it, the portrait, and a few figures of the player's progress (the current factory, the factories reached, the
// managers collected). Tapping the portrait opens the picker of faces, unlocked by collected manager cards, bought
// with gems, or given from the start; a red dot marks a face the player has not looked at yet.
//
//     Popup_UserProfileView::Show(ShowType::Push, ViewLayerType::Topmost);
//
// Events: "ChangeName", "CloseGroupAvatar", "ChangeAvatar", "BuyAvatar".
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/common/BaseView.h"
#include "game/ui/profile/Popup_UserProfileController.h"
#include "game/ui/profile/ProfileAvatarItem.h"

#include <memory>
#include <string>
#include <vector>

class Popup_UserProfileView : public GameScreen<Popup_UserProfileView, Popup_UserProfileController> {
public:
    Ref<ProfileAvatarItem> _currentAva;
    // The picker: a cell template, the grid it fills and the panel around it.
    Ref<ProfileAvatarItem> _baseItem;
    Ref<Node> _avatarItemHolder;
    Ref<Node> _avatarGroup;
    Ref<Text> _playerName;
    Ref<Text> _currentFactory;
    Ref<Text> _unlockedFactory;
    Ref<Text> _unlockedVillage;
    Ref<Text> _numManager;
    Ref<Node> _btnChange;
    Ref<Text> _btnChangeTxt;
    Ref<Node> _btnBuy;
    // The gems the highlighted face costs, on the buy button.
    Ref<Text> _btnBuyPrice;
    Ref<Node> avatarNoti;

    void InitUI() override;
    bool OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType, const std::string& eventName,
                 const EventParams& eventParams) override;

    // A press on a picker cell: highlights it, draws the buttons for it, and marks an unlocked face as seen.
    void OnClickAva(const std::string& avatarId);
    void OpenPicker();
    void ClosePicker();
    // Makes the highlighted face the player's.
    void ChangeAvatar();
    // Pays the highlighted face's price in gems, once; nothing when it is not for sale or the gems are short.
    void BuyAvatar();

    const std::string& SelectedAvatar() const { return _selectedAva; }
    const std::vector<Ref<ProfileAvatarItem>>& Items() const { return _items; }

private:
    void DrawFigures();
    void InitAvatarItem();
    void DrawPortrait();
    void SetButtonState(const std::string& avatarId);
    bool CanBuy(const Quillon::ConfigAvatarData& row) const;
    bool CanChoose(const Quillon::ConfigAvatarData& row) const;
    Ref<ProfileAvatarItem> FindItem(const std::string& avatarId) const;
    void ScalePicker(float to);

    std::vector<Ref<ProfileAvatarItem>> _items;
    Ref<ProfileAvatarItem> _lastSelect;
    std::shared_ptr<Tween> _scale;
    bool _init = false;
    std::string _selectedAva;
};
BOOST_DESCRIBE_STRUCT(Popup_UserProfileView, (BaseView),
                      (_currentAva, _baseItem, _avatarItemHolder, _avatarGroup, _playerName, _currentFactory,
                       _unlockedFactory, _unlockedVillage, _numManager, _btnChange, _btnChangeTxt, _btnBuy,
                       _btnBuyPrice, avatarNoti))
