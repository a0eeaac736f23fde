/*
 * Fills in one port-order card in one of two forms. An owned card, recognised by its UserPortOrder
 * type, shows its info and the evolve button or the top-level mark; any other shows the condition
 * still missing, or the unlock button. Init draws what both forms share, then sets the areas,
 * leaving the last choice for a card not owned to ShowRequirement.
 */
#include "game/ui/seaport/PortOrderInfoItem.h"

#include "framework/core/TextFormat.h"
#include "game/common/GameUtilities.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigSeaportUnlock.h"
#include "game/model/MapData.h"
#include "game/model/MissionData.h"
#include "game/model/UserData.h"
#include "game/ui/seaport/SeaportParts.h"

#include <algorithm>

REGISTER_COMPONENT(PortOrderInfoItem)

using namespace Quillon;
using namespace SeaportParts;

namespace {
RewardOrderData Reward(RewardType type, double value, float chance = 1) {
    RewardOrderData reward;
    reward.RewardType = type;
    reward.Value = value;
    reward.Chance = chance;
    return reward;
}
} // namespace

// The buttons are wired once here and look up the stored callbacks when clicked, so Init can be
// called again without subscribing twice.
void PortOrderInfoItem::OnCreated() {
    if (UnlockBtn) UnlockBtn->OnClick.Subscribe(*this, [this] { OnClickUnlock(); });
    if (EvolveBtn) EvolveBtn->OnClick.Subscribe(*this, [this] { OnClickEvolve(); });
}

void PortOrderInfoItem::Init(std::shared_ptr<PortOrderBase> portOrderBase, std::function<void()> unlockCallback,
                             std::function<void()> elvoveCallback) {
    _unlockCallback = std::move(unlockCallback);
    _elvoveCallback = std::move(elvoveCallback);
    _card = std::move(portOrderBase);
    // With no card, or an ID missing from the config below, the drawing stays as it was, though
    // the callbacks have already been replaced.
    if (!_card) return;
    _isUserData = dynamic_cast<UserPortOrder*>(_card.get()) != nullptr;
    const PortOrderBase& card = *_card;
    const auto& rows = ConfigPortOrder::Instance().Index();
    const auto found = rows.find(card.ID());
    if (found == rows.end()) return;
    const ConfigPortOrderData& row = found->second;

    SetText(PortOrderName, row.Name);
    SetText(PortOrderLevel, "Lv." + std::to_string(card.Level()));
    ShowSeaportSprite(PortOrderIcon, row.Icon);
    ShowStars(StarPrefab, StarContainer, card.Rarity(), _itemsStar);

    DestroyAll(_itemsReward);
    // Gold is multiplied in single precision before widening: 200 at a multiplier of 1.5 gives
    // 300. Coin and gem entries carry -1 in place of an amount, and the gem entry is added only
    // when the row gives it a chance.
    std::vector<RewardOrderData> rewards{
        Reward(RewardType::Gold, static_cast<double>(card.GoldMultiplier() * static_cast<float>(card.RewardGold()))),
        Reward(RewardType::Coin, -1), Reward(RewardType::Exp, card.RewardExp())};
    if (row.RewardGemChance > 0) rewards.push_back(Reward(RewardType::Gem, -1, row.RewardGemChance));
    for (const RewardOrderData& reward : rewards)
        if (auto* item = AddCopy(RewardItemPrefab, RewardContent.Get(), _itemsReward)) item->Load(reward);

    SetText(BuildTimeTxt, GameUtilities::SecondToStringHourAndMinute(card.LoadTime()));
    DestroyAll(_itemsResource);
    // The three resources are listed in this fixed order, an amount of 0 included.
    for (auto [sprite, amount] :
         {std::pair{SpriteName::Product_3, card.RequireProduct()}, std::pair{SpriteName::Food, card.RequireFood()},
          std::pair{SpriteName::Water, card.RequireWater()}})
        if (auto* item = AddCopy(ResourceBuildItemPrefab, ResourceBuildContent.Get(), _itemsResource))
            item->Load(sprite, amount);

    // Written to three texts because the area that will be visible is chosen further down.
    const std::string pieces = std::to_string(card.CurrentPiece()) + "/" + std::to_string(card.MaxPiece());
    SetText(CurrentPieceTxt, pieces);
    SetText(CurrentPieceDisableTxt, pieces);
    SetText(CurrentPieceUnlockTxt, pieces);

    // Both branches set the same seven areas, so an item refilled from one form to the other keeps
    // nothing of its former state.
    if (_isUserData) {
        SetShown(EvolveDisableGO, false);
        SetShown(Require, false);
        SetShown(UnlockGO, false);
        SetShown(DisableGO, false);
        SetShown(Info, true);
        const bool more = card.Level() < card.MaxLevel();
        SetShown(EvolveGO, more);
        SetShown(EvolveMaxGO, !more);
        return;
    }
    // Starts from the locked look; ShowRequirement then changes only what its case needs.
    SetShown(EvolveDisableGO, true);
    SetShown(Require, true);
    SetShown(DisableGO, true);
    SetShown(EvolveGO, false);
    SetShown(Info, false);
    SetShown(UnlockGO, false);
    SetShown(EvolveMaxGO, false);
    ShowRequirement(row);
}

// The first condition still missing decides: the map, then the story mission, then the pieces (only for a card that
// is collected from its pieces).
void PortOrderInfoItem::ShowRequirement(const ConfigPortOrderData& row) {
    const PortOrderBase& card = *_card;
    if (!MapReached(row.UnlockAtMap)) {
        SetShown(RequireTxt, true);
        SetText(RequireTxt, TextFormat::Format(DestinationRequireMap, MapName(row.UnlockAtMap)));
        return;
    }
    const auto& claimed = UserData::MissionData.Value()->ClaimedMissions;
    // An ID below 1 means the card depends on no mission. A mission that is required but absent
    // from the config still blocks the card, with an empty description in the text.
    if (row.DependencyMissionID >= 1 &&
        std::find(claimed.begin(), claimed.end(), row.DependencyMissionID) == claimed.end()) {
        const auto& missions = ConfigMission::Instance().Index();
        auto mission = missions.find(row.DependencyMissionID);
        SetShown(RequireTxt, true);
        SetText(RequireTxt,
                TextFormat::Format(DestinationRequireMission,
                                   mission == missions.end() ? std::string() : mission->second.Description));
        // Init switched this area on; it stays on while the map or the pieces are missing, and
        // goes off here and when the card can be unlocked.
        SetShown(EvolveDisableGO, false);
        return;
    }
    // Holding 10 of 10 pieces passes and 9 of 10 does not; a card not collected from pieces skips
    // the count altogether.
    if (row.NeedPartToCollect && card.CurrentPiece() < card.MaxPiece()) {
        SetShown(RequireTxt, true);
        SetText(RequireTxt, TextFormat::Format(DestinationCollectPieces, card.MaxPiece()));
        return;
    }
    SetShown(RequireTxt, false);
    SetShown(UnlockGO, true);
    SetShown(EvolveDisableGO, false);
}

void PortOrderInfoItem::OnClickUnlock() {
    // The copy keeps the function alive while it runs, since it may lead to an Init that replaces
    // _unlockCallback. An empty one makes the click do nothing.
    if (auto unlock = _unlockCallback) unlock();
}

void PortOrderInfoItem::OnClickEvolve() {
    // Copied for the same reason as in OnClickUnlock: evolving may refill this very item.
    if (auto evolve = _elvoveCallback) evolve();
}
