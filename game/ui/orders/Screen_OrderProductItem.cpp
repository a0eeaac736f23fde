/*
 * Fills one product cell and runs its name hint. Init ties the cell to a product and the button to
 * the hint; UpdateStatus writes the count and, when asked, the greyed tint. Showing and hiding
 * share one "Show" tween, restarted by the button and played backwards on a later press, which
 * OnUpdate polls for.
 */
#include "game/ui/orders/Screen_OrderProductItem.h"

#include "engine/animation/TweenPlayer.h"
#include "engine/base/Input.h"
#include "game/common/GameSprite.h"
#include "game/world/MainGameDefine.h"

#include <string>

REGISTER_COMPONENT(Screen_OrderProductItem)

void Screen_OrderProductItem::Init(ProductType type) {
    _type = type;
    if (GameSprite* sprites = GameSprite::Instance(); sprites && _icon)
        _icon->Sprite = sprites->GetSpriteByProductType(static_cast<int>(type));
    if (_hintText) _hintText->Value = MainGameDefine::ProductName(type);
    if (_hintButton) {
        // Cleared first, so a repeated Init leaves one handler on the button instead of stacking
        // them.
        _hintButton->OnClick.Clear();
        _hintButton->OnClick.Subscribe(*this, [this] { ShowHint(); });
    }
}

void Screen_OrderProductItem::UpdateStatus(bool disable, int quantity) {
    if (disable) {
        if (_icon) _icon->Color = _disableColor;
        if (_quantity) _quantity->Color = _disableColor;
    }
    if (_quantity) _quantity->Value = std::to_string(quantity);
}

void Screen_OrderProductItem::ShowHint() {
    if (_hint) TweenPlayer::Restart(*_hint, "Show");
}

void Screen_OrderProductItem::HideHint() {
    if (_hint) TweenPlayer::PlayBackwards(*_hint, "Show");
}

void Screen_OrderProductItem::OnUpdate(float) {
    // The press that opens the hint closes nothing: the hint opens on the release that follows it.
    if (Input::PrimaryPressedThisFrame()) HideHint();
}
