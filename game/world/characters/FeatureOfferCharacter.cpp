/*
 * Passes an offer's orders on to the map character, and calls arrived itself in the cases where
 * FeatureNpc would return without calling back.
 */
#include "game/world/characters/FeatureOfferCharacter.h"

#include <utility>

void FeatureOfferCharacter::Appear(std::function<void()> arrived) {
    FeatureNpc* character = _character.Get();
    if (!character) return;
    if (character->Path().empty()) {
        // Still called without a route, because it switches the node on and sets the state to
        // Appear.
        character->Appear(false, {});
        if (arrived) arrived();
        return;
    }
    character->Appear(true, std::move(arrived));
}

void FeatureOfferCharacter::Gone(std::function<void()> arrived) {
    FeatureNpc* character = _character.Get();
    if (!character) return;
    // Tested before the call: FeatureNpc::Gone drops the callback in both cases, and the offer
    // would wait for an arrival that never comes.
    if (character->Path().empty() || character->CurrentState() == FeatureNpc::State::Gone) {
        if (arrived) arrived();
        return;
    }
    character->Gone(std::move(arrived));
}

void FeatureOfferCharacter::ForceGone() {
    if (FeatureNpc* character = _character.Get()) character->ForceGone();
}

void FeatureOfferCharacter::SetActive(bool active) {
    if (FeatureNpc* character = _character.Get()) character->GetNode().SetActive(active);
}
