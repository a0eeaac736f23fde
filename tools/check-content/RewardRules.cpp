// What the player collects and spends: chests, the gem gift and the portraits, the managers, the seaport and its
// port-order cards, the customer orders, the time-travel tokens and the ad placements.
#include "tools/check-content/Rules.h"

#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

using namespace Quillon;

namespace {
// The cooldown between random customer orders, which the ClientMagnet managers shorten.
constexpr double OrderCooldownSeconds = 120;
// A port order's times are counted in whole minutes on its card.
constexpr int ShortestPortOrderTime = 60;

// Searches lower-cased copies of both strings, so "Gold CHEST" matches the word "chest". The match
// is a plain substring one: a longer word that contains the searched word counts too.
bool ContainsNoCase(std::string_view text, std::string_view word) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The lambda takes unsigned char because std::tolower has undefined behaviour for a
        // negative value, which a plain char can hold for non-ASCII bytes.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return out;
    };
    return lower(text).find(lower(word)) != std::string::npos;
}

// Tests that a column holds a lower and an upper bound, and reports the row if not. Equal bounds
// pass, so 3 to 3 is a valid range. Callers that go on to read range[0] and range[1] must first
// look at the result, since false can mean there are not two numbers. Table stands first in the
// template list so that callers name it while T is deduced.
template <class Table, class T>
bool CheckRange(const Content& c, size_t i, std::string_view column, const std::vector<T>& range, bool optional) {
    // An empty optional column returns true although it has no elements, so true proves two bounds
    // only when optional is false.
    if (optional && range.empty()) return true;
    if (range.size() != 2) {
        c.Problem<Table>(i, "{} holds {} numbers, not a range of two", column, range.size());
        return false;
    }
    if (range[1] < range[0]) {
        c.Problem<Table>(i, "{} runs down, from {} to {}", column, range[0], range[1]);
        return false;
    }
    return true;
}

// Checks every chest row by itself, then the rows that must exist under a fixed id or in a fixed
// place, and last the daily gift in ConfigGemPack. The tests of one row are independent down to
// the ranges: a row with a bad card range has already had its name, picture, cards and values
// tested when the loop leaves it.
void CheckChests(const Content& c) {
    const auto& chests = c.Rows<ConfigChest>();
    for (size_t i = 0; i < chests.size(); ++i) {
        const auto& chest = chests[i];
        if (ContainsNoCase(chest.Name, "chest"))
            c.Problem<ConfigChest>(i, "Name '{}': the screens add the word \"chest\" themselves", chest.Name);
        if (!EnumName(chest.SpriteName).starts_with("Chest_"))
            c.Problem<ConfigChest>(i, "SpriteName {} is no chest picture", EnumName(chest.SpriteName));
        for (const auto& id : chest.CardIDRandomRange)
            c.Refers<ConfigNPCManager, ConfigChest>(i, "CardIDRandomRange", id);
        // Only these three types must list cards to draw. A chest of another type may leave
        // CardIDRandomRange empty, though the ids it does list are still looked up above.
        const bool cards = chest.ChestType == ChestType::Free || chest.ChestType == ChestType::Premium ||
                           chest.ChestType == ChestType::Biz;
        if (cards && chest.CardIDRandomRange.empty()) c.Problem<ConfigChest>(i, "CardIDRandomRange: no cards to draw");
        // StrictlyAscending is true for an empty list, so empty() has to be tested before front(),
        // which is undefined on an empty vector. With a rising list, a first value of 1 or more
        // means that every value is. 1, 5, 20 passes; 1, 5, 5 does not.
        if (!StrictlyAscending(chest.CardValue) || chest.CardValue.empty() || chest.CardValue.front() < 1)
            c.Problem<ConfigChest>(i, "CardValue must rise from 1 or more");
        if (chest.OrderDropChance < 0 || chest.OrderDropChance > 1)
            c.Problem<ConfigChest>(i, "OrderDropChance is no chance from 0 to 1");
        // The result is dropped because nothing below indexes StarRandomRange.
        CheckRange<ConfigChest>(c, i, "StarRandomRange", chest.StarRandomRange, true);
        bool ranges =
            CheckRange<ConfigChest>(c, i, "CardTypeAmountRandomRange", chest.CardTypeAmountRandomRange, false);
        // The call stands to the left of && so that it runs even when the first range has failed,
        // and both columns are reported in one pass.
        ranges = CheckRange<ConfigChest>(c, i, "CardAmountRandomRange", chest.CardAmountRandomRange, false) && ranges;
        // Everything below indexes both ranges, so a row without two proper bounds in each must
        // not get there.
        if (!ranges) continue;
        // The slots are compared with the upper bound, the largest draw of kinds: a range of 2 to
        // 4 kinds with 3 slots is reported, with 4 slots it passes.
        if (chest.MaxRewardSlotAmount < chest.CardTypeAmountRandomRange[1])
            c.Problem<ConfigChest>(i, "MaxRewardSlotAmount {} is fewer slots than {} card kinds",
                                   chest.MaxRewardSlotAmount, chest.CardTypeAmountRandomRange[1]);
        // The opening draws among what the game's own search finds for the recipe.
        auto found = GameUtilities::GetCombination(chest.CardAmountRandomRange[0], chest.CardAmountRandomRange[1],
                                                   chest.CardTypeAmountRandomRange[0],
                                                   chest.CardTypeAmountRandomRange[1], chest.CardValue);
        if (found.empty())
            c.Problem<ConfigChest>(i, "the card search finds no way to split {} to {} cards into {} to {} kinds",
                                   chest.CardAmountRandomRange[0], chest.CardAmountRandomRange[1],
                                   chest.CardTypeAmountRandomRange[0], chest.CardTypeAmountRandomRange[1]);
    }
    for (const char* id : {"Free", "Premium"})
        if (!c.Find<ConfigChest>(std::string_view(id))) c.SheetProblem<ConfigChest>("no row '{}'", id);
    // Takes the first row of the type in table order, so moving rows matters: a second Free chest
    // placed above 'Free' is reported even though the 'Free' row itself has not changed.
    auto free =
        std::find_if(chests.begin(), chests.end(), [](const auto& ch) { return ch.ChestType == ChestType::Free; });
    if (free == chests.end() || free->ID != "Free")
        c.SheetProblem<ConfigChest>("the first chest of type Free must be 'Free', which orders drop");
    // A missing 'Premium' row has been reported by the loop over ids, so here a null pointer just
    // skips the type test.
    if (const auto* premium = c.Find<ConfigChest>(std::string_view("Premium"));
        premium && premium->ChestType != ChestType::Premium)
        c.Problem<ConfigChest>(c.IndexOf<ConfigChest>(std::string_view("Premium")),
                               "the double-money offer names its chest after the Premium type");

    const auto* gift = c.Find<ConfigGemPack>(std::string_view("Free"));
    if (!gift)
        c.SheetProblem<ConfigGemPack>("no row 'Free', the daily gem gift");
    else if (gift->Amount < 1)
        c.Problem<ConfigGemPack>(c.IndexOf<ConfigGemPack>(std::string_view("Free")), "Amount below 1");
}

