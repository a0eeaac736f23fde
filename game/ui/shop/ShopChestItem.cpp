/*
 * Fills a chest's shop card from its config row and follows the player's stock of it. ClickBuy
 * buys through ChestService and goes straight on to OpenChest, which hands the contents to the
 * chest screen.
 */
#include "game/ui/shop/ShopChestItem.h"

#include "framework/core/TextFormat.h"
#include "game/data/ConfigChest.h"
#include "game/model/UserData.h"
#include "game/services/rewards/ChestService.h"
#include "game/ui/chest/Screen_OpenChestView.h"

#include <algorithm>
#include <cctype>

REGISTER_COMPONENT(ShopChestItem)

using Quillon::UserData;

void ShopChestItem::Init() {
    const auto& rows = Quillon::ConfigChest::Instance().Index();
    if (auto row = rows.find(_chestID); row != rows.end()) {
        std::string name = row->second.Name;
        // toupper is undefined for negative char values, hence the unsigned char parameter; a name
        // "Gold" gives the title "GOLD CHEST".
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        if (_title) _title->Value = name + " CHEST";
        if (_price) _price->Value = TextFormat::Format("{0}", row->second.Cost);
    }
    UserData::ChestData.Subscribe(*this, [this](const auto& chests) {
        // No chest record, or no entry for this chest, counts as 0, which hides the open button.
        int count = 0;
        if (chests)
            if (auto held = chests->Owner.find(_chestID); held != chests->Owner.end()) count = held->second;
        if (_openBtn) _openBtn->SetActive(count > 0);
        if (_chestAmountText) _chestAmountText->Value = TextFormat::Format("{0}", count);
    });
}

void ShopChestItem::ClickBuy() {
    if (ChestService::Instance().BuyChest(_chestID)) OpenChest();
}

void ShopChestItem::OpenChest() {
    // An empty result from the service opens no screen.
    if (auto contents = ChestService::Instance().OpenChest(_chestID)) Screen_OpenChestView::Open(*contents);
}

void ShopChestItem::ShowInfo() { ShowRewardInfo(RewardData{RewardType::Chest, 1, _chestID, ""}); }
