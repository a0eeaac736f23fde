/*
 * Answers questions about avatars from two sources: the avatar table, which gives each face its
 * kind, and the player's saved data, which says what is owned, chosen or already pressed. The
 * methods are static and keep no state, so each answer reflects the data at the time of the call.
 * Avatar resolves an id to its row, IsUnlocked judges that row by kind, and UserAvatarNoti
 * combines the listed faces with both.
 */
#include "game/ui/profile/Popup_UserProfileController.h"

#include "game/data/ConfigNPCManager.h"
#include "game/model/UserData.h"
#include "game/services/production/NPCManagerService.h"

#include <algorithm>

using Quillon::ConfigAvatar;
using Quillon::ConfigAvatarData;

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsPlayerKind(AvatarType type) {
    return type == AvatarType::Manager || type == AvatarType::Npc || type == AvatarType::Paid ||
           type == AvatarType::UserDefault;
}
} // namespace

std::shared_ptr<Quillon::UserProfileData> Popup_UserProfileController::Profile() {
    auto profile = Quillon::UserData::UserProfileData.Value();
    return profile ? profile : std::make_shared<Quillon::UserProfileData>();
}

const ConfigAvatarData* Popup_UserProfileController::Avatar(const std::string& avatarId) {
    const auto& rows = ConfigAvatar::Instance().dataArray();
    // An empty id is matched by kind, not by ID, so it yields the first UserDefault row in table
    // order.
    auto found =
        avatarId.empty()
            ? std::find_if(rows.begin(), rows.end(),
                           [](const ConfigAvatarData& row) { return row.AvatarType == AvatarType::UserDefault; })
            : std::find_if(rows.begin(), rows.end(), [&](const ConfigAvatarData& row) { return row.ID == avatarId; });
    // Points into the table's own row, not a copy, so it is valid only as long as the table keeps
    // that row.
    return found == rows.end() ? nullptr : &*found;
}

std::string Popup_UserProfileController::CurrentAvatarId() {
    const ConfigAvatarData* row = Avatar(Profile()->CurrentAvatar);
    // A saved id that no longer has a row is handed back unchanged, and so matches no listed face.
    return row ? row->ID : Profile()->CurrentAvatar;
}

std::vector<const ConfigAvatarData*> Popup_UserProfileController::ListedAvatars() {
    std::vector<const ConfigAvatarData*> listed;
    for (const ConfigAvatarData& row : ConfigAvatar::Instance().dataArray())
        if (row.Available > 0 && IsPlayerKind(row.AvatarType)) listed.push_back(&row);
    return listed;
}

// An empty id resolves to a default face and so counts as unlocked; an id without a row counts as
// locked.
bool Popup_UserProfileController::IsUnlocked(const std::string& avatarId) {
    const ConfigAvatarData* row = Avatar(avatarId);
    return row && IsUnlocked(*row);
}

bool Popup_UserProfileController::IsUnlocked(const ConfigAvatarData& avatar) {
    switch (avatar.AvatarType) {
    case AvatarType::UserDefault:
        return true;
    case AvatarType::Manager:
    case AvatarType::Npc: {
        const auto& managers = Quillon::ConfigNPCManager::Instance().dataArray();
        // Ownership is recorded per manager, not per face, so the face is traced back to the first
        // manager whose AvatarId names it. A face that no manager names stays locked.
        auto owner = std::find_if(managers.begin(), managers.end(),
                                  [&](const Quillon::ConfigNPCManagerData& row) { return row.AvatarId == avatar.ID; });
        return owner != managers.end() && NPCManagerService::Instance().IsOwned(owner->ID);
    }
    case AvatarType::Paid:
        return Contains(Profile()->OwnedPaidAvatar, avatar.ID);
    default:
        return false;
    }
}

bool Popup_UserProfileController::UserAvatarNoti() {
    const auto profile = Profile();
    for (const ConfigAvatarData* row : ListedAvatars()) {
        // Default faces are unlocked from the start, so without this skip each unpressed one would
        // raise the dot.
        if (row->AvatarType == AvatarType::UserDefault) continue;
        if (!Contains(profile->ClickedAvatar, row->ID) && IsUnlocked(*row)) return true;
    }
    return false;
}
