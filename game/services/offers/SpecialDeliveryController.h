#pragma once
// The special delivery: a truck brings six mystery boxes a day from the second map on, once the second vehicle is
// bought. Each box opens once a day: the first for free, the next two for a rewarded ad, the last three for 25, 50
// and 100 gems. A box holds a reward drawn by the odds of the player's delivery level; every box opened counts
// towards the level's milestone, whose reward raises the level. A new day of the year brings six closed boxes again.
// The state is the save key SpecialDeliveryData; every opening and claim raises it.
//
//     auto& delivery = SpecialDeliveryController::Instance();
//     if (delivery.CanOpenSlot(0)) delivery.OpenSlot(0, [](const auto& rewards) { Show(rewards); }, {}, {}, card);
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "framework/core/Lifetime.h"
#include "game/common/RewardData.h"
#include "game/services/offers/SpecialDeliveryVehicleState.h"

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Quillon {
struct ConfigSpecialDeliveryData;
struct SpecialDeliveryData;
} // namespace Quillon

class SpecialDeliveryController : public Quillon::Single<SpecialDeliveryController> {
public:
    static constexpr int MAP_UNLOCK = 2;
    static inline const std::string VEHICLE_DECOR = "SpecialDeliveryTruck";

    enum class OpenType { None = 0, Free = 1, Ads = 2, Gem = 3 };
    using VehileState = SpecialDeliveryVehicleState;
    struct SlotPrice {
        OpenType Type = OpenType::None;
        int Price = 0;
    };
    using OpenedCallback = std::function<void(const std::vector<RewardData>& rewards)>;
    using ErrorCallback = std::function<void(const std::exception& error)>;

    // What each of the six slots asks, by slot.
    static constexpr std::array<SlotPrice, 6> Price{{{OpenType::Free, 0},
                                                     {OpenType::Ads, 0},
                                                     {OpenType::Ads, 0},
                                                     {OpenType::Gem, 25},
                                                     {OpenType::Gem, 50},
                                                     {OpenType::Gem, 100}}};
    // The slot's price; None for a slot that does not exist.
    static SlotPrice PriceOf(int slotId);

    // The map shows the truck on Appear and sends it off on Gone.
    Command<VehileState> TruckCommand;
    // The saved level, copied when the map starts and after each milestone.
    int Level = 1;
    // Where the last opening's reward fly-ins start.
    Ref<Node> trans_SpawnFX;

    // When the map starts: the day check, and the truck when a box is left today.
    void Init();
    // From the second map on, once the second vehicle is bought.
    bool IsUnlock() const;
    // Unlocked, with a box not opened today.
    bool IsAvailable() const;

    // Slots
    // Runs the day check first. An ad slot needs an ad ready, a gem slot the gems; and the box is not open today.
    bool CanOpenSlot(int slotId);
    // Opens the box by its price: at once when free or paid in gems, after a watched ad otherwise. The caller checks
    // CanOpenSlot; a gem box whose price can no longer be paid opens nothing. onOpened gets the rewards granted;
    // an ad that fails or closes without its reward reaches onError or onClose and opens nothing.
    void OpenSlot(int slotId, OpenedCallback onOpened, ErrorCallback onError, std::function<void()> onClose,
                  Ref<Node> anchor);
    // A new day of the year clears today's boxes. Stamps the check's time without raising the key.
    void CheckTime();
    // The badge: the free box or an ad box can be opened, or the milestone claimed.
    bool HaveNoti();

    // Milestones
    // The row of the current level, the last row once past it; null for an empty table.
    const Quillon::ConfigSpecialDeliveryData* CurrentMilestoneReward() const;
    bool CanCollectMileStone() const;
    // Grants the milestone's reward and moves to the next level, the surplus openings carried over. Nothing unless
    // CanCollectMileStone.
    void ClaimRewardAtMilestone();

    // Debug panel; nothing in the game calls these.
    void CheatResetAll();
    void CheatNextDay();
    // "level=3", "count=12": the number after the "=".
    void CheatLevel(const std::string& text);
    void CheatOpenCount(const std::string& text);

private:
    friend class Quillon::Single<SpecialDeliveryController>;
    SpecialDeliveryController();

    void WatchAdsOpen(int slotId, OpenedCallback onOpened, ErrorCallback onError, std::function<void()> onClose);
    void SpendGemOpen(int slotId, int price, const OpenedCallback& onOpened);
    void DoOpen(int slotId, const OpenedCallback& onOpened);
    // The rewards of one box, by the odds of the current level.
    std::vector<RewardData> DrawBox() const;
    // Granted with the fly-ins, or, for a chest, opened at once on the chest screen.
    static void Grant(const std::vector<RewardData>& rewards, const Ref<Node>& anchor);
    static bool IsOpenedToday(const Quillon::SpecialDeliveryData& record, int slotId);
    static int HighestLevel();
};
