/*
 * Passes the popup's two answers on to DoubleSpeedController; the base template decides when each
 * is called.
 */
#include "game/ui/offers/Popup_DoubleSpeedView.h"

#include "game/services/offers/DoubleSpeedController.h"

REGISTER_COMPONENT(Popup_DoubleSpeedView)

void Popup_DoubleSpeedView::Accept() { DoubleSpeedController::Instance().Accept(); }

void Popup_DoubleSpeedView::Decline() { DoubleSpeedController::Instance().Cancel(); }
