#pragma once
// Mends a damaged or outdated save right after it is read, so that one bad entry cannot stop every launch: an id
// with no row, a level or index out of range, a list of the wrong length or a missing entry. Only the bad entry is
// skipped or clamped, each mend is logged, the rest is kept, and a mended key is raised so that the store holds the
// mended form. One check per record; a record's check reads only the tables it needs.
#include <string_view>

namespace Quillon {

class SaveRepair {
public:
    // Every check below, in order.
    static void Run();

    // Balances, counters and times below zero, volumes outside 0 to 1 and numbers that are not numbers.
    static void MendPlainKeys();
    // An unknown or empty MapId becomes the highest map reached that exists; with none reached it stays empty.
    static void MendMapId();
    // A lost MapData beside a known MapId is rebuilt: the map start would otherwise take the map for one being moved
    // to, and empty its records.
    static void MendMapData();
    static void MendMachineData();
    static void MendNPCManagerData();
    static void MendNPCOfVineyardData();
    static void MendVehicleData();
    static void MendVineyardData();
    static void MendChestData();
    static void MendTutorialData();
    static void MendDoubleMoneyData();
    static void MendSpecialDeliveryData();
    static void MendTimeTravelToken();
    static void MendOrderData();
    static void MendSeaportData();
    static void MendPortOrderData();
    // What every map starts with is never sold: one missing from the current map's records is granted again.
    static void MendStartPossessions();
    // A key whose saved text did not read is saved again as it now is.
    static void MendUnreadKeys();

    // "Save mended: <key>: <what>", for the checks of every record.
    static void Report(std::string_view key, std::string_view what);
};

} // namespace Quillon