// One pass over the portraits tests each row and counts the rows of each type; the counts are
// compared with the least numbers only afterwards, when the whole table has been seen.
void CheckAvatars(const Content& c) {
    const auto& avatars = c.Rows<ConfigAvatar>();
    const auto& managers = c.Rows<ConfigNPCManager>();
    std::map<AvatarType, int> counts;
    for (size_t i = 0; i < avatars.size(); ++i) {
        const auto& avatar = avatars[i];
        // Every row is counted whatever its Available says, so the minimums below are about rows
        // in the table, not about portraits on offer.
        counts[avatar.AvatarType]++;
        if (avatar.Icon.empty()) c.Problem<ConfigAvatar>(i, "Icon: no picture");
        if (avatar.AvatarType == AvatarType::OrderBlueprint && avatar.FullBodyIcon.empty())
            c.Problem<ConfigAvatar>(i, "FullBodyIcon: a port-order customer needs its full picture");
        if (avatar.AvatarType == AvatarType::Paid && avatar.Price < 1)
            c.Problem<ConfigAvatar>(i, "a Paid avatar is free");
        // Only whether the text parses matters; the parsed colour is thrown away. An empty
        // BackgroundColor is allowed and never reaches the parser.
        glm::vec4 colour{};
        if (!avatar.BackgroundColor.empty() && !ParseColor(avatar.BackgroundColor, colour))
            c.Problem<ConfigAvatar>(i, "BackgroundColor '{}' is no colour", avatar.BackgroundColor);
        // Of the Manager and Npc portraits, only those with Available above 0 need a manager that
        // wears them. The rest may stand in the table unused by any manager.
        const bool listedFace =
            (avatar.AvatarType == AvatarType::Manager || avatar.AvatarType == AvatarType::Npc) && avatar.Available > 0;
        if (listedFace &&
            std::none_of(managers.begin(), managers.end(), [&](const auto& m) { return m.AvatarId == avatar.ID; }))
            c.Problem<ConfigAvatar>(i, "listed in the picker, and no manager's face, so it never unlocks");
    }
    // Three random orders at once, and three port orders with a fourth face for an expired express one.
    const std::pair<AvatarType, int> needs[] = {{AvatarType::Order, 3},          {AvatarType::Recurring, 1},
                                                {AvatarType::Seaport, 1},        {AvatarType::OrderSpecial, 1},
                                                {AvatarType::OrderBlueprint, 4}, {AvatarType::UserDefault, 1}};
    // Indexing the map adds a zero for a type that had no row at all, so a type that is wholly
    // absent is reported as 0 instead of being passed over.
    for (auto [type, least] : needs)
        if (counts[type] < least)
            c.SheetProblem<ConfigAvatar>("{} {} avatars; the game needs {}", counts[type], EnumName(type), least);
}
} // namespace

void CheckChestRules(const Content& c) {
    CheckChests(c);
    CheckAvatars(c);
}

