/*
 * Passes the popup's two answers on to FlashSaleManager; the base template decides when each is
 * called.
 */
#include "game/ui/offers/Popup_FlashSaleView.h"

#include "game/services/offers/FlashSaleManager.h"

REGISTER_COMPONENT(Popup_FlashSaleView)

void Popup_FlashSaleView::Accept() { FlashSaleManager::Instance().AcceptFlashSale(); }

void Popup_FlashSaleView::Decline() { FlashSaleManager::Instance().CancelFlashSale(); }
