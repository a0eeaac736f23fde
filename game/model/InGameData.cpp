/*
 * Empties all five maps before raising, so whoever hears it finds no products left.
 */
#include "game/model/InGameData.h"

#include "game/model/UserData.h"

namespace Quillon {

void InGameData::Clear() {
    Storages.clear();
    Vineyards.clear();
    Vehicles.clear();
    Machines.clear();
    RawGrapeWapons.clear();
    UserData::InGameData.Raise();
}

} // namespace Quillon
