#pragma once
// One avatar: a cell of the profile's picker, or the large portrait at the top of the profile. A manager's face sits
// on a disc of its own colour (the first look); every other face on a plain frame (the second look). A locked face is
// grey under a padlock; the chosen one carries a check mark, the one highlighted in the picker a frame, and an unlocked
// face the player has not pressed yet a red dot.
//
//     cell.UpdateUiItem("Avatar_Mng_Crusher_1", [this](const std::string& id) { OnClickAva(id); }, _selectedAva);
//     portrait.UpdateUiBig(profile.CurrentAvatar, [this](const std::string&) { OpenPicker(); });
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigChest.h"
#include "game/ui/common/GrayScaleImage.h"

#include <functional>
#include <string>
#include <vector>

class ProfileAvatarItem final : public Component {
public:
    enum class AvatarType { None = 0, Free = 1, Paid = 2 };

    // The disc behind a locked manager's face.
    glm::vec4 _grayColor{0.66f, 0.64f, 0.6f, 1};
    Ref<Node> _type1Group;
    Ref<Node> _type2Group;
    Ref<UIImage> _avatar1;
    Ref<UIImage> _avatar2;
    // May be absent, as _noti.
    Ref<Graphic> _bg;
    Ref<Node> _gem;
    Ref<Node> _lock;
    Ref<Node> _noti;
    Ref<Node> _check;
    Ref<Node> _frameSelected;
    std::vector<Ref<GrayScaleImage>> _grayScale;
    Ref<Button> _btn;

    using ClickHandler = std::function<void(const std::string& avatarId)>;

    // The portrait: an empty id is the first default avatar.
    void UpdateUiBig(const std::string& avatarId, ClickHandler onClick);
    // A picker cell: locked or not, its dot, gem, check mark and frame.
    void UpdateUiItem(const std::string& avatarId, ClickHandler onClick, const std::string& selectedAva);
    void Selected(bool selected);
    // Unlocked, not a default face, and not pressed yet.
    static bool HasNoti(const std::string& avatarId);
    static AvatarType GetType(const Quillon::ConfigAvatarData& row);
    // Shows the look of the row's kind, hides the other, and puts the face in it.
    void SetGroupAvatarUi(const Quillon::ConfigAvatarData& row);

    const std::string& AvatarId() const { return _avatarId; }
    AvatarType Type() const { return _avatarType; }

protected:
    void OnStart() override;

private:
    void Pressed();

    ClickHandler _onClick;
    std::string _avatarId;
    AvatarType _avatarType = AvatarType::None;
    const Quillon::ConfigAvatarData* _config = nullptr;
};
BOOST_DESCRIBE_STRUCT(ProfileAvatarItem, (Component),
                      (_grayColor, _type1Group, _type2Group, _avatar1, _avatar2, _bg, _gem, _lock, _noti, _check,
                       _frameSelected, _grayScale, _btn))
