#pragma once
// The developer's cheats. Each one drives the ordinary game services, as the screens do, without their callbacks:
// currencies granted, managers, machines, vehicles, workers and trees unlocked or upgraded, the next map loaded.
// Nothing in a player's game reaches them; the cheat panel, which only a developer build opens, calls them.
//
//     CheatManager::UpgradeAllMachine();
#include <cstdint>
#include <string>

class CheatManager {
public:
    // The master switch of the cheat overrides of order generation and the map's product list. Always off, so
    // both always read the real machines.
    static constexpr bool CanUse = false;
    // Whether this build lets a developer open the panel. A setting, off in every build that reaches players.
    static bool PanelAllowed();

    // Half the largest double: the coins one press grants.
    static constexpr double HugeCoins = 8.988465674311579e307;
    // 2^62 - 1: the gems, stars and gold a preset grants.
    static constexpr int64_t HugeCurrency = 4611686018427387903;

    // Managers
    static void AddAllManagerPart(int numPart);
    static void AddManagerPart(const std::string& id, int value);
    static void UnlockAllManager();
    static void UnlockManager(const std::string& id);
    static void UpgradeAllManager();
    static void UpgradeManager(const std::string& id);

    // Machines and vehicles
    static void UpgradeAllMachine();
    static void UpgradeMachine(const std::string& id);
    static void EvolveAllMachine();
    static void UpgradeAllVehicle();
    static void UpgradeVehicle(const std::string& id);

    // Vineyard workers. Hiring is the service's own: the map puts the new worker in the valley.
    static void HireHarvester();
    static void UpgradeHarvester();
    static void HirePlanter();
    static void UpgradePlanter();

    // Trees
    static void AddTreePart(const std::string& treeId, int numpart);
    static void UnlocKTree(const std::string& treeId);
    static void UpgradeTree(const std::string& treeId);
    static void EquipTree(const std::string& id, const std::string& treeId);
    // Parts and the stars of both steps granted, the tree unlocked, upgraded once and given to the vineyard.
    static void AddAndEquipTree(const std::string& id, const std::string& treeId);

    // Currencies, held at their limits when pressed again and again.
    static void AddIncome();
    static void AddIncome(double amount);
    static void AddCurrencies(int64_t amount);

    static void NextMap();
};
