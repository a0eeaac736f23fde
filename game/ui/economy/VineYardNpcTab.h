#pragma once
// The workers tab of the vineyard screen: the harvesters' and the planters' train and hire items.
#include "game/ui/economy/VineYardNpcTabItem.h"

#include <vector>

class VineYardNpcTab final : public Component {
public:
    static constexpr int TRAIN_INDEX = 0;
    static constexpr int HIRE_INDEX = 1;

    // Each holds the train item, then the hire item.
    std::vector<Ref<VineYardNpcTabItem>> _harverters;
    std::vector<Ref<VineYardNpcTabItem>> _planters;

    void Init();
    bool CanHireOrUpgrade_NPC() const;
};
BOOST_DESCRIBE_STRUCT(VineYardNpcTab, (Component), (_harverters, _planters))
