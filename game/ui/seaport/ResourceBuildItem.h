#pragma once
// One resource figure of the seaport's screens: an icon and "have/need" (or a plain amount), with a tick once the
// need is met where the template has one. Coins read in the short form ("1.2M"), everything else in whole numbers.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/GameSprite.h"

#include <boost/describe.hpp>

class ResourceBuildItem : public Component {
public:
    // The icon and a plain amount; the sprite's name is not kept.
    void Load(SpriteName spriteName, int maxValue);
    void Load(SpriteName spriteName, double currentValue, double maxValue);
    void LoadSprite(SpriteName spriteName);
    void LoadValue(double currentValue, double maxValue);

    SpriteName GetSpriteName() const { return _spriteName; }

    // Template
    Ref<Node> CheckGO;
    Ref<UIImage> Icon;
    Ref<Text> ValueTxt;

private:
    void SetIcon(SpriteName spriteName);

    SpriteName _spriteName = SpriteName::Coin;

public:
    BOOST_DESCRIBE_CLASS(ResourceBuildItem, (Component), (CheckGO, Icon, ValueTxt), (), ())
};
