/*
 * Fills and clears the player save held in the static keys of UserData, and stamps a new player's
 * first launch. LoadSave lays down defaults before the stored values are read, and mends last,
 * when both are in place. Reset and Keys both walk ForEachKey, so they cover exactly the keys
 * named there.
 */
#include "game/model/UserData.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "framework/core/AppSettings.h"
#include "framework/core/ConfigProperty.h"
#include "game/model/SaveRepair.h"

#include <fmt/format.h>

namespace Quillon {

namespace {
// 32 lower-case hex digits in groups of 8, 4, 4, 4 and 12, from the game's random source so that a seeded run makes
// the same player.
std::string NewGuid() {
    uint64_t high = Random::Next();
    uint64_t low = Random::Next();
    // Version 4, variant 1.
    high = (high & ~0xF000ull) | 0x4000ull;
    // Clears the top two bits and sets them to binary 10, so the fourth group starts with 8, 9, a
    // or b.
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

template <class R>
void SetNew(ContextProperty<std::shared_ptr<R>>& key) {
    key.Set(std::make_shared<R>());
}
} // namespace

std::vector<std::string> UserData::Keys() {
    std::vector<std::string> keys;
    ForEachKey([&](auto& key) { keys.push_back(key.Key()); });
    return keys;
}

void UserData::Reset() {
    ForEachKey([](auto& key) { key.Set({}); });
}

void UserData::SetDefaultConfig() {
    Reset();
    // Reset has just left the record keys null, so each one named here gets an object of its own.
    SetNew(MachineData);
    SetNew(NPCManagerData);
    SetNew(VehicleData);
    SetNew(VineyardData);
    SetNew(NPCOfVineyardData);
    SetNew(MapData);
    SetNew(OrderData);
    SetNew(InGameData);
    SetNew(MissionData);
    SetNew(SeaportData);
    SetNew(PortOrderData);
    SetNew(BattlePassData);
    SetNew(ChestData);
    SetNew(SpecialDeliveryData);
    SetNew(TimeTravelToken);
    SetNew(DoubleMoneyData);
    SetNew(DoubleSpeedData);
    SetNew(UnlockManagerData);
    SetNew(TutorialData);
    SetNew(ExtraLogData);
    SetNew(UserProfileData);
    BGM.Set(1);
    SFX.Set(1);
}

void UserData::InitFirstTimeLaunchGame() {
    UserId.Set(NewGuid());
    UserId.Raise();
    NewUserGameVersion.Set(AppSettings::Version);
    NewUserGameVersion.Raise();
    FirstLaunchGameTimeInTick.Set(Time::NowLocalTicks());
    FirstLaunchGameTimeInTick.Raise();
}

void UserData::LoadSave() {
    SetDefaultConfig();
    // Called for its effect alone: first use reads the stored keys. Run before SetDefaultConfig,
    // its values would be overwritten by the defaults.
    ConfigProperty::Instance();
    SaveRepair::Run();
}

} // namespace Quillon
