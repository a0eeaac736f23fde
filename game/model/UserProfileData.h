#pragma once
// The player's profile: the avatar chosen, the avatars bought and seen, and how often the name was changed.
#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

struct UserProfileData {
    // Empty: the default avatar.
    std::string CurrentAvatar;
    std::vector<std::string> OwnedPaidAvatar;
    // Unlocked avatars pressed in the profile; an id is added at every press.
    std::vector<std::string> ClickedAvatar;
    int CountChangeName = 0;
};
BOOST_DESCRIBE_STRUCT(UserProfileData, (), (CurrentAvatar, OwnedPaidAvatar, ClickedAvatar, CountChangeName))

} // namespace Quillon
