/*
 * Ties one random order to a small face button and a ring that marks it as selected. The chip
 * doesn't change its own ring on a press: it runs the callback from Init, and the board calls
 * Select or UnSelect.
 */
#include "game/ui/orders/OrderRandomItem.h"

#include "game/ui/orders/OrderCardParts.h"

REGISTER_COMPONENT(OrderRandomItem)

void OrderRandomItem::OnCreated() {
    if (_button) _button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void OrderRandomItem::Init(std::shared_ptr<Quillon::OrderBase> order, std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _order = std::move(order);
    if (Icon && _order) OrderCardParts::ShowCustomer(Icon, *_order);
}

void OrderRandomItem::OnClick() {
    // Selecting redraws the board, which may replace this chip.
    auto onClick = _onClick;
    if (onClick) onClick();
}

void OrderRandomItem::Select() { OrderCardParts::SetShown(Selected, true); }

void OrderRandomItem::UnSelect() { OrderCardParts::SetShown(Selected, false); }
