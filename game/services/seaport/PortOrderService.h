#pragma once
// The port-order cards: the parts collected for them, and which cards and parts rewards and chests may drop.
#include "framework/core/Lifetime.h"
#include "game/data/ConfigSeaportUnlock.h"

#include <string>
#include <utility>
#include <vector>

class PortOrderService : public Quillon::Single<PortOrderService> {
public:
    // partIndex is below the card's ContractPiece.
    void CollectPart(const Quillon::ConfigPortOrderData& configPortOrderData, int partIndex, int amount);

    // A card is available once its map has been reached and the story mission it depends on, if any, is finished.
    bool IsAvailable(const Quillon::ConfigPortOrderData& configPortOrderData) const;
    // Every available card, owned or not, in table order.
    std::vector<Quillon::ConfigPortOrderData> GetPortsCanDrop() const;
    // (card id, part index) of every part of the available cards, card by card.
    std::vector<std::pair<std::string, int>> GetPortCardsCanDrop() const;

private:
    friend class Quillon::Single<PortOrderService>;
    PortOrderService() = default;
};
