#pragma once
// One row of a vehicle group on the vehicle info screen: the train row upgrades the vehicle for coins, or shows the
// card of the manager who drives it when a manager runs that vehicle; the hire row buys one more. The price and the
// button follow every change of the vehicles, and the coin balance every frame.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/economy/VehicleInfoTab.h"
#include "game/ui/managers/NpcManagerCardItem.h"

#include <memory>
#include <string>

namespace Quillon {
class UserVehicle;
}

class VehicleInfoTabItem final : public Component {
public:
    // Drawn by the template.
    Ref<UIImage> _avatar;
    Ref<Text> _stat;
    Ref<Text> _title;
    Ref<Text> _price;
    Ref<Button> _btn;
    // The price and the button together; a managed vehicle's card stands in their place.
    Ref<Node> _btnBG;
    Ref<NpcManagerCardItemSimple> _managerCard;

    void Init(VehicleInfoTab::ItemType type, const std::string& id);
    void OnDataUpdate();
    // Buys or upgrades; the service checks and pays.
    void ClickBtn();

    VehicleInfoTab::ItemType Type() const { return _itemType; }
    const std::string& Id() const { return _id; }

protected:
    void OnCreated() override;
    void OnUpdate(float dt) override;

private:
    std::string _id;
    std::shared_ptr<Quillon::UserVehicle> _dat;
    VehicleInfoTab::ItemType _itemType = VehicleInfoTab::ItemType::TRAIN;
    Subscription _disposalbe;
};
BOOST_DESCRIBE_STRUCT(VehicleInfoTabItem, (Component), (_avatar, _stat, _title, _price, _btn, _btnBG, _managerCard))
