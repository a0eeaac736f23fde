/*
 * Reads the price widgets of an unlock button from its asset text and draws a set of prices on
 * them. SetState looks up the widget for each price through WidgetFor, fills it, and combines the
 * CanActive flags into the button's state and title colour. A kind of price that the call leaves
 * out keeps its widget as it was, so callers pass every kind they want redrawn.
 */
#include "game/ui/main/ButtonUnlock.h"

#include <algorithm>

REGISTER_COMPONENT(ButtonUnlock)

namespace {
// Splits at the first '=' of the text; the rest is empty when there is none.
std::pair<std::string_view, std::string_view> SplitAtEquals(std::string_view text) {
    const size_t at = text.find('=');
    if (at == std::string_view::npos) return {TrimField(text), {}};
    return {TrimField(text.substr(0, at)), TrimField(text.substr(at + 1))};
}
} // namespace

bool ParseField(std::string_view text, std::vector<BtnUnlockData>& out, FieldContext& context) {
    auto items = SplitFieldList(text);
    // Sized first: each widget's reference is resolved later, into its own element.
    out.assign(items.size(), BtnUnlockData{});
    for (size_t i = 0; i < items.size(); ++i) {
        auto [kind, rest] = SplitAtEquals(items[i]);
        // The same split runs twice: "Star = Prices/Stars = Sprites/S" gives Star, then
        // Prices/Stars, then Sprites/S. Without a second '=' the sprite list is empty and the
        // widget has no icons.
        auto [path, sprites] = SplitAtEquals(rest);
        if (!ParseField(kind, out[i].RewardType, context) || !ParseField(path, out[i].Comp, context)) return false;
        while (!sprites.empty()) {
            const size_t bar = sprites.find('|');
            SpriteRef sprite;
            if (!ParseField(TrimField(sprites.substr(0, bar)), sprite, context)) return false;
            out[i].Sprites.push_back(sprite);
            sprites = bar == std::string_view::npos ? std::string_view() : sprites.substr(bar + 1);
        }
    }
    return true;
}

void CopyField(std::vector<BtnUnlockData>& to, const std::vector<BtnUnlockData>& from, const CloneMap& map) {
    // The plain copy still refers to the source's widgets, so each reference is then mapped to its
    // clone.
    to = from;
    for (size_t i = 0; i < from.size(); ++i)
        CopyField(to[i].Comp, from[i].Comp, map);
}

void ButtonUnlock::OnStart() {
    if (!_btn) _btn = Ref<Button>(GetNode().GetComponent<Button>());
}

Button* ButtonUnlock::TheButton() {
    // SetState may come before OnStart, so the button is looked up on demand.
    if (!_btn) OnStart();
    return _btn.Get();
}

const BtnUnlockData* ButtonUnlock::WidgetFor(::RewardType type) const {
    auto found =
        std::find_if(Datas.begin(), Datas.end(), [type](const BtnUnlockData& data) { return data.RewardType == type; });
    return found == Datas.end() ? nullptr : &*found;
}

void ButtonUnlock::SetState(std::span<const StateUnlockData> datas) {
    Button* button = TheButton();
    bool interactable = true;
    for (const StateUnlockData& data : datas) {
        if (const BtnUnlockData* widget = WidgetFor(data.RewardType); widget && widget->Comp) {
            // A negative or too large SubId falls outside the list and gives an empty sprite.
            const size_t index = data.RewardType == RewardType::ManagerCard ? static_cast<size_t>(data.SubId) : 0;
            const SpriteRef sprite = index < widget->Sprites.size() ? widget->Sprites[index] : SpriteRef();
            widget->Comp->SetDat(sprite, data.Current, data.Need, data.CanActive);
            widget->Comp->GetNode().SetActive(data.Need != "0");
        }
        // Counted even when the kind has no widget or its widget is hidden; an empty list of
        // prices leaves the button pressable.
        interactable = interactable && data.CanActive;
    }
    if (button) button->Interactable = interactable;
    if (_txt_ButtonTitle && _txt_Button_Title_SkinData)
        _txt_ButtonTitle->Color =
            interactable ? _txt_Button_Title_SkinData->PrimaryColor : _txt_Button_Title_SkinData->SecondaryColor;
}
