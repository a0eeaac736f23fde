/*
 * Fills a token's labels from its table row and buys or uses the token through TimeTravelService.
 * The subscriptions made in Init keep the coin value and the held count current, so buying and
 * using never touch the labels.
 */
#include "game/ui/shop/ShopTimeTravelItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigTimeTravelToken.h"
#include "game/model/UserData.h"
#include "game/services/rewards/TimeTravelService.h"

REGISTER_COMPONENT(ShopTimeTravelItem)

using Quillon::UserData;

void ShopTimeTravelItem::Init() {
    const auto& rows = Quillon::ConfigTimeTravelToken::Instance().Index();
    // An unknown id leaves the price and minutes as the asset has them.
    if (auto row = rows.find(_tokenID); row != rows.end()) {
        if (_price) _price->Value = TextFormat::Format("{0}", row->second.Price);
        if (_timeTravelText) _timeTravelText->Value = TextFormat::Format("{0}m", row->second.TimeTravelInMinutes);
    }
    // The title is the coin amount the token would pay, worked out again whenever the map data
    // changes.
    UserData::MapData.Subscribe(*this, [this](const auto&) {
        if (_title)
            _title->Value = DoubleExtensions::ConvertToString(TimeTravelService::Instance().TimeTravelCoin(_tokenID));
    });
    UserData::TimeTravelToken.Subscribe(*this, [this](const auto& tokens) {
        // Stays 0 when there is no token map or no entry for this id, which hides the use button.
        int count = 0;
        if (tokens)
            if (auto held = tokens->find(_tokenID); held != tokens->end()) count = held->second;
        if (_useBtn) _useBtn->SetActive(count > 0);
        if (_currentTokenAmount) _currentTokenAmount->Value = TextFormat::Format("{0}", count);
    });
}

void ShopTimeTravelItem::ClickBuy() {
    // A failed purchase must stop here, or UseToken would spend a token held from before.
    if (TimeTravelService::Instance().BuyToken(_tokenID)) UseToken();
}

void ShopTimeTravelItem::UseToken() { TimeTravelService::Instance().UseToken(_tokenID); }

void ShopTimeTravelItem::ShowInfo() { ShowRewardInfo(RewardData{RewardType::TimeTravelToken, 1, _tokenID, ""}); }
