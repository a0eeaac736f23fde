#pragma once
// One machine of the structure screen's build list: its picture, name and description, and either the build button
// with its price, the built mark, or the reason it cannot be built yet. It redraws on every change of the machines and
// follows the coin balance every frame. Building closes the screen and jumps the camera onto the new machine.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ConfigMachine.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/GrayScaleImage.h"

#include <string>
#include <vector>

class Tab_MachineItem final : public Component {
public:
    Ref<Button> _buildBtn;
    Ref<Node> _buildBtnBG;
    Ref<Text> _buildPriceText;
    Ref<FlexibleUIText> _buildPriceTextSkinData;
    Ref<Node> _checkGO;
    Ref<Node> _hint;
    Ref<Text> _hintText;
    Ref<Text> _name;
    Ref<FlexibleUIText> _nameSkinText;
    Ref<Text> _description;
    Ref<FlexibleUIText> _descriptionSkinText;
    Ref<UIImage> _icon;
    std::vector<Ref<GrayScaleImage>> _grayScaleImages;

    void Init(const Quillon::ConfigMachineData& row);
    void RefreshInfoOnMachineDataChange();
    const std::string& MachineID() const { return _configMachine.ID; }

protected:
    void OnUpdate(float dt) override;

private:
    void Build();
    static void SetSkin(const Ref<Text>& text, const Ref<FlexibleUIText>& skin, bool primary);

    Quillon::ConfigMachineData _configMachine;
};
BOOST_DESCRIBE_STRUCT(Tab_MachineItem, (Component),
                      (_buildBtn, _buildBtnBG, _buildPriceText, _buildPriceTextSkinData, _checkGO, _hint, _hintText,
                       _name, _nameSkinText, _description, _descriptionSkinText, _icon, _grayScaleImages))
