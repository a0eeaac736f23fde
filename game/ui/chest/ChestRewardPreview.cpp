/*
 * Plays one reveal card in and out through the tween players found under its nodes by Id. Show
 * hangs the completion callback on the opening tween that ends last, and Hide takes that callback
 * off again before playing the card out.
 */
#include "game/ui/chest/ChestRewardPreview.h"

#include "engine/animation/TweenPlayer.h"
#include "engine/scene/Node.h"

#include <vector>

REGISTER_COMPONENT(ChestRewardPreview)

namespace {
std::vector<TweenPlayer*> PlayersOf(const Ref<Node>& node, std::string_view id) {
    std::vector<TweenPlayer*> players;
    if (!node) return players;
    for (TweenPlayer* player : node->GetComponentsInChildren<TweenPlayer>(true))
        if (player->Id == id) players.push_back(player);
    return players;
}

// Zero or negative Loops count as one run. Delay 0.2, Duration 0.3 and Loops 2 give 0.8.
float EndTime(const TweenPlayer& player) {
    return player.Delay + player.Duration * static_cast<float>(std::max(player.Loops, 1));
}
} // namespace

void ChestRewardPreview::Show(std::function<void()> onComplete) {
    GetNode().SetActive(true);
    if (!_showAnim) {
        if (onComplete) onComplete();
        return;
    }
    TweenPlayer::Restart(*_showAnim, "Show");
    TweenPlayer* last = nullptr;
    for (TweenPlayer* player : PlayersOf(_showAnim, "Show"))
        if (!last || EndTime(*player) > EndTime(*last)) last = player;
    // With no tween to wait for, the callback runs at once; otherwise the caller would wait for an
    // end that never comes.
    if (!last || !last->Handle()) {
        if (onComplete) onComplete();
        return;
    }
    last->Handle()->OnComplete(std::move(onComplete));
}

void ChestRewardPreview::Hide() {
    if (_showAnim && _showAnim->ActiveInHierarchy())
        for (TweenPlayer* player : PlayersOf(_showAnim, "Show"))
            if (player->Handle()) {
                // The card's next button waits on this one; a killed opening must not bring it back.
                player->Handle()->OnComplete(nullptr);
                player->Handle()->Pause();
            }
    if (_hideAnim) TweenPlayer::Restart(*_hideAnim, "Hide");
}
