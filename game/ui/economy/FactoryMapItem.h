#pragma once
// One map on the factory screen: its picture, name and income over the map before it, and what it brings, drawn
// for where it stands from the player's current map. A map reached shows as owned; the next one carries the unlock
// button with its coin and gold needs; the one after is hidden but for what it brings; the one after that is only a
// promise. The card has one holder per state and shows only its own. Its unlock button is wired here, not by an event.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/economy/FactoryNewItem.h"
#include "game/ui/main/ButtonUnlock.h"

#include <boost/describe.hpp>

#include <functional>
#include <string_view>
#include <vector>

enum class FactoryMapState { Unlocked = 0, CanUnlock = 1, Lock = 2, ComingSoon = 3 };
BOOST_DESCRIBE_ENUM(FactoryMapState, Unlocked, CanUnlock, Lock, ComingSoon)

struct FactoryMapData {
    FactoryMapState State = FactoryMapState::Unlocked;
    Ref<Node> Holder;
};
// "state = holder path", entries joined by ";".
bool ParseField(std::string_view text, std::vector<FactoryMapData>& out, FieldContext& context);
void CopyField(std::vector<FactoryMapData>& to, const std::vector<FactoryMapData>& from, const CloneMap& map);

class FactoryMapItem final : public Component {
public:
    using State = FactoryMapState;

    Ref<Text> _factoryName;
    Ref<Text> _des;
    Ref<Text> _coinIncrease;
    Ref<Text> _requireFactory;
    std::vector<FactoryMapData> _datas;
    Ref<UIImage> _factoryPic;
    Ref<ButtonUnlock> _btnUnlock;
    Ref<Node> _baseNewItem;
    Ref<Node> _newItemHolder;
    Ref<Node> _newItemParent;
    Ref<Node> _milestone;
    Ref<Node> _owned;
    Ref<Node> _lock;

    // mapId is a map's Index; onclick runs when the unlock button is pressed.
    void Init(int mapId, const std::vector<NewItemData>& newItemData, std::function<void()> onclick);

    int MapId() const { return _mapId; }
    State CardState() const { return _state; }
    // The map's income over that of the map before it; a first map's own.
    static float IncomeMultiplier(int mapId);

private:
    void DrawTexts(int mapId);
    void DrawUnlockButton(int mapId);
    void FitRows(size_t count);

    int _mapId = 0;
    State _state = State::Unlocked;
};
BOOST_DESCRIBE_STRUCT(FactoryMapItem, (Component),
                      (_factoryName, _des, _coinIncrease, _requireFactory, _datas, _factoryPic, _btnUnlock,
                       _baseNewItem, _newItemHolder, _newItemParent, _milestone, _owned, _lock))
