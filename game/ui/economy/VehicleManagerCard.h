#pragma once
// The card of the manager who drives a vehicle kind, as the structure screen's vehicle tab shows it: the portrait,
// the name, the level or a lock, and whether automation is on. A card that is held or can be unlocked opens the
// manager's popup; a locked one cannot be tapped. It redraws on every change of the manager cards.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/common/GrayScaleImage.h"

#include <memory>
#include <string>

namespace Quillon {
class UserNPCManager;
}

class VehicleManagerCard final : public Component {
public:
    Ref<UIImage> _avatar;
    Ref<GrayScaleImage> _grayScaleAvatar;
    Ref<Text> _name;
    Ref<Text> _levellvl;
    Ref<Text> _automationText;
    // Shown while the card is not the player's.
    Ref<Node> _lockedGO;
    Ref<Button> _btn;

    // An id the manager table does not have leaves the card as the template drew it.
    void Init(const std::string& id);
    void OnDataUpdate();
    void ClickBtn();
    const std::string& ID() const { return _id; }

private:
    std::string _id;
    std::shared_ptr<Quillon::UserNPCManager> _npc;
};
BOOST_DESCRIBE_STRUCT(VehicleManagerCard, (Component),
                      (_avatar, _grayScaleAvatar, _name, _levellvl, _automationText, _lockedGO, _btn))
