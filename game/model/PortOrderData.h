#pragma once
// The port-order cards the player owns, with their levels and the parts collected for each, and the wrapper that
// turns one card into its stats.
#include "engine/base/OrderedMap.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// One card's stats from the tables, at a level set by its holder. Nothing of it is saved.
class PortOrderBase {
public:
    // The card's row, which must exist; the level stats wait for UpdateData or Rebuild.
    explicit PortOrderBase(std::string id);
    virtual ~PortOrderBase() = default;

    // The stats of the level row of (ID, Level); kept as they were when the table has no such row.
    void Rebuild();
    void UpdateData(int level);

    const std::string& ID() const { return _id; }
    // Shown as that many stars.
    int Rarity() const { return _rarity; }
    int Level() const { return _level; }
    // The Level of the card's last level row.
    int MaxLevel() const { return _maxLevel; }
    // Over every stage of the card.
    int RequireProduct() const { return _requireProduct; }
    int RequireFood() const { return _requireFood; }
    int RequireWater() const { return _requireWater; }
    // A factor of the coin reward.
    int TimeTravel() const { return _timeTravel; }
    float CoinMultiplier() const { return _coinMultiplier; }
    float GoldMultiplier() const { return _goldMultiplier; }
    float GemMultiplier() const { return _gemMultiplier; }
    // Seconds.
    int LoadTime() const { return _loadTime; }
    int RewardGold() const { return _rewardGold; }
    // The lowest and highest coin factor.
    const std::vector<float>& RewardCoin() const { return _rewardCoin; }
    int RewardExp() const { return _rewardExp; }
    int MaxPiece() const { return _maxPiece; }
    // Parts of the card held at least once.
    int CurrentPiece() const;

protected:
    void SetLevel(int level) { _level = level; }

private:
    std::string _id;
    int _rarity = 0;
    int _level = 0;
    int _maxLevel = 0;
    int _requireProduct = 0;
    int _requireFood = 0;
    int _requireWater = 0;
    int _timeTravel = 0;
    float _coinMultiplier = 0;
    float _goldMultiplier = 0;
    float _gemMultiplier = 0;
    int _loadTime = 0;
    int _rewardGold = 0;
    std::vector<float> _rewardCoin;
    int _rewardExp = 0;
    int _maxPiece = 0;
};

// The wrapper of an owned card.
class UserPortOrder : public PortOrderBase {
public:
    using PortOrderBase::PortOrderBase;
};

// Each change raises PortOrderData, except Init.
struct PortOrderData {
    // Mends the record, then makes the wrapper of every owned card, in the order they were collected. Before any
    // port-order query.
    void Init();

    // Every part held at least once (true for a card without parts). Makes the card's part counters first.
    bool CanCollect(const std::string& id);
    // Owned, and every part held at least once.
    bool EnoughPiece(const std::string& id) const;
    // A card not owned yet, at the level; one of each part is used when the card needs its parts to be collected.
    void Collect(const std::string& id, int level);
    // Uses one of each part.
    void Upgrade(const std::string& id, int level);
    // partIndex is below the card's ContractPiece.
    void CollectPart(const std::string& id, int partIndex, int amount);

    const OrderedMap<std::string, std::shared_ptr<UserPortOrder>>& PortOrders() const { return _portOrders; }
    // After a load: cards and parts without a row, and parts beyond the card's count, are dropped. True when anything
    // changed.
    bool Mend();

    // Card id -> level.
    OrderedMap<std::string, int> Owner;
    // Card id -> (part index -> count).
    OrderedMap<std::string, OrderedMap<int, int>> OwnerPart;

private:
    void InsertOrUpdatePortOrder(const std::string& id, int level);
    void InitOwnerPart(const std::string& id);
    void UseOneOfEachPart(const std::string& id);
    static bool MendParts(const std::string& id, OrderedMap<int, int>& parts, int count);

    OrderedMap<std::string, std::shared_ptr<UserPortOrder>> _portOrders;
};
BOOST_DESCRIBE_STRUCT(PortOrderData, (), (Owner, OwnerPart))

} // namespace Quillon
