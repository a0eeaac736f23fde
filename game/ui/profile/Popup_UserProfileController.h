#pragma once
// The avatar rules the profile and the top bar share: which faces are listed, which are the player's, and whether one
// waits to be looked at.
#include "framework/ui/Controller.h"
#include "game/data/ConfigChest.h"
#include "game/model/UserProfileData.h"

#include <memory>
#include <string>
#include <vector>

class Popup_UserProfileController : public Quillon::UI::Controller {
public:
    // A default face always; a manager's or a customer's once that manager's card is owned; a paid one once bought.
    static bool IsUnlocked(const std::string& avatarId);
    static bool IsUnlocked(const Quillon::ConfigAvatarData& avatar);
    // Some listed manager, customer or paid face is unlocked and has never been pressed in the profile.
    static bool UserAvatarNoti();

    // The row of the id; no id (a player who never chose) is the first default face. Null when the table has neither.
    static const Quillon::ConfigAvatarData* Avatar(const std::string& avatarId);
    // The face in use: the chosen one, or the first default face for a player who never chose.
    static std::string CurrentAvatarId();
    // The faces of the picker, in table order.
    static std::vector<const Quillon::ConfigAvatarData*> ListedAvatars();
    // The saved profile; a blank one before the save has made it.
    static std::shared_ptr<Quillon::UserProfileData> Profile();
};
