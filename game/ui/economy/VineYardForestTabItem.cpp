/*
 * Draws one vineyard plot in one of three states: owned, for sale, or waiting for another plot.
 * Init reads the fixed name and price from the table, draws once and subscribes to the vineyard
 * and map records; OnDataUpdate then picks the state anew on each change. DrawOwned fills the
 * growth line, and VineyardService decides on purchases.
 */
#include "game/ui/economy/VineYardForestTabItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/data/ConfigVineyard.h"
#include "game/model/UserData.h"
#include "game/model/UserVineyard.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/VineyardService.h"

#include <algorithm>

REGISTER_COMPONENT(VineYardForestTabItem)

using Quillon::ConfigVineyard;
using Quillon::UserData;

namespace {
// Does nothing unless both the text and its skin are set, so a template may leave out either one.
void Paint(const Ref<Text>& text, const Ref<FlexibleUIText>& skin, bool primary) {
    if (text && skin) text->Color = primary ? skin->PrimaryColor : skin->SecondaryColor;
}

std::string VineyardName(const std::string& id) {
    const auto& rows = ConfigVineyard::Instance().Index();
    return rows.contains(id) ? rows.at(id).Name : std::string();
}
} // namespace

void VineYardForestTabItem::Init(const std::string& id) {
    _id = id;
    const auto& rows = ConfigVineyard::Instance().Index();
    if (rows.contains(id)) {
        if (_title) _title->Value = rows.at(id).Name;
        // Cached because OnDataUpdate compares it with the coin balance on every redraw; an id
        // missing from the table leaves it unchanged, 0 by default.
        _price = rows.at(id).CostUnlock;
    }
    if (_priceText) _priceText->Value = DoubleExtensions::ConvertToString(_price);
    if (_btn) _btn->OnClick.Subscribe(*this, [this] { ClickBtn(); });
    // Hidden first, so the template's sample text cannot show on a plot that has no line to
    // display.
    if (_stat) _stat->GetNode().SetActive(false);
    OnDataUpdate();
    UserData::VineyardData.Subscribe(*this, [this](const auto&) { OnDataUpdate(); });
    UserData::MapData.Subscribe(*this, [this](const auto&) { OnDataUpdate(); });
}

bool VineYardForestTabItem::CanBuyVineYard() const { return VineyardService::Instance().CanBuyVinyard(_id); }

void VineYardForestTabItem::OnDataUpdate() {
    if (_id.empty()) return;
    const auto data = UserData::VineyardData.Value();
    const bool owned = data && std::find(data->Owner.begin(), data->Owner.end(), _id) != data->Owner.end();
    if (_check) _check->SetActive(owned);
    if (_btnBG) _btnBG->SetActive(!owned);
    if (owned) {
        DrawOwned();
    } else if (_stat) {
        // The requirement shows only while it holds; an unlocked plot shows no line.
        const auto [unlocked, previous] = VineyardService::Instance().IsUnlocked(_id);
        _stat->GetNode().SetActive(!unlocked);
        if (!unlocked) {
            _stat->Value = "Require " + VineyardName(previous) + " to be unlocked!";
            Paint(_stat, _statSkinData, false);
        }
    }
    if (_btn) _btn->Interactable = CanBuyVineYard();
    // The colours follow the price alone while the button follows CanBuyVineYard. A plot priced at
    // 100 with 150 coins in hand is painted primary even if it still waits for another plot and
    // its button is off.
    const bool primary = _price < CoinManager::Instance().TotalCoin();
    Paint(_priceText, _priceTextSkinData, primary);
    Paint(_buyText, _buyTextSkinData, primary);
}

void VineYardForestTabItem::DrawOwned() {
    if (!_stat) return;
    _stat->GetNode().SetActive(true);
    VineyardService& vineyards = VineyardService::Instance();
    auto vineyard = vineyards.GetVineyard(_id);
    // Without its wrapper the plot keeps the line it had.
    if (!vineyard) return;
    const auto [mature, all] = vineyards.GetMatureTreeInfo(_id);
    _stat->Value = TextFormat::Format("Growing time: {0}\nMature tree: {1}/{2} \nSaplings: {3}",
                                      vineyard->TreeDat().GrowTime, mature, all, vineyards.GetSaplingTreeInfo(_id));
    Paint(_stat, _statSkinData, true);
}

void VineYardForestTabItem::ClickBtn() { VineyardService::Instance().BuyVineyard(_id); }
