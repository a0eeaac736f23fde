/*
 * Each pass of OnSkinUI reads a widget's JSON skin, then the palette that skin names, and hands
 * both to the widget's Apply. Apply copies the colours or sprites onto the Text or UIImage
 * components it finds, and for texts and buttons also into the fields the game reads later. A skin
 * that cannot be loaded, or a missing palette where one is needed, leaves the widget as it was.
 * Nothing is kept here between passes, so each one loads its data again.
 */
#include "game/ui/common/FlexibleUI.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Reflect.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <stdexcept>

REGISTER_COMPONENT(FlexibleUIText)
REGISTER_COMPONENT(FlexibleUIButton)
REGISTER_COMPONENT(FlexibleUIBackground)
REGISTER_COMPONENT(FlexibleUIProgressBar)
REGISTER_COMPONENT(FlexibleUIEditUtilities)

namespace {
// A missing file gives null in silence, while text that does not read as T is logged with its path
// and also gives null; callers need only test the pointer.
template <class T>
std::shared_ptr<const T> LoadJson(std::string_view path) {
    auto text = Assets::ReadText(path, {".json"});
    if (!text) return nullptr;
    auto data = std::make_shared<T>();
    std::string error;
    if (!FromJsonText(*text, *data, &error)) {
        Log::Error("Skin {}: {}", path, error);
        return nullptr;
    }
    return data;
}
} // namespace

glm::vec4 FlexibleUIColorDefine::GetColor(std::string_view id) const {
    for (const ColorContainer& entry : Colors) {
        // Ids are compared exactly, case included, so "buy" does not find "Buy".
        if (entry.ID != id) continue;
        glm::vec4 color{0, 0, 0, 1};
        ParseColor(entry.Color, color);
        return color;
    }
    return {0, 0, 0, 1};
}

std::shared_ptr<const FlexibleUIColorDefine> FlexibleUIColorDefine::Load(std::string_view path) {
    return LoadJson<FlexibleUIColorDefine>(path);
}

template <class T>
void FlexibleUIElement<T>::OnSkinUI() {
    try {
        auto skin = _skinData.empty() ? nullptr : LoadJson<T>(_skinData);
        if (!skin) return;
        auto palette = skin->ColorDefine.empty() ? nullptr : FlexibleUIColorDefine::Load(skin->ColorDefine);
        // The Apply overrides of the text, background and bar use the palette without testing it,
        // so this check must come before the call.
        if (NeedsPalette() && !palette) return;
        Apply(*skin, palette.get());
    } catch (const std::exception& e) {
        Log::Error("OnSkinUI Error: {} ({})", e.what(), GetNode().Name());
    }
}

// OnSkinUI is defined in this file rather than the header, so each data type needs its
// instantiation here; a new kind of skin needs a line of its own.
template class FlexibleUIElement<FlexibleUITextData>;
template class FlexibleUIElement<FlexibleUIButtonData>;
template class FlexibleUIElement<FlexibleUIBackgroundData>;
template class FlexibleUIElement<FlexibleUIProgressBarData>;

void FlexibleUIText::Apply(const FlexibleUITextData& skin, const FlexibleUIColorDefine* palette) {
    PrimaryColor = palette->GetColor(skin.PrimaryColorID);
    SecondaryColor = palette->GetColor(skin.SecondaryColorID);
    if (auto* text = Get<Text>()) text->Color = PrimaryColor;
}

void FlexibleUIButton::Apply(const FlexibleUIButtonData& skin, const FlexibleUIColorDefine*) {
    PrimarySprite = Sprites::Parse(skin.PrimarySprite);
    SecondarySprite = Sprites::Parse(skin.SecondarySprite);
    if (auto* image = Get<UIImage>()) {
        image->Sprite = PrimarySprite;
        // White leaves the sprite's own colours untinted.
        image->Color = glm::vec4(1);
    }
}

void FlexibleUIBackground::Apply(const FlexibleUIBackgroundData& skin, const FlexibleUIColorDefine* palette) {
    if (auto* image = Get<UIImage>()) {
        image->Sprite = Sprites::Parse(skin.BackgroundSprite);
        image->Color = palette->GetColor(skin.BackgroundColorID);
    }
}

void FlexibleUIProgressBar::Apply(const FlexibleUIProgressBarData& skin, const FlexibleUIColorDefine* palette) {
    // The order here is the order in which the images are found: the first takes the outline
    // colour, the second the background, the third the fill. With two images the fill colour goes
    // unused, and a fourth image is left alone.
    const std::string ids[] = {skin.OutlineColorID, skin.BackgroundColorID, skin.FillColorID};
    auto images = GetNode().GetComponentsInChildren<UIImage>(true);
    for (size_t i = 0; i < images.size() && i < 3; ++i) {
        images[i]->Sprite = Sprites::Parse(skin.Sprite);
        images[i]->Color = palette->GetColor(ids[i]);
    }
}
