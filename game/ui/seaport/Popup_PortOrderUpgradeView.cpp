/*
 * Compares an owned card's bonuses with those of its next level and offers the step up. InitUI
 * takes the card and a callback from the view data, draws everything, then starts listening.
 * Changes in Gold or user data re-run only CheckRequire, while RefreshView rebuilds the lists and
 * ends with that same check. Evolving goes through PortOrderService, whose answer redraws the
 * popup before the caller's callback runs.
 */
#include "game/ui/seaport/Popup_PortOrderUpgradeView.h"

#include "engine/ui/RectTransform.h"
#include "game/common/EventManager.h"
#include "game/common/GameEvents.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/UserData.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"
#include "game/services/seaport/PortOrderService.h"
#include "game/ui/seaport/SeaportParts.h"

#include <any>

REGISTER_COMPONENT(Popup_PortOrderUpgradeView)

using namespace Quillon;
using namespace SeaportParts;

namespace {
// The level row of the card; a missing one reads as all zeros.
ConfigPortOrderUpgradeData LevelRow(const std::string& id, int level) {
    for (const auto& row : ConfigPortOrderUpgrade::Instance().dataArray())
        if (row.PortOrderID == id && row.Level == level) return row;
    return {};
}

RewardData Bonus(RewardType type, double value) {
    RewardData reward;
    reward.RewardType = type;
    reward.Value = value;
    return reward;
}

// A multiplier as a percent bonus: the difference in single precision, as the cards compute it.
double Percent(float multiplier) { return static_cast<double>(multiplier - 1.0f) * 100; }
} // namespace

void Popup_PortOrderUpgradeView::InitUI() {
    BaseView::InitUI();
    const ViewParams& parameters = GetData();
    // The pointer form of any_cast gives null for another type instead of throwing. The card then
    // stays null, Row finds nothing, and the popup draws none of its contents.
    if (const auto* card =
            parameters.size() > 0 ? std::any_cast<std::shared_ptr<UserPortOrder>>(&parameters[0]) : nullptr)
        _userPortOrder = *card;
    if (const auto* after = parameters.size() > 1 ? std::any_cast<std::function<void()>>(&parameters[1]) : nullptr)
        _evolveCallback = *after;
    RefreshView();
    UserData::Gold.Subscribe(*this, [this](int64_t) { CheckRequire(); });
    WorldPort::Events().AddEventHandler(EVENT_HANDLER(*this, OnUserDataEvent));
    // Remembered so that OnDestroyed removes the handler only if InitUI got as far as adding it.
    _listening = true;
}

void Popup_PortOrderUpgradeView::OnDestroyed() {
    if (_listening) WorldPort::Events().RemoveEventHandler(EVENT_HANDLER(*this, OnUserDataEvent));
    _listening = false;
    BaseView::OnDestroyed();
}

void Popup_PortOrderUpgradeView::OnUserDataEvent(const UserDataEvent&) { CheckRequire(); }

// Null without a card or when its ID is not in the config. A row returned here also proves that
// _userPortOrder is set, which is why callers dereference it after testing the row alone.
const ConfigPortOrderData* Popup_PortOrderUpgradeView::Row() const {
    if (!_userPortOrder) return nullptr;
    const auto& rows = ConfigPortOrder::Instance().Index();
    auto row = rows.find(_userPortOrder->ID());
    return row == rows.end() ? nullptr : &row->second;
}

