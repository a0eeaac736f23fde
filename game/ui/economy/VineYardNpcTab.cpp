/*
 * Connects the worker items to the NPC ids of the first harvester row and the first planter row,
 * and reports whether either kind can be hired or upgraded. Within each list the position decides
 * the role, so the order set in the scene matters.
 */
#include "game/ui/economy/VineYardNpcTab.h"

#include "game/data/ConfigHarvester.h"

REGISTER_COMPONENT(VineYardNpcTab)

namespace {
void InitPair(const std::vector<Ref<VineYardNpcTabItem>>& items, const std::string& npcID) {
    using Type = VineYardNpcTabItem::ItemType;
    // The size is checked before indexing, so a list with only a train item, or an empty one, is
    // accepted.
    if (items.size() > VineYardNpcTab::TRAIN_INDEX && items[VineYardNpcTab::TRAIN_INDEX])
        items[VineYardNpcTab::TRAIN_INDEX]->Init(Type::Train, npcID);
    if (items.size() > VineYardNpcTab::HIRE_INDEX && items[VineYardNpcTab::HIRE_INDEX])
        items[VineYardNpcTab::HIRE_INDEX]->Init(Type::Hire, npcID);
}

bool AnyCan(const std::vector<Ref<VineYardNpcTabItem>>& items) {
    for (const Ref<VineYardNpcTabItem>& item : items)
        if (item && item->CanHireOrUpgrade()) return true;
    return false;
}
} // namespace

void VineYardNpcTab::Init() {
    const auto& harvesters = Quillon::ConfigHarvester::Instance().dataArray();
    const auto& planters = Quillon::ConfigPlanter::Instance().dataArray();
    // front() is undefined on an empty vector, so a table without rows leaves its items
    // uninitialised.
    if (!harvesters.empty()) InitPair(_harverters, harvesters.front().ID_NPC);
    if (!planters.empty()) InitPair(_planters, planters.front().ID_NPC);
}

bool VineYardNpcTab::CanHireOrUpgrade_NPC() const { return AnyCan(_harverters) || AnyCan(_planters); }
