/*
 * Draws a map card in one pass of Init: the distance from the current map picks the state, and the
 * state picks the holder, the unlock button, the texts and the panels to show. Rows come from the
 * map table by Index, and a missing row leaves the texts as the template has them. The cells for
 * what the map brings are cloned into the holder, after which FitRows sizes them. Init adds cells
 * without clearing earlier ones, so it expects a fresh card and a single call.
 */
#include "game/ui/economy/FactoryMapItem.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/MapService.h"

#include <algorithm>
#include <cmath>
#include <string>

REGISTER_COMPONENT(FactoryMapItem)

using Quillon::ConfigMap;
using Quillon::ConfigMapData;
using Quillon::UserData;

namespace {
const ConfigMapData* RowWithIndex(int index) {
    const auto& rows = ConfigMap::Instance().dataArray();
    auto row = std::find_if(rows.begin(), rows.end(), [index](const ConfigMapData& r) { return r.Index == index; });
    return row == rows.end() ? nullptr : &*row;
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->Value = std::move(value);
}

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}
} // namespace

bool ParseField(std::string_view text, std::vector<FactoryMapData>& out, FieldContext& context) {
    return ParseKeyedHolders(text, out, context, &FactoryMapData::State, &FactoryMapData::Holder);
}

void CopyField(std::vector<FactoryMapData>& to, const std::vector<FactoryMapData>& from, const CloneMap& map) {
    CopyKeyedHolders(to, from, map, &FactoryMapData::Holder);
}

float FactoryMapItem::IncomeMultiplier(int mapId) {
    const ConfigMapData* row = RowWithIndex(mapId);
    if (!row) return 0;
    const ConfigMapData* before = mapId > 1 ? RowWithIndex(mapId - 1) : nullptr;
    // The card shows the step between two rows: 6 after 2 gives 3. With no map before, or a zero
    // there that cannot be divided by, the row's own value stands.
    if (!before || before->InComeMultiplier == 0) return row->InComeMultiplier;
    return row->InComeMultiplier / before->InComeMultiplier;
}

void FactoryMapItem::Init(int mapId, const std::vector<NewItemData>& newItemData, std::function<void()> onclick) {
    _mapId = mapId;
    if (_btnUnlock && _btnUnlock->_btn)
        _btnUnlock->_btn->OnClick.Subscribe(*this, [onclick = std::move(onclick)] {
            if (onclick) onclick();
        });
    const int cur = MapService::Instance().CurMapIndex();
    // With the current map at 4, map 5 is CanUnlock, 6 is Lock, 7 is ComingSoon, and 1 to 4 are
    // Unlocked. The last branch takes everything else, an index past cur + 3 included, so the
    // caller must not pass one.
    _state = mapId == cur + 1   ? State::CanUnlock
             : mapId == cur + 2 ? State::Lock
             : mapId == cur + 3 ? State::ComingSoon
                                : State::Unlocked;
    for (const FactoryMapData& data : _datas)
        Show(data.Holder, data.State == _state);
    if (_btnUnlock) _btnUnlock->GetNode().SetActive(_state == State::CanUnlock);
    if (_state == State::CanUnlock) DrawUnlockButton(mapId);
    DrawTexts(mapId);
    if (_baseNewItem && _newItemHolder)
        for (const NewItemData& dat : newItemData) {
            Ref<Node> cell = Clone(*_baseNewItem, _newItemHolder.Get());
            if (!cell) continue;
            cell->SetLocalRotation(glm::quat(1, 0, 0, 0));
            cell->SetLocalScale(glm::vec3(1));
            cell->SetActive(true);
            if (auto* item = cell->GetComponent<FactoryNewItem>()) item->Init(dat);
        }
    // Runs after the cloning because it scales the pictures of cells already in the holder.
    FitRows(newItemData.size());
    const bool known = _state == State::Unlocked || _state == State::CanUnlock;
    Show(_milestone, known);
    Show(_owned, _state == State::Unlocked);
    Show(_lock, !known);
    // What a map brings is listed for the current map and the two after it; older maps and
    // ComingSoon hide the panel.
    Show(_newItemParent, _state == State::CanUnlock || _state == State::Lock || mapId == cur);
}

