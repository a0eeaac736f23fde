#pragma once
// What the economy asks of the screens: open or close a screen, play a fly-in on the reward overlay. The interface
// installs its implementation; until then every request is ignored, so that the economy runs without screens.
#include "engine/scene/Node.h"
#include "game/common/RewardData.h"

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {
class UserNPCManager;
}

// The tabs the structure and vineyard screens open on; the missions' go-to buttons name them.
enum class Screen_StructureTab { Machine = 0, Vehicle = 1 };
BOOST_DESCRIBE_ENUM(Screen_StructureTab, Machine, Vehicle)
enum class Screen_VineYardInfoTab { NPC = 0, Forest = 1 };
BOOST_DESCRIBE_ENUM(Screen_VineYardInfoTab, NPC, Forest)

class ScreenPort {
public:
    virtual ~ScreenPort() = default;

    // The installed port, or one that does nothing.
    static ScreenPort& Get();
    // Null puts the do-nothing port back. An installed port is dropped when the run is torn down.
    static void Install(std::shared_ptr<ScreenPort> port);

    // Moving between maps
    // The map-loading screen, pushed on the Topmost layer.
    virtual void ShowLoadMap() {}
    virtual void CloseLoadMap() {}
    // Returns the Main layer to the main game screen.
    virtual void ShowMainGame() {}

    // The reward overlay
    // One fly-in of the reward, or one per line of a non-empty result, starting over the anchor: a widget or a world
    // object. With no anchor, or a gone one, it flies from the overlay's own place.
    virtual void PlayFX_Reward(RewardType /*type*/, const Ref<Node>& /*from*/, const std::string& /*rewardId*/,
                               double /*rewardValue*/, const std::vector<RewardResultData>& /*result*/) {}
    // A short text with the gem icon rising on the overlay, as "Insufficient Gem!!!".
    virtual void PlayFX_IAP(const std::string& /*info*/) {}

    // Chests
    // The chest-opening screen, pushed on the Topmost layer, with what one opened chest held.
    virtual void ShowOpenChest(const std::vector<RewardResultData>& /*contents*/) {}

    // The guided tutorial
    // The tutorial's own input blocker on the BlockEvent layer while a step waits to be shown; removing it takes
    // away that one only.
    virtual void ShowTutorialBlocker() {}
    virtual void RemoveTutorialBlocker() {}
    // The guide's speech on the Tutorial layer: refreshed when it is up, else opened.
    virtual void ShowTutorial(bool /*useRightNpc*/) {}
    // Pops the Tutorial layer.
    virtual void CloseTutorial() {}
    // The factory screen, changed in on the Main layer, and whether it is the Main layer's current screen.
    virtual void ShowFactoryInfo() {}
    virtual bool IsFactoryInfoShown() { return false; }
    // Close these screens when they are open on the Main layer.
    virtual void CloseVineyardInfo() {}
    virtual void CloseStructure() {}

    // Taps on world characters
    // The manager popup on the Topmost layer, opened at the card of startIndex.
    virtual void ShowNpcManagerInfo(const std::vector<std::shared_ptr<Quillon::UserNPCManager>>& /*cards*/,
                                    int /*startIndex*/) {}
    // The special-delivery screen, changed in on the Main layer.
    virtual void ShowSpecialDelivery() {}
    // The VIP investor popup, changed in on the Main layer while the investor's offer is available.
    virtual void ShowVipInvestor() {}

    // What taps on the world and the missions' go-to buttons open, each changed in on the Main layer
    // The machine's popup; the machine is the player's.
    virtual void ShowMachineInfo(const std::string& /*machineId*/) {}
    // The port orders; the seaport is built.
    virtual void ShowBuildPortOrder() {}
    // The orders, over the juice warehouse's goods.
    virtual void ShowOrderInfo() {}
    // On the machine tab, the machine of the id is shown; the vehicle tab takes none.
    virtual void ShowStructure(Screen_StructureTab /*tab*/, const std::string& /*machineId*/) {}
    virtual void ShowShop() {}
    virtual void ShowBuildSeaport() {}
    virtual void ShowVineYardInfo(Screen_VineYardInfoTab /*tab*/) {}
};