void Popup_PortOrderUpgradeView::RefreshView() {
    const ConfigPortOrderData* row = Row();
    if (!row) return;
    const UserPortOrder& card = *_userPortOrder;
    const ConfigPortOrderUpgradeData current = LevelRow(card.ID(), card.Level());
    const ConfigPortOrderUpgradeData next = LevelRow(card.ID(), card.Level() + 1);
    // LevelRow answers a level past the last one with a zeroed row, so an ID of 0 means there is
    // no next level.
    const bool hasNext = next.ID > 0;

    ShowSeaportSprite(PortOrderImg, row->Icon);
    SetText(PortOrderName, row->Name);
    SetText(PortOrderLvl, "Lv." + std::to_string(card.Level()));
    ShowStars(StarPrefab, StarContainer, card.Rarity(), _itemsStar);

    DestroyAll(_itemsReward);
    auto addBonus = [this](RewardType type, double now, double then) {
        if (auto* item = AddCopy(RewardItemPrefab, RewardContent.Get(), _itemsReward))
            item->Load(Bonus(type, now), Bonus(type, then));
    };
    // A multiplier of 1.25 is shown as a bonus of 25. Without a next level the second figure is
    // -100, the same as Percent gives for a multiplier of 0; Exp is a plain amount, not a
    // multiplier, and passes -1 instead.
    addBonus(RewardType::Gold, Percent(current.GoldMultiplier), hasNext ? Percent(next.GoldMultiplier) : -100);
    addBonus(RewardType::Coin, Percent(current.CoinMultiplier), hasNext ? Percent(next.CoinMultiplier) : -100);
    addBonus(RewardType::Exp, current.Exp, hasNext ? next.Exp : -1);
    if (row->RewardGemChance > 0)
        addBonus(RewardType::Gem, Percent(current.GemMultiplier), hasNext ? Percent(next.GemMultiplier) : -100);

    DestroyAll(_itemsContract);
    const auto& parts = UserData::PortOrderData.Value()->OwnerPart;
    const auto held = parts.find(card.ID());
    // Held pieces are keyed from 0 but their pictures are numbered from 1, so piece 0 uses the
    // Part name followed by "1". A card or piece missing from OwnerPart counts as 0 and still gets
    // its item.
    for (int k = 0; k < card.MaxPiece(); ++k) {
        int count = 0;
        if (held != parts.end())
            if (auto piece = held->second.find(k); piece != held->second.end()) count = piece->second;
        if (auto* item = AddCopy(ContractItemPrefab, ContractContainer.Get(), _itemsContract))
            item->Init(row->Part + std::to_string(k + 1), count);
    }
    // A card made of no pieces shows no empty row of them, and no heading over it; its bonuses then stand in the
    // middle of the column, level with the picture, rather than over an empty half.
    const bool hasPieces = card.MaxPiece() > 0;
    if (ContractContainer && ContractContainer->Parent()) ContractContainer->Parent()->SetActive(hasPieces);
    if (auto* bonuses = RewardContent ? RewardContent->GetComponent<RectTransform>() : nullptr) {
        const float y = hasPieces ? 1.0f : 0.5f;
        bonuses->AnchorMin.y = bonuses->AnchorMax.y = bonuses->Pivot.y = y;
    }
    CheckRequire();
}

void Popup_PortOrderUpgradeView::CheckRequire() {
    const ConfigPortOrderData* row = Row();
    if (!row) return;
    const UserPortOrder& card = *_userPortOrder;
    // At the top level there is no next row to price, so only the mark is shown and the cost
    // figures are left untouched.
    if (card.Level() >= card.MaxLevel()) {
        SetShown(EvolveGO, false);
        SetShown(EvolveDisableGO, false);
        SetShown(EvolveMaxGO, true);
        return;
    }
    const ConfigPortOrderUpgradeData next = LevelRow(card.ID(), card.Level() + 1);
    const bool can = PortOrderService::Instance().CanUpgrade(*row);
    SetShown(EvolveGO, can);
    SetShown(EvolveDisableGO, !can);
    SetShown(EvolveMaxGO, false);

    // Made on the first check below the top level and then kept: a coin and a gold figure for the
    // evolve button, and the same pair for its grey twin. RefreshView does not destroy them, so
    // later checks only load new values.
    if (_resources.empty()) {
        for (auto [prefab, container] : {std::pair{&ResourceToBuildPrefab, &EvolveContainer},
                                         std::pair{&ResourceDisableToBuildPrefab, &EvolveDisableContainer}}) {
            if (auto* coin = AddCopy(*prefab, container->Get(), _resources)) coin->LoadSprite(SpriteName::Coin);
            if (auto* gold = AddCopy(*prefab, container->Get(), _resources)) gold->LoadSprite(SpriteName::Gold);
        }
    }
    const double coins = CoinManager::Instance().TotalCoin();
    const double gold = static_cast<double>(UserData::Gold.Value());
    // Both areas are updated, the hidden one too, so switching between them never shows old
    // numbers. The sprite name tells which balance and which price a figure takes.
    for (const Ref<ResourceBuildItem>& figure : _resources) {
        if (!figure) continue;
        if (figure->GetSpriteName() == SpriteName::Gold) figure->LoadValue(gold, static_cast<double>(next.RequireGold));
        if (figure->GetSpriteName() == SpriteName::Coin)
            figure->LoadValue(coins, static_cast<double>(next.RequireCoin));
    }
}

bool Popup_PortOrderUpgradeView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                         const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "Evolve") {
        if (const ConfigPortOrderData* row = Row()) {
            // Upgrade may answer after the popup has gone; the handle then skips both the redraw
            // and the callback.
            Ref<Popup_PortOrderUpgradeView> self(this);
            PortOrderService::Instance().Upgrade(*row, [self] {
                if (!self) return;
                self->RefreshView();
                // Called through a local copy, so the function stays alive even if running it
                // destroys this popup.
                if (auto after = self->_evolveCallback) after();
            });
        }
    }
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
