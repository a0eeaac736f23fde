#pragma once
// The whole player save: one context property per key, keyed by its own name, which is also its key in the device
// store. Change a record in place and Raise its key; set a plain value and Raise it, so that it is written even when
// it did not change.
//
//     UserData::MachineData.Value()->Owner.push_back(id);
//     UserData::MachineData.Raise();
//     UserData::Gem.Set(UserData::Gem.Value() + 5);
//     UserData::Gem.Raise();
#include "framework/core/ABTestingInfo.h"
#include "framework/core/ContextProperty.h"
#include "game/model/BattlePassData.h"
#include "game/model/ChestData.h"
#include "game/model/DoubleMoneyData.h"
#include "game/model/DoubleSpeedData.h"
#include "game/model/ExtraLogData.h"
#include "game/model/InGameData.h"
#include "game/model/MachineData.h"
#include "game/model/MapData.h"
#include "game/model/MissionData.h"
#include "game/model/NPCManagerData.h"
#include "game/model/NPCOfVineyardData.h"
#include "game/model/OrderData.h"
#include "game/model/PortOrderData.h"
#include "game/model/SeaportData.h"
#include "game/model/SpecialDeliveryData.h"
#include "game/model/TutorialData.h"
#include "game/model/UnlockManagerData.h"
#include "game/model/UserProfileData.h"
#include "game/model/VehicleData.h"
#include "game/model/VineyardData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {

// Token id -> tokens held.
using TimeTravelTokens = OrderedMap<std::string, int32_t>;

struct UserData {
    template <class T>
    using Key = ContextProperty<T>;
    template <class R>
    using Record = ContextProperty<std::shared_ptr<R>>;

    // The keys, in the order of the save. Times are local ticks.
    static inline Key<int32_t> DataVersion{"DataVersion"};
    static inline Key<std::string> UserName{"UserName"};
    static inline Key<std::string> UserId{"UserId"};
    static inline Key<std::string> GoogleId{"GoogleId"};
    static inline Key<std::string> GameCenterId{"GameCenterId"};
    static inline Key<std::string> CountryCode{"CountryCode"};
    // Shared with the localisation; the game never sets it.
    static inline Key<std::string> Language{"Language"};
    static inline Key<std::string> NewUserGameVersion{"NewUserGameVersion"};
    static inline Key<int64_t> FirstLaunchGameTimeInTick{"FirstLaunchGameTimeInTick"};
    static inline Key<float> MusicVolume{"MusicVolume"};
    static inline Key<float> SoundVolume{"SoundVolume"};
    // Read by every table's loading rule; no record is made for it.
    static inline Record<ABTestAssignment> ABTestingInfo{"ABTestingInfo"};
    static inline Record<::Quillon::MachineData> MachineData{"MachineData"};
    static inline Record<::Quillon::NPCManagerData> NPCManagerData{"NPCManagerData"};
    static inline Record<::Quillon::VehicleData> VehicleData{"VehicleData"};
    static inline Record<::Quillon::VineyardData> VineyardData{"VineyardData"};
    static inline Record<::Quillon::NPCOfVineyardData> NPCOfVineyardData{"NPCOfVineyardData"};
    // The current map's ConfigMap id; null until the map manager first starts.
    static inline Key<std::string> MapId{"MapId"};
    static inline Record<::Quillon::MapData> MapData{"MapData"};
    static inline Record<::Quillon::OrderData> OrderData{"OrderData"};
    static inline Record<::Quillon::InGameData> InGameData{"InGameData"};
    static inline Key<int64_t> Star{"Star"};
    static inline Key<int64_t> Gem{"Gem"};
    static inline Key<int64_t> Gold{"Gold"};
    static inline Record<::Quillon::MissionData> MissionData{"MissionData"};
    static inline Key<int64_t> LastOnlineTime{"LastOnlineTime"};
    // Minutes; CoinManager sets 120 when it finds 0.
    static inline Key<int32_t> OfflineLimit{"OfflineLimit"};
    static inline Record<::Quillon::PortOrderData> PortOrderData{"PortOrderData"};
    static inline Record<::Quillon::SeaportData> SeaportData{"SeaportData"};
    static inline Record<::Quillon::BattlePassData> BattlePassData{"BattlePassData"};
    static inline Record<::Quillon::ChestData> ChestData{"ChestData"};
    static inline Record<::Quillon::SpecialDeliveryData> SpecialDeliveryData{"SpecialDeliveryData"};
    static inline Record<TimeTravelTokens> TimeTravelToken{"TimeTravelToken"};
    // The local midnight after the shop's free gem pack was last taken.
    static inline Key<int64_t> GemPackFreeTime{"GemPackFreeTime"};
    static inline Record<::Quillon::DoubleMoneyData> DoubleMoneyData{"DoubleMoneyData"};
    static inline Record<::Quillon::DoubleSpeedData> DoubleSpeedData{"DoubleSpeedData"};
    static inline Record<::Quillon::UnlockManagerData> UnlockManagerData{"UnlockManagerData"};
    static inline Key<int64_t> VipInvestorTickCooldown{"VipInvestorTickCooldown"};
    static inline Record<::Quillon::TutorialData> TutorialData{"TutorialData"};
    static inline Key<int64_t> FlashSaleTriggerTick{"FlashSaleTriggerTick"};
    static inline Record<::Quillon::ExtraLogData> ExtraLogData{"ExtraLogData"};
    // 1 on, 0 off.
    static inline Key<int32_t> BGM{"BGM"};
    static inline Key<int32_t> SFX{"SFX"};
    static inline Record<::Quillon::UserProfileData> UserProfileData{"UserProfileData"};
    // The app version of the first start that found it empty; never changed afterwards.
    static inline Key<std::string> InstallVersion{"InstallVersion"};
    static inline Key<std::string> CurrentVersion{"CurrentVersion"};
    static inline Key<float> AdsTotalRev{"AdsTotalRev"};
    static inline Key<int32_t> AdsImpressionCounter{"AdsImpressionCounter"};
    static inline Key<int32_t> GameSessionCounter{"GameSessionCounter"};
    static inline Key<int64_t> NextTimeSendLogDailyInTick{"NextTimeSendLogDailyInTick"};