namespace {
// These numbers are the ones the SupervisorType column holds. The enum is unscoped so that it
// compares directly with that int. CheckManagerRows uses Production and Legendary as the two ends
// of the valid range, so a new role has to lie between them or move that test along.
enum Role { Production = 0, Sales = 1, Storage = 2, Vehicle = 3, Legendary = 4 };

// Tells whether a manager's effect belongs to its role. Legendary takes any effect. A number
// outside the roles also returns true, because CheckManagerRows reports it on its own and one
// mistake should not give two messages.
bool FitsRole(int role, BuffEffect effect) {
    switch (role) {
    case Production:
        return effect == BuffEffect::MachineManager;
    case Storage:
        return effect == BuffEffect::StorageManager;
    case Vehicle:
        return effect == BuffEffect::VehicleManager;
    // Sales is the one role here with several effects. The caller also wants a Sales effect's name
    // to exist in AttributeType, so a new one must be known in both enums.
    case Sales:
        return effect == BuffEffect::FlashSalePlus || effect == BuffEffect::ClientMagnet ||
               effect == BuffEffect::BizMiner || effect == BuffEffect::MktExpert || effect == BuffEffect::CashMaker;
    default:
        return true;
    }
}

// Looks from the manager back to the table of the things it manages, since the link is stored
// there and not in the manager's row. Sales and Legendary have no such table and return true.
bool NamedByItsTable(const Content& c, const ConfigNPCManagerData& manager) {
    switch (manager.SupervisorType) {
    case Production:
        for (const auto& machine : c.Rows<ConfigMachine>())
            if (machine.NPCManagerId == manager.ID) return true;
        return false;
    case Storage:
        // A store lists several managers, and any position in the list counts here.
        // CheckStorageManager is stricter and looks at the first entry.
        for (const auto& store : c.Rows<ConfigStorage>())
            if (std::find(store.NpcManagerId.begin(), store.NpcManagerId.end(), manager.ID) != store.NpcManagerId.end())
                return true;
        return false;
    case Vehicle:
        for (const auto& vehicle : c.Rows<ConfigVehicle>())
            if (vehicle.ManagerId == manager.ID) return true;
        return false;
    default:
        return true;
    }
}

// Cards of a manager named by id: a manager whose cards stop dropping levels up only from these.
bool GivenByName(const Content& c, const std::string& id) {
    // Three tables can give a card by name, and one match in any of them is enough. The first two
    // keep type and id in separate columns.
    for (const auto& row : c.Rows<ConfigSpecialDelivery>())
        if (row.Reward == RewardType::ManagerCard && row.RewardSub == id) return true;
    for (const auto& row : c.Rows<ConfigMission>())
        if (row.RewardType == RewardType::ManagerCard && row.RewardID == id) return true;
    // A battle pass cell packs its reward into one text split by bars, so the kind is matched at
    // the start and the id at the end, whatever stands between. The bar in front of the id keeps a
    // mere tail from matching: with the id "Wagon", a cell ending in "|Mng_Wagon" is not a hit.
    for (const auto& row : c.Rows<ConfigBattlePassReward>())
        for (const auto* cell : {&row.FreeReward, &row.PremiumReward})
            if (cell->starts_with("ManagerCard|") && cell->ends_with("|" + id)) return true;
    return false;
}

// Searches the chests of every type, so a manager counts as drawable even if just one chest lists
// it.
bool InAChest(const Content& c, const std::string& id) {
    for (const auto& chest : c.Rows<ConfigChest>())
        if (std::find(chest.CardIDRandomRange.begin(), chest.CardIDRandomRange.end(), id) !=
            chest.CardIDRandomRange.end())
            return true;
    return false;
}

// Checks the three lists that are indexed by level. A wrong length is reported without returning,
// so the later tests may meet lists of any length and guard each index themselves.
void CheckManagerLists(const Content& c, size_t i) {
    const auto& manager = c.Rows<ConfigNPCManager>()[i];
    // Level 0 has an entry too, so a MaxLevel of 3 needs 4 entries. The clamp comes before the
    // cast because a negative MaxLevel would turn into a huge size_t; with it, -5 asks for 1
    // entry, and the bad MaxLevel is reported by CheckManagerRows.
    const size_t levels = static_cast<size_t>(std::max(manager.MaxLevel, 0)) + 1;
    if (manager.UpgradeCost.size() != levels || manager.UpgradeValue.size() != levels ||
        manager.CardCost.size() != levels)
        c.Problem<ConfigNPCManager>(i, "UpgradeCost, UpgradeValue and CardCost need {} entries each, levels 0 to {}",
                                    levels, manager.MaxLevel);
    // Unlocking reads the price of level 0 and the cards of level 1.
    if (manager.UpgradeCost.empty() || manager.UpgradeCost[0] != 0)
        c.Problem<ConfigNPCManager>(i, "UpgradeCost starts at 0, or the card cannot be unlocked");
    // The size test must come first, as entry 1 does not exist in a shorter list.
    if (manager.CardCost.size() < 2 || manager.CardCost[1] != 1)
        c.Problem<ConfigNPCManager>(i, "CardCost of level 1 is 1, or the card cannot be unlocked");
    // Sales and Legendary values are left out of the test for factors, so they may be 0.
    const bool multiplies =
        manager.SupervisorType == Production || manager.SupervisorType == Storage || manager.SupervisorType == Vehicle;
    // Written as !(v > 0) so that a NaN is caught along with zero and negative values; v <= 0
    // would let it through.
    if (multiplies &&
        std::any_of(manager.UpgradeValue.begin(), manager.UpgradeValue.end(), [](float v) { return !(v > 0); }))
        c.Problem<ConfigNPCManager>(i, "UpgradeValue multiplies, so a value of 0 stops what it manages");
    // Chosen by the effect's name and not by the role, so it also covers a Legendary manager with
    // this effect.
    if (manager.BuffValueType == "BizMiner" &&
        std::any_of(manager.UpgradeValue.begin(), manager.UpgradeValue.end(), [](float v) { return v < 1; }))
        c.Problem<ConfigNPCManager>(i, "UpgradeValue: a BizMiner value multiplies stars, so it is 1 or more");
}

// Runs the tests that a manager's row can be given by itself or against the tables that name it,
// and adds up the order speed-up over all rows, which can only be judged after the loop.
void CheckManagerRows(const Content& c) {
    const auto& managers = c.Rows<ConfigNPCManager>();
    // Sums the top-level value of every ClientMagnet manager, which is the case of a player who
    // owns them all at their last level.
    double magnet = 0;
    for (size_t i = 0; i < managers.size(); ++i) {
        const auto& manager = managers[i];
        c.Refers<ConfigAvatar, ConfigNPCManager>(i, "AvatarId", manager.AvatarId);
        if (manager.MaxLevel < 1) c.Problem<ConfigNPCManager>(i, "MaxLevel below 1");
        if (manager.SupervisorType < Production || manager.SupervisorType > Legendary)
            c.Problem<ConfigNPCManager>(i, "SupervisorType {}: cards have backs for roles 0 to 4",
                                        manager.SupervisorType);
        CheckManagerLists(c, i);
        // The result is empty when the text names no effect, so it is tested before it is
        // dereferenced in the condition below.
        auto effect = EnumFromName<BuffEffect>(manager.BuffValueType);
        if (!effect || !FitsRole(manager.SupervisorType, *effect) ||
            (manager.SupervisorType == Sales && !EnumFromName<AttributeType>(manager.BuffValueType)))
            c.Problem<ConfigNPCManager>(i, "BuffValueType '{}' is no effect of a role {} manager",
                                        manager.BuffValueType, manager.SupervisorType);
        // Formats with a control character as the value and looks for it in the result. That
        // character would not occur in a written format, so finding it shows that the placeholder
        // is there: "+{0}%" passes, "+10%" does not. The doubled braces in the message print as
        // single ones.
        if (TextFormat::Format(manager.ValueFormat, "\x01").find('\x01') == std::string::npos)
            c.Problem<ConfigNPCManager>(i, "ValueFormat '{}' does not show the value, {{0}}", manager.ValueFormat);
        // NamedByItsTable can be false only for Production, Storage and Vehicle, so the last
        // branch of the wording needs no test of its own. A role that gains a table there needs a
        // word here as well.
        if (!NamedByItsTable(c, manager))
            c.Problem<ConfigNPCManager>(i, "no {} names this manager",
                                        manager.SupervisorType == Production ? "machine"
                                        : manager.SupervisorType == Storage  ? "store"
                                                                             : "vehicle");
        // Guards back(), which is undefined on an empty list; the wrong length has been reported
        // by CheckManagerLists.
        if (manager.BuffValueType == "ClientMagnet" && !manager.UpgradeValue.empty())
            magnet += manager.UpgradeValue.back();

        // Each way of unlocking brings its own condition on other tables; a type without a case
        // here has none.
        switch (manager.ManagerUnlockType) {
        case ManagerUnlockType::None:
            if (InAChest(c, manager.ID)) c.Problem<ConfigNPCManager>(i, "a chest draws it, and it is never available");
            break;
        // This is not the same as the NamedByItsTable test, which passes Sales and Legendary
        // managers unseen. One of those that unlocks with a machine is caught only here.
        case ManagerUnlockType::MachineUnlock: {
            auto named = std::find_if(c.Rows<ConfigMachine>().begin(), c.Rows<ConfigMachine>().end(),
                                      [&](const auto& m) { return m.NPCManagerId == manager.ID; });
            if (named == c.Rows<ConfigMachine>().end())
                c.Problem<ConfigNPCManager>(i, "MachineUnlock, and no machine names it");
            break;
        }
        // The count of maps serves as the highest Index, so with 5 maps the values 1 to 5 pass and
        // 0 or 6 is reported.
        case ManagerUnlockType::MapUnlock:
            if (manager.UnlockAtMap < 1 || manager.UnlockAtMap > MapCount(c))
                c.Problem<ConfigNPCManager>(i, "UnlockAtMap {} is no map's Index", manager.UnlockAtMap);
            if (!GivenByName(c, manager.ID))
                c.Problem<ConfigNPCManager>(i, "a MapUnlock card stops dropping once unlocked, and no reward names it");
            break;
        default:
            break;
        }
    }
    // Equality is reported too, since it leaves no wait at all: two managers that end at 50 and 70
    // take off the full 120 seconds, while 50 and 60 leave 10.
    if (magnet >= OrderCooldownSeconds)
        c.SheetProblem<ConfigNPCManager>("the ClientMagnet managers take {}s off the {}s order cooldown", magnet,
                                         OrderCooldownSeconds);
}

// Checks the managers that are found by a fixed id or by their place in the table, then joins
// ConfigNPCStorageManager with the managers and the stores. The join goes both ways: each row must
// name a manager, and each manager of the Storage role must have a row.
void CheckStorageManager(const Content& c) {
    const auto& managers = c.Rows<ConfigNPCManager>();
    for (const char* id : {"Mng_Storage", "Mng_Wagon", "Mng_SortNClean_1", "Mng_Crusher_1", "Mng_WheelBarrow5"})
        if (!c.Find<ConfigNPCManager>(std::string_view(id))) c.SheetProblem<ConfigNPCManager>("no row '{}'", id);
    // The search goes by MachineType and table order, not by SupervisorType, so a row of that type
    // inserted above 'Mng_Storage' is reported.
    auto first = std::find_if(managers.begin(), managers.end(),
                              [](const auto& m) { return m.MachineType == MachineType::Storage; });
    if (first == managers.end() || first->ID != "Mng_Storage")
        c.SheetProblem<ConfigNPCManager>("the first Storage row must be 'Mng_Storage', which drives the recurring "
                                         "orders");
    // A missing row is reported by the loop over ids, so it is passed over in silence here.
    if (const auto* keeper = c.Find<ConfigNPCManager>(std::string_view("Mng_Storage"))) {
        const size_t at = c.IndexOf<ConfigNPCManager>(std::string_view("Mng_Storage"));
        // The flash sale opens at level 3.
        if (keeper->MaxLevel < 3) c.Problem<ConfigNPCManager>(at, "MaxLevel below 3, where the flash sale opens");
        if (keeper->ManagerUnlockType == ManagerUnlockType::MapUnlock)
            c.Problem<ConfigNPCManager>(at, "the flash sale waits on a MapUnlock manager, whose cards stop dropping");
        const auto& stores = c.Rows<ConfigStorage>();
        // One store with this manager in front is enough. The empty() test protects the read of
        // entry 0.
        if (std::none_of(stores.begin(), stores.end(),
                         [](const auto& s) { return !s.NpcManagerId.empty() && s.NpcManagerId[0] == "Mng_Storage"; }))
            c.Problem<ConfigNPCManager>(at, "no store has it first in its NpcManagerId");
    }
    if (!managers.empty()) {
        // The tutorial's manager steps, after the first order, need this card unlockable.
        const auto& row = managers[0];
        // Stays false for an unlock type other than the two below, so the first manager has to be
        // unlocked by a map or by a machine.
        bool ready = false;
        if (row.ManagerUnlockType == ManagerUnlockType::MapUnlock) ready = row.UnlockAtMap <= 1;
        // A machine only counts if the player starts with it: ConfigOriginalPossession must give
        // that machine on map 1. A first manager whose machine has to be bought is reported.
        if (row.ManagerUnlockType == ManagerUnlockType::MachineUnlock)
            for (const auto& machine : c.Rows<ConfigMachine>())
                if (machine.NPCManagerId == row.ID) {
                    for (const auto& given : c.Rows<ConfigOriginalPossession>())
                        ready = ready || (given.ObjectInProductionType == ObjectInProductionType::Machine &&
                                          given.ObjectID == machine.ID && given.FromMapIndex == 1);
                    // Ends the search at the first machine that names the manager; a later machine
                    // with the same manager is not considered, even if it is among the starting
                    // possessions.
                    break;
                }
        if (!ready) c.Problem<ConfigNPCManager>(0, "the first manager must be available by the first order");
    }

    const auto& rows = c.Rows<ConfigNPCStorageManager>();
    // Serves two tests: it finds a repeated id during the loop, and after it shows which storage
    // managers had no row.
    std::set<std::string> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // insert returns false in second when the id was already there. The id goes in before the
        // lookup below, so unknown ids are in the set as well; that does no harm, as the last loop
        // only asks for ids of existing managers.
        if (!seen.insert(row.NpcManagerId).second)
            c.Problem<ConfigNPCStorageManager>(i, "a second row for '{}'; the first is read", row.NpcManagerId);
        // The next line dereferences the result of Find without a null test, so a row with an
        // unknown manager has to be left here.
        if (!c.Refers<ConfigNPCManager, ConfigNPCStorageManager>(i, "NpcManagerId", row.NpcManagerId)) continue;
        const auto& manager = *c.Find<ConfigNPCManager>(row.NpcManagerId);
        // The same count as in CheckManagerLists: one entry for each level from 0, with a negative
        // MaxLevel clamped so that it cannot wrap.
        const size_t levels = static_cast<size_t>(std::max(manager.MaxLevel, 0)) + 1;
        if (row.StorageCapacity.size() != levels || row.MaxQuantity.size() != levels || row.Frequency.size() != levels)
            c.Problem<ConfigNPCStorageManager>(i, "StorageCapacity, MaxQuantity and Frequency need {} entries each",
                                               levels);
        if (std::any_of(row.MaxQuantity.begin(), row.MaxQuantity.end(), [](int q) { return q < 2; }))
            c.Problem<ConfigNPCStorageManager>(i, "MaxQuantity below 2 makes recurring orders of nothing");
        // Compares every level's capacity, level 0 included, with what the store holds by default,
        // but only for stores that list this manager first. With a default of 100, capacities 100,
        // 150 pass and 90, 150 are reported.
        for (const auto& store : c.Rows<ConfigStorage>())
            if (!store.NpcManagerId.empty() && store.NpcManagerId[0] == row.NpcManagerId &&
                std::any_of(row.StorageCapacity.begin(), row.StorageCapacity.end(),
                            [&](int capacity) { return capacity < store.DefaultCapacity; }))
                c.Problem<ConfigNPCStorageManager>(i, "StorageCapacity below the {} that '{}' holds without it",
                                                   store.DefaultCapacity, store.ID);
    }
    // Must follow the loop over the rows, which fills the set.
    for (const auto& manager : managers)
        if (manager.SupervisorType == Storage && !seen.contains(manager.ID))
            c.SheetProblem<ConfigNPCStorageManager>("no row for the storage manager '{}'", manager.ID);
}
} // namespace