void FactoryMapItem::FitRows(size_t count) {
    // The panel is laid out for two rows of cells: a picture hung from the top of each, its name under it. A single
    // row would float in the panel as a thin strip, so its cells grow taller with larger pictures; a third row would
    // spill out of the card, so the rows share the height, the pictures shrink and the names keep their size.
    auto* grid = _newItemHolder ? _newItemHolder->GetComponent<GridLayoutGroup>() : nullptr;
    if (!grid || count == 0) return;
    const size_t columns = static_cast<size_t>(std::max(1, grid->ConstraintCount));
    // Rounded up, so that a part-filled row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const size_t rows = (count + columns - 1) / columns;
    if (rows == 2) return;
    // A cell hangs its 76-unit picture 4 below its top and keeps the bottom 44 for a name of up to two lines.
    constexpr float Picture = 76, Top = 4, Name = 44;
    float height = 0, scale = 1;
    if (rows == 1) {
        scale = 1.4f;
        // 4 + 76 * 1.4 + 12 + 44 = 166.4, rounded to 166; the 12 is extra room that the taller
        // cell gets.
        height = std::round(Top + Picture * scale + 12 + Name);
    } else {
        const auto* box = _newItemHolder->GetComponent<RectTransform>();
        // Measured before the spacing and the cell size are overwritten below, since the fallback,
        // two rows and their gap, is made from both.
        const float room = box && box->Size().y > 0 ? box->Size().y : 2 * grid->CellSize.y + grid->Spacing.y;
        grid->Spacing.y = 2;
        // Three rows in a room of 260 with gaps of 2: (260 - 4) / 3 floors to 85, and the
        // picture's scale is (85 - 4 - 44) / 76, about 0.49.
        height = std::floor((room - grid->Spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows));
        scale = (height - Top - Name) / Picture;
    }
    grid->CellSize.y = height;
    for (Node* cell : _newItemHolder->Children()) {
        auto* item = cell->GetComponent<FactoryNewItem>();
        if (!item) continue;
        for (const FactoryNewItemData& holder : item->_items)
            if (holder.Holder) holder.Holder->SetLocalScale(glm::vec3(scale, scale, 1));
    }
}

void FactoryMapItem::DrawUnlockButton(int mapId) {
    const ConfigMapData* row = RowWithIndex(mapId);
    if (!_btnUnlock || !row) return;
    const double coins = CoinManager::Instance().TotalCoin();
    const int64_t gold = UserData::Gold.Value();
    // Coins first, then gold; the last value of each entry tells whether the need is met, and
    // holding exactly the amount is enough.
    _btnUnlock->SetState({{DoubleExtensions::ConvertToString(coins), DoubleExtensions::ConvertToString(row->CoinNeed),
                           RewardType::Coin, 0, coins >= row->CoinNeed},
                          {DoubleExtensions::ConvertToString(gold), std::to_string(row->GoldNeed), RewardType::Gold, 0,
                           gold >= row->GoldNeed}});
}

void FactoryMapItem::DrawTexts(int mapId) {
    const ConfigMapData* row = RowWithIndex(mapId);
    if (!row) return;
    GameSprite* sprites = GameSprite::Instance();
    // The row's ID names both pictures: the plain one for a map reached or next, the one ending in
    // _Lock for those further off.
    const std::string picture = "Factory/" + row->ID;
    switch (_state) {
    case State::Unlocked:
    case State::CanUnlock:
        SetText(_factoryName, row->Name);
        SetText(_des, row->Description);
        SetText(_coinIncrease, TextFormat::Format("Income X{0}", IncomeMultiplier(mapId)));
        if (_factoryPic && sprites) _factoryPic->Sprite = sprites->GetSprite(picture);
        break;
    case State::Lock:
        // The card's title keeps the secret; the line below names the factory the player is working towards.
        SetText(_factoryName, "Hidden Factory");
        SetText(_requireFactory, "Upgrade to " + row->Name + " first");
        SetText(_coinIncrease, "Income X ???");
        if (_factoryPic && sprites) _factoryPic->Sprite = sprites->GetSprite(picture + "_Lock");
        break;
    case State::ComingSoon:
        SetText(_factoryName, "New Factory coming soon!");
        SetText(_coinIncrease, "Income X ???");
        if (_factoryPic && sprites) _factoryPic->Sprite = sprites->GetSprite(picture + "_Lock");
        break;
    }
}
