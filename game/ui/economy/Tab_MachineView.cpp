/*
 * Builds the list by cloning a template for each machine row it lets through, and scrolls by
 * computing a position from the item's index. Init has to run before GoTo, which finds its target
 * among the items made there.
 */
#include "game/ui/economy/Tab_MachineView.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "game/services/production/MapService.h"

#include <algorithm>

REGISTER_COMPONENT(Tab_MachineView)

using Quillon::ConfigMachine;
using Quillon::ConfigMachineData;

void Tab_MachineView::Init() {
    _items.clear();
    if (!_itemPrefab || !_content) return;
    const int mapIndex = MapService::Instance().GetCurmapConfig().Index;
    int ahead = 0;
    for (const ConfigMachineData& row : ConfigMachine::Instance().dataArray()) {
        if (row.MachineType == MachineType::Packing) continue;
        if (row.UnlockAtMap > mapIndex) {
            // Skips instead of breaking off, so a later row for a map already reached is still
            // listed.
            if (ahead >= 3) continue;
            ++ahead;
        }
        Ref<Node> copy = Clone(*_itemPrefab, &_content->GetNode());
        if (!copy) continue;
        copy->SetActive(true);
        auto* item = copy->GetComponent<Tab_MachineItem>();
        if (!item) continue;
        item->Init(row);
        _items.emplace_back(item);
    }
}

int Tab_MachineView::MachineIndex(const std::string& machineID) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] && _items[i]->MachineID() == machineID) return static_cast<int>(i);
    return -1;
}

float Tab_MachineView::ScrollTarget(const std::string& machineID) const {
    const auto index = static_cast<float>(MachineIndex(machineID));
    const float spacing = _layout ? _layout->Spacing : 0;
    const float top = _layout ? _layout->Padding.z : 0;
    // Puts the item's lower edge at the bottom of the visible area, plus 25. With height 150,
    // spacing 10, no padding and a tab of 520, index 5 gives 900 + 50 - 520 + 25 = 455; index 2
    // gives -25, which is raised to 0.
    const float y = _itemHeight * (index + 1) + spacing * index + top - _tabHeight + 25;
    return std::max(y, 0.0f);
}

void Tab_MachineView::GoTo(const std::string& machineID) {
    if (!_content) return;
    const float y = ScrollTarget(machineID);
    Tweens::AnchorMove(*_content, {_content->AnchoredPosition.x, y}, 0.25f)->SetTarget(*_content);
}