    // Calls f(key) for every key above, in order. A new key is added here, or the save never reads it: the device
    // load reads only keys that already exist.
    template <class F>
    static void ForEachKey(F&& f) {
        f(DataVersion), f(UserName), f(UserId), f(GoogleId), f(GameCenterId), f(CountryCode), f(Language);
        f(NewUserGameVersion), f(FirstLaunchGameTimeInTick), f(MusicVolume), f(SoundVolume), f(ABTestingInfo);
        f(MachineData), f(NPCManagerData), f(VehicleData), f(VineyardData), f(NPCOfVineyardData), f(MapId);
        f(MapData), f(OrderData), f(InGameData), f(Star), f(Gem), f(Gold), f(MissionData), f(LastOnlineTime);
        f(OfflineLimit), f(PortOrderData), f(SeaportData), f(BattlePassData), f(ChestData), f(SpecialDeliveryData);
        f(TimeTravelToken), f(GemPackFreeTime), f(DoubleMoneyData), f(DoubleSpeedData), f(UnlockManagerData);
        f(VipInvestorTickCooldown), f(TutorialData), f(FlashSaleTriggerTick), f(ExtraLogData), f(BGM), f(SFX);
        f(UserProfileData), f(InstallVersion), f(CurrentVersion), f(AdsTotalRev), f(AdsImpressionCounter);
        f(GameSessionCounter), f(NextTimeSendLogDailyInTick);
    }
    static std::vector<std::string> Keys();

    // Every key to its zero (null for texts and records). Only SetDefaultConfig calls it.
    static void Reset();
    // Reset, then a new record in every record key and the sound switches on. Raises nothing.
    static void SetDefaultConfig();
    // A new player: a fresh id, the app version and the time of this first launch, each raised.
    static void InitFirstTimeLaunchGame();

    // The start of a run: the defaults, then the key table, which reads the stored keys over them, then the mend
    // pass over what was read.
    static void LoadSave();
};

} // namespace Quillon
