/*
 * Fills the popup's texts with the offer's crate count, then passes a watched ad on to the map and
 * a refusal to ExtraLogManager.
 */
#include "game/ui/offers/Popup_ExtraLogView.h"

#include "framework/core/TextFormat.h"
#include "game/services/offers/ExtraLogManager.h"
#include "game/world/map/Map.h"

REGISTER_COMPONENT(Popup_ExtraLogView)

void Popup_ExtraLogView::InitUI() {
    BoostOfferPopup::InitUI();
    ExtraLogManager& offer = ExtraLogManager::Instance();
    if (DesciptionTxt)
        DesciptionTxt->Value = TextFormat::Format("Purchase a buckboard wagon of {0} crates of grapes", offer.Amount());
    if (NumGrapeTxt) NumGrapeTxt->Value = TextFormat::Format("{0}", offer.Amount());
    offer.WaitWatchAds = true;
}

void Popup_ExtraLogView::Accept() {
    // Runs after the ad, so it touches nothing of the popup, and does nothing when there is no
    // map.
    if (Map* map = Map::Instance()) map->ExtraLog();
}

void Popup_ExtraLogView::Decline() { ExtraLogManager::Instance().Cancel(); }