void CheckManagerRules(const Content& c) {
    CheckManagerRows(c);
    CheckStorageManager(c);
}

namespace {
// Checks the building phases against the maps and machines, then the two tables that are read as a
// single row. A wrong number of rows is reported without stopping, so an empty table still has to
// be guarded before row 0 is read.
void CheckPhases(const Content& c) {
    const auto& phases = c.Rows<ConfigSeaportUnlock>();
    // The tutorial tells the seaport's story in two phases.
    if (phases.size() != 2) c.SheetProblem<ConfigSeaportUnlock>("{} phases; the tutorial knows two", phases.size());
    for (size_t i = 0; i < phases.size(); ++i) {
        const auto& phase = phases[i];
        // The ID is tied to the position: row 0 has ID 1 and row 1 has ID 2, so the two rows
        // cannot be swapped without renumbering.
        if (phase.ID != static_cast<int>(i) + 1)
            c.Problem<ConfigSeaportUnlock>(i, "ID {}: phases count 1, 2 in table order", phase.ID);
        if (phase.UnlockAtMap < 2 || phase.UnlockAtMap > MapCount(c))
            c.Problem<ConfigSeaportUnlock>(i, "UnlockAtMap {}: the seaport opens on a map from the second on",
                                           phase.UnlockAtMap);
        if (phase.BuildTime < 1 || phase.BuildRequirement < 1)
            c.Problem<ConfigSeaportUnlock>(i, "BuildTime and BuildRequirement must be above 0");
        // An empty cell means that the phase depends on no machine. The order of the conditions
        // matters: Refers has to hold before the result of Find is dereferenced. A machine that
        // opens on the phase's own map passes.
        if (!phase.DependencyMachineID.empty() &&
            c.Refers<ConfigMachine, ConfigSeaportUnlock>(i, "DependencyMachineID", phase.DependencyMachineID) &&
            c.Find<ConfigMachine>(phase.DependencyMachineID)->UnlockAtMap > phase.UnlockAtMap)
            c.Problem<ConfigSeaportUnlock>(i, "'{}' comes after the phase's map", phase.DependencyMachineID);
        // The build orders ask for raw juice, which reaches the warehouse only from presses without a vat.
        int presses = 0, vats = 0;
        // Counts the machine rows open by the phase's map, earlier maps included. A comparison
        // adds 1 or 0 to the count.
        for (const auto& machine : c.Rows<ConfigMachine>()) {
            if (machine.UnlockAtMap > phase.UnlockAtMap) continue;
            presses += machine.MachineType == MachineType::Crusher;
            vats += machine.MachineType == MachineType::Blender;
        }
        // An equal count is reported too, because then no press is left without a vat: 3 presses
        // against 2 vats pass, 2 against 2 do not.
        if (presses <= vats)
            c.Problem<ConfigSeaportUnlock>(i, "on its map every press can have a vat, and then no raw juice comes");
    }
    const auto& storage = c.Rows<ConfigSeaportPortStorage>();
    if (storage.size() != 1) c.SheetProblem<ConfigSeaportPortStorage>("{} rows; the game reads one", storage.size());
    const auto& flash = c.Rows<ConfigSeaportFlash>();
    if (flash.size() != 1) c.SheetProblem<ConfigSeaportFlash>("{} rows; the game reads one", flash.size());
    if (!flash.empty()) {
        if (flash[0].PendingTime < ShortestPortOrderTime)
            c.Problem<ConfigSeaportFlash>(0, "PendingTime below {} s", ShortestPortOrderTime);
        if (flash[0].Chance < 0 || flash[0].Chance > 1) c.Problem<ConfigSeaportFlash>(0, "Chance is no chance 0 to 1");
        if (!(flash[0].Multiplier > 0)) c.Problem<ConfigSeaportFlash>(0, "Multiplier is not above 0");
    }
}

// Checks the port-order cards with their stages and levels, which point to a card by PortOrderID.
// Both directions are covered: each card needs rows in the two other tables, and each of those
// rows must name a card.
void CheckCards(const Content& c) {
    const auto& cards = c.Rows<ConfigPortOrder>();
    const auto& stages = c.Rows<ConfigPortOrderStage>();
    const auto& levels = c.Rows<ConfigPortOrderUpgrade>();
    // The map of the latest phase, when the seaport is finished. With phases on maps 2 and 4 it is
    // 4, and a first card that opens on map 5 is reported. Without phases it stays 0, and no valid
    // map is early enough.
    int seaportMap = 0;
    for (const auto& phase : c.Rows<ConfigSeaportUnlock>())
        seaportMap = std::max(seaportMap, phase.UnlockAtMap);
    if (cards.empty()) c.SheetProblem<ConfigPortOrder>("no card; the finished seaport grants the first");
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        // The first card is granted when the seaport is finished, and must be collectable then.
        if (i == 0 && (card.NeedPartToCollect || card.DependencyMissionID != 0 || card.UnlockAtMap > seaportMap))
            c.Problem<ConfigPortOrder>(i, "the first card comes with the seaport: no parts, no mission, no later map");
        if (card.UnlockAtMap < 1 || card.UnlockAtMap > MapCount(c))
            c.Problem<ConfigPortOrder>(i, "UnlockAtMap {} is no map's Index", card.UnlockAtMap);
        if (card.LoadTime < ShortestPortOrderTime || card.ExpressOrderTimeLimit < ShortestPortOrderTime)
            c.Problem<ConfigPortOrder>(i, "LoadTime and ExpressOrderTimeLimit must be {} s or more",
                                       ShortestPortOrderTime);
        // 0 stands for no mission. Otherwise both a missing mission and one of another type are
        // reported, with the null test first.
        if (card.DependencyMissionID != 0) {
            const auto* mission = c.Find<ConfigMission>(card.DependencyMissionID);
            if (!mission || mission->Type != MissionType::CompleteWorkshopOrderSpecial)
                c.Problem<ConfigPortOrder>(i, "DependencyMissionID {} is no CompleteWorkshopOrderSpecial mission",
                                           card.DependencyMissionID);
        }
        // Nothing below reads these two ranges, so the results are not kept.
        CheckRange<ConfigPortOrder>(c, i, "RewardCoin", card.RewardCoin, false);
        CheckRange<ConfigPortOrder>(c, i, "RewardGem", card.RewardGem, false);
        if (card.RewardGemChance < 0 || card.RewardGemChance > 1)
            c.Problem<ConfigPortOrder>(i, "RewardGemChance is no chance 0 to 1");
        // A card that does not need its parts may have any ContractPiece.
        if (card.NeedPartToCollect && card.ContractPiece < 1)
            c.Problem<ConfigPortOrder>(i, "it needs its parts, and has none (ContractPiece)");
        if (std::none_of(stages.begin(), stages.end(), [&](const auto& s) { return s.PortOrderID == card.ID; }))
            c.Problem<ConfigPortOrder>(i, "no ConfigPortOrderStage rows");
        if (std::none_of(levels.begin(), levels.end(), [&](const auto& l) { return l.PortOrderID == card.ID; }))
            c.Problem<ConfigPortOrder>(i, "no ConfigPortOrderUpgrade rows");
    }
    // Null when the table is empty, which CheckPhases reports as a wrong number of rows; the
    // comparison with the stock is then skipped. With several rows the first one is used.
    const auto* stock = c.Rows<ConfigSeaportPortStorage>().empty() ? nullptr : &c.Rows<ConfigSeaportPortStorage>()[0];
    for (size_t i = 0; i < stages.size(); ++i) {
        const auto& stage = stages[i];
        c.Refers<ConfigPortOrder, ConfigPortOrderStage>(i, "PortOrderID", stage.PortOrderID);
        if (stage.RequireProduct < 0 || stage.RequireFood < 0 || stage.RequireWater < 0)
            c.Problem<ConfigPortOrderStage>(i, "a need below 0");
        // The build time is shared out by products and food.
        if (stage.RequireProduct + stage.RequireFood < 1)
            c.Problem<ConfigPortOrderStage>(i, "the stage needs no product and no food");
        // Each need is compared with its own stock, and a need equal to the stock passes.
        if (stock && (stage.RequireProduct > stock->Product || stage.RequireFood > stock->Food ||
                      stage.RequireWater > stock->Water))
            c.Problem<ConfigPortOrderStage>(i, "needs more than the harbor's stock holds");
    }
    // Remembers the last level seen for each card, so rows of different cards may be mixed: A 1, B
    // 1, A 2 passes. Only the order within a card counts, and its first row may hold any Level.
    std::map<std::string, int> lastLevel;
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        if (level.ID < 1) c.Problem<ConfigPortOrderUpgrade>(i, "ID {}: 0 means no level, so IDs start at 1", level.ID);
        c.Refers<ConfigPortOrder, ConfigPortOrderUpgrade>(i, "PortOrderID", level.PortOrderID);
        if (auto last = lastLevel.find(level.PortOrderID); last != lastLevel.end() && level.Level != last->second + 1)
            c.Problem<ConfigPortOrderUpgrade>(i, "Level {} after {}: a card's levels rise by 1", level.Level,
                                              last->second);
        // Stored even after a reported gap, so one gap gives one message: levels 1, 3, 4 are
        // reported at 3 and not again at 4.
        lastLevel[level.PortOrderID] = level.Level;
        if (level.CoinMultiplier < 1 || level.GoldMultiplier < 1)
            c.Problem<ConfigPortOrderUpgrade>(i, "CoinMultiplier and GoldMultiplier are bonuses, 1 or more");
        if (level.GemMultiplier != 1)
            c.Problem<ConfigPortOrderUpgrade>(i, "GemMultiplier is shown and never paid, so it stays 1");
    }
}
} // namespace

