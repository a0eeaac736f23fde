#pragma once
// Every multiplier on the stats of the production world: per-target factors from named sources (trees, managers,
// follow-on machines, offers), global income factors (the map) and the effect bonuses of the sales managers. Nothing
// here is saved; each owner adds its buff again when it starts.
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"
#include "game/data/TableEnums.h"

#include <string>
#include <utility>
#include <vector>

// Attribute -> factor.
using BuffRecord = OrderedMap<AttributeType, float>;

class BuffManager : public Quillon::Single<BuffManager> {
public:
    // Source names
    static inline const std::string MAP_BUFF = "map";
    static inline const std::string TREE_BUFF = "treeBuff";
    static inline const std::string MANAGER_BUFF = "managerBuff";
    static inline const std::string FOLLOW_MACHINE_BUFF = "followMachineBuff";
    static inline const std::string ADS_CAMPAIGN = "adsCampaign";
    static inline const std::string ADS_DOUBLE_SPEED = "adsDoubleSpeed";
    static inline const std::string FLASH_SALE_DOUBLE_SPEED = "FlashSaleDoubleSpeed";

    // Start-up
    // The map's income factor, then the tree buffs of every owned machine.
    void Init();
    void InitBuffAll();
    // The current map's InComeMultiplier as the global source "map"; nothing for a map without a row.
    void AddMapBuff();
    void InitBuffMachine();

    // Per-target buffs. Every change rebuilds the target's combined record and publishes its id.
    // With removeIfDup the source's earlier records go first; otherwise the records multiply.
    void AddTargetBuff(const std::string& targetId, const std::string& buffSrc, const BuffRecord& buffValue,
                       bool removeIfDup);
    // Empties the source's list (its entry stays).
    void RemoveTargetBuff(const std::string& targetId, const std::string& buffSrc, bool fireEvent);
    // The product of the target's factors for the attribute; 1 when none names it.
    float GetBuffTarget(const std::string& targetId, AttributeType type) const;
    // The same source on each target, in list order.
    void AddBuffTargets(const std::string& src, const std::vector<std::string>& targets, const BuffRecord& buff);
    void RemoveBuffTargets(const std::string& src, const std::vector<std::string>& targets);
    // Appends without rebuilding or publishing.
    void AddMachineBuff(const std::string& targetId, const std::string& buffSrc, const BuffRecord& buffValue);

    // Global buffs
    void AddBuffAll(const std::string& srcBuff, const BuffRecord& buff, bool removeIfDup);
    // The sum of the income factors of every global source; 1 when there is none.
    double GetAllBuffIncome() const;

    // Effect bonuses of the managers; a manager that changes level overwrites its own value.
    void AddBuff(const std::string& id, BuffEffect buff, float value);
    // (true, the sum over managers) when any manager set the effect, else (false, 0).
    std::pair<bool, float> GetBuff(BuffEffect effect) const;

    // Follow-on machines: income x 2^n for n owned followers in a row.
    void UpdateBuffMachineFollow();
    int GetFollowMachine(std::string id) const;

    // The double-money offer on every worker and every machine.
    void BuffProductionFromAds(float valueBuffIncome);
    void RemoveProductionAdsBuff();

    // The id of the target whose buffs just changed; notified at every change, the same id again included.
    Reactive<std::string> UpdateBuffOnTarget;

private:
    friend class Quillon::Single<BuffManager>;
    BuffManager() = default;

    void RebuildTarget(const std::string& targetId);
    void Publish(const std::string& targetId);
    bool HasRecords(const std::string& targetId, const std::string& buffSrc) const;

    OrderedMap<std::string, std::vector<BuffRecord>> BuffAll;
    OrderedMap<std::string, OrderedMap<std::string, std::vector<BuffRecord>>> BuffTarget;
    OrderedMap<std::string, BuffRecord> _cacheTargetAllBuff;
    OrderedMap<AttributeType, float> _cacheAllBuff;
    OrderedMap<std::string, OrderedMap<BuffEffect, float>> _currentBuff;
    OrderedMap<BuffEffect, float> _totalBuff;
};
