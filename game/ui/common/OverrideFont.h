#pragma once
// Puts one of the game's font types on a text. A font resource names a weight of our type face ("Quicksand Bold");
// each is read once for the whole run.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/common/GameDefine.h"

#include <optional>

class OverrideFont final : public Component {
public:
    ::FontType FontType = ::FontType::Teko_Regular;
    // The text on the same node when not set.
    Ref<Text> text;

    // A type the font table lacks becomes its first one.
    void SetFont();
    // The weight a font type's resource names; empty when it names none.
    static std::optional<FontWeight> Font(::FontType type);
    // Forgets the fonts read, for a test that starts afresh.
    static void ClearCache();

protected:
    void OnCreated() override;
};
BOOST_DESCRIBE_STRUCT(OverrideFont, (Component), (FontType, text))