void CheckSeaportRules(const Content& c) {
    CheckPhases(c);
    CheckCards(c);
}

// Checks the bands of customer orders, each against the one above it, and then the tokens and the
// ad placements, which have no tie to the orders.
void CheckOrderRules(const Content& c) {
    const auto& orders = c.Rows<ConfigOrder>();
    // none_of is true for an empty table, so this also reports a ConfigOrder without rows.
    if (std::none_of(orders.begin(), orders.end(), [](const auto& o) { return o.OrderSize != OrderSizeType::Small; }))
        c.SheetProblem<ConfigOrder>("no band above Small, so no order can bring a chest");
    for (size_t i = 0; i < orders.size(); ++i) {
        const auto& order = orders[i];
        // As with the chests, each call stands to the left of && so that all seven ranges are
        // tested and reported, whatever failed before.
        bool ranges = CheckRange<ConfigOrder>(c, i, "RequireRange", order.RequireRange, false);
        ranges = CheckRange<ConfigOrder>(c, i, "RewardCoinCoefficientRange", order.RewardCoinCoefficientRange, false) &&
                 ranges;
        ranges = CheckRange<ConfigOrder>(c, i, "RequireFoodRange", order.RequireFoodRange, false) && ranges;
        ranges = CheckRange<ConfigOrder>(c, i, "RequireWaterRange", order.RequireWaterRange, false) && ranges;
        ranges = CheckRange<ConfigOrder>(c, i, "SmallAndEqualLowProductivityThreshold",
                                         order.SmallAndEqualLowProductivityThreshold, false) &&
                 ranges;
        ranges = CheckRange<ConfigOrder>(c, i, "LargeLowProductivityThreshold", order.LargeLowProductivityThreshold,
                                         false) &&
                 ranges;
        ranges =
            CheckRange<ConfigOrder>(c, i, "ProductivityThresholdIsZero", order.ProductivityThresholdIsZero, false) &&
            ranges;
        // A row with a bad range is also left out of the comparison with the band before it, which
        // reads the second number of three ranges.
        if (!ranges) continue;
        // The food amount is drawn below the upper bound.
        if (order.RequireFoodRange[1] <= order.RequireFoodRange[0])
            c.Problem<ConfigOrder>(i,
                                   "RequireFoodRange: the upper bound is not reached, so it must be above the lower");
        // Testing the lower bound is enough, because CheckRange has shown that the upper one is
        // not below it.
        if (!(order.RewardCoinCoefficientRange[0] > 0))
            c.Problem<ConfigOrder>(i, "RewardCoinCoefficientRange is not above 0");
        if (i == 0) continue;
        const auto& before = orders[i - 1];
        // The row before may have been skipped for a bad range after being reported, so its sizes
        // are tested again before its entries are read. Only the upper bounds are compared, and
        // equal ones pass: caps of 10, 20, 20 are accepted, while 10, 20, 15 is reported at the
        // third row.
        if (before.SmallAndEqualLowProductivityThreshold.size() == 2 &&
            before.LargeLowProductivityThreshold.size() == 2 && before.ProductivityThresholdIsZero.size() == 2 &&
            (order.SmallAndEqualLowProductivityThreshold[1] < before.SmallAndEqualLowProductivityThreshold[1] ||
             order.LargeLowProductivityThreshold[1] < before.LargeLowProductivityThreshold[1] ||
             order.ProductivityThresholdIsZero[1] < before.ProductivityThresholdIsZero[1]))
            c.Problem<ConfigOrder>(i, "its caps are below the band before it; bands rise by cap");
    }

    const auto& tokens = c.Rows<ConfigTimeTravelToken>();
    if (tokens.empty()) c.SheetProblem<ConfigTimeTravelToken>("no token");
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].Price < 1 || tokens[i].TimeTravelInMinutes < 1)
            c.Problem<ConfigTimeTravelToken>(i, "Price and TimeTravelInMinutes must be above 0");

    const auto& ads = c.Rows<ConfigRewardedAds>();
    for (size_t i = 0; i < ads.size(); ++i) {
        if (ads[i].ID == RewardedAdsPlacement::None) c.Problem<ConfigRewardedAds>(i, "None is never asked for");
        if (ads[i].PlacementName.empty()) c.Problem<ConfigRewardedAds>(i, "PlacementName is empty");
    }
    // Walks the placements by number, so that one without a row is noticed. 14 and 15 are left out
    // and may lack a row. A placement numbered above 16 is not covered until the bound is raised.
    for (int placement = 1; placement <= 16; ++placement) {
        if (placement == 14 || placement == 15) continue;
        auto id = static_cast<RewardedAdsPlacement>(placement);
        if (!c.Find<ConfigRewardedAds>(id)) c.SheetProblem<ConfigRewardedAds>("no row for {}", EnumName(id));
    }
}
