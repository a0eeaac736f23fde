#pragma once
// A feature character of the map as an offer drives it. It holds the character by handle: once the map is gone every
// call does nothing and no arrival is heard. A character with no route, or one already gone, arrives at once.
#include "game/services/offers/OfferCharacter.h"
#include "game/world/characters/FeatureNpc.h"

#include <functional>

class FeatureOfferCharacter final : public OfferCharacter {
public:
    explicit FeatureOfferCharacter(FeatureNpc& character) : _character(&character) {}

    void Appear(std::function<void()> arrived) override;
    void Gone(std::function<void()> arrived) override;
    void ForceGone() override;
    void SetActive(bool active) override;

private:
    Ref<FeatureNpc> _character;
};
