#pragma once
// The button that unlocks or upgrades a manager card, with one price widget per kind of price (parts of the card,
// stars, coins, gold). Each widget shows "held/needed" in its colours and hides when nothing of its kind is needed; the
// button can be pressed only while every price is met, and its title is coloured to match.
//
//     <ButtonUnlock _btn="." _txt_ButtonTitle="Title" _txt_Button_Title_SkinData="Title"
//                   Datas="ManagerCard = Prices/Parts = Sprites/A | Sprites/B | Sprites/C; Star = Prices/Stars =
//                   Sprites/S"/>
//     button->SetState({{"3", "5", RewardType::ManagerCard, 0, false}, {"120", "25", RewardType::Star, 0, true}});
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/common/RewardData.h"
#include "game/ui/common/FlexibleUI.h"
#include "game/ui/common/UnlockAttributeComp.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One price widget: its kind, its row, and its icons (by rarity for manager cards, else the first).
struct BtnUnlockData {
    ::RewardType RewardType{};
    Ref<UnlockAttributeComp> Comp;
    std::vector<SpriteRef> Sprites;
};
// "kind = widget path = sprite | sprite | ...", entries joined by ";".
bool ParseField(std::string_view text, std::vector<BtnUnlockData>& out, FieldContext& context);
void CopyField(std::vector<BtnUnlockData>& to, const std::vector<BtnUnlockData>& from, const CloneMap& map);

// One price as the caller sees it.
struct StateUnlockData {
    std::string Current;
    std::string Need;
    ::RewardType RewardType{};
    int SubId = 0;
    bool CanActive = false;
};

class ButtonUnlock final : public Component {
public:
    // Set in the asset, so that it is known before the component's first frame; else the button on its own node.
    Ref<Button> _btn;
    std::vector<BtnUnlockData> Datas;
    Ref<Text> _txt_ButtonTitle;
    Ref<FlexibleUIText> _txt_Button_Title_SkinData;

    void SetState(std::span<const StateUnlockData> datas);
    void SetState(std::initializer_list<StateUnlockData> datas) { SetState(std::span(datas.begin(), datas.size())); }

protected:
    void OnStart() override;

private:
    Button* TheButton();
    const BtnUnlockData* WidgetFor(::RewardType type) const;
};
BOOST_DESCRIBE_STRUCT(ButtonUnlock, (Component), (_btn, Datas, _txt_ButtonTitle, _txt_Button_Title_SkinData))
