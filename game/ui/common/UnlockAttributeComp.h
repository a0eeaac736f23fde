#pragma once
// One requirement row of an unlock button: the resource's icon and "have/need", in the skin's first colour when the
// requirement is met and its second when it is not.
//
//     row->SetDat(Sprites::Get("Sprites/Icons/Coin"), "3", "5", false);   // "3/5" in the warning colour
#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/common/FlexibleUI.h"

#include <boost/describe.hpp>

#include <string>

class UnlockAttributeComp : public Component {
public:
    void SetDat(const SpriteRef& needResourceSprite, const std::string& current, const std::string& need,
                bool CanActive);

    // Template
    Ref<UIImage> NeededResource;
    Ref<FlexibleUIText> _flexible_Text_Amount;
    Ref<Text> Txt;

public:
    BOOST_DESCRIBE_CLASS(UnlockAttributeComp, (Component), (NeededResource, _flexible_Text_Amount, Txt), (), ())
};
