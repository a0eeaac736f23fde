#pragma once
// One reveal card of the chest screen: it pops in with its "Show" tweens, holding a copy of one reward's entry, and
// leaves with its "Hide" tweens when the next card comes or the summary shows.
#include "engine/scene/ComponentRegistry.h"

#include <functional>

class ChestRewardPreview final : public Component {
public:
    // The nodes that carry the "Show" and the "Hide" tweens.
    Ref<Node> _showAnim;
    Ref<Node> _hideAnim;
    Ref<Node> _rewardContainer;

    Node* RewardContainer() const { return _rewardContainer.Get(); }

    // Activates the card and plays it in; onComplete runs when the last of its opening tweens ends.
    void Show(std::function<void()> onComplete);
    // Cuts the opening short and plays the card out.
    void Hide();
};
BOOST_DESCRIBE_STRUCT(ChestRewardPreview, (Component), (_showAnim, _hideAnim, _rewardContainer))
