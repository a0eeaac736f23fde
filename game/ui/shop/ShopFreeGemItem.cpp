/*
 * Hands out the gem amount of the "Free" row and counts down to the next claim. The saved
 * GemPackFreeTime links the two: ClickBuy sets it, and OnUpdate compares it with the local clock
 * each frame.
 */
#include "game/ui/shop/ShopFreeGemItem.h"

#include "engine/base/Time.h"
#include "framework/core/TextFormat.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigChest.h"
#include "game/model/UserData.h"
#include "game/services/rewards/RewardService.h"

REGISTER_COMPONENT(ShopFreeGemItem)

using Quillon::UserData;

namespace {
// Without a "Free" row the amount is 0 and the label reads "0".
int FreeGems() {
    const auto& rows = Quillon::ConfigGemPack::Instance().Index();
    auto row = rows.find("Free");
    return row == rows.end() ? 0 : row->second.Amount;
}
} // namespace

void ShopFreeGemItem::Init() {
    if (_title) _title->Value = TextFormat::Format("{0}", FreeGems());
    if (_price) _price->Value = "FREE";
}

void ShopFreeGemItem::OnUpdate(float) {
    const int64_t remaining = UserData::GemPackFreeTime.Value() - Time::NowLocalTicks();
    if (remaining > 0) {
        if (_timerText) _timerText->Value = GameUtilities::TicksToClock(remaining);
        if (_openBtn) _openBtn->SetActive(false);
        return;
    }
    if (_openBtn) _openBtn->SetActive(true);
}

void ShopFreeGemItem::ClickBuy() {
    RewardService::Instance().Collect({RewardData{RewardType::Gem, static_cast<double>(FreeGems()), "", ""}}, {},
                                      false);
    // Based on the same local clock that OnUpdate reads: taken at 21:00, the countdown starts at
    // three hours.
    UserData::GemPackFreeTime.SetAndRaise(ticks::NextMidnight(Time::NowLocalTicks()));
}
