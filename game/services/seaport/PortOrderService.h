#pragma once
// The port-order cards: which the player may collect, collecting and levelling them up, the parts collected for them,
// which cards and parts rewards and chests may drop, and the badges of the seaport screen and the main screen.
#include "framework/core/Lifetime.h"
#include "game/data/ConfigSeaportUnlock.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class PortOrderService : public Quillon::Single<PortOrderService> {
public:
    // Collecting
    // Available, and every part held when the card needs its parts; ownership is not tested. Makes the card's part
    // counters on first use.
    bool CanCollect(const Quillon::ConfigPortOrderData& configPortOrderData);
    // At the card's first level; nothing when it cannot be collected or is owned already.
    void Collect(const Quillon::ConfigPortOrderData& configPortOrderData, const std::function<void()>& onComplete);
    // partIndex is below the card's ContractPiece.
    void CollectPart(const Quillon::ConfigPortOrderData& configPortOrderData, int partIndex, int amount);

    // Levelling
    // Owned, below its top level, every part held, and the next level's coins and Gold at hand.
    bool CanUpgrade(const Quillon::ConfigPortOrderData& configPortOrderData) const;
    int GetMaxLevel(const Quillon::ConfigPortOrderData& configPortOrderData) const;
    // Pays the next level and uses one of each part; nothing when CanUpgrade does not hold.
    void Upgrade(const Quillon::ConfigPortOrderData& configPortOrderData, const std::function<void()>& onComplete);

    // Drops
    // A card is available once its map has been reached and the story mission it depends on, if any, is finished.
    bool IsAvailable(const Quillon::ConfigPortOrderData& configPortOrderData) const;
    // Every available card, owned or not, in table order.
    std::vector<Quillon::ConfigPortOrderData> GetPortsCanDrop() const;
    // (card id, part index) of every part of the available cards, card by card.
    std::vector<std::pair<std::string, int>> GetPortCardsCanDrop() const;

    // Badges; both false until the seaport is complete.
    // Some owned card can be upgraded now.
    bool CanUpgradeAnyPortOrder() const;
    // Some card with part counters, not owned, can be collected now.
    bool CanUnlockAnyPortOrder();

private:
    friend class Quillon::Single<PortOrderService>;
    PortOrderService() = default;
};
