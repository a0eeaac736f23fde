#pragma once
// One piece of a port-order card's contract: its picture, tinted while none is held, and how many are.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include <string>

class PieceItem : public Component {
public:
    // path names the piece's picture in the seaport atlas.
    void Init(const std::string& path, int quantity);

    Ref<UIImage> Icon;
    Ref<Text> QuantityTxt;
    glm::vec4 DisableColor{0.45f, 0.45f, 0.45f, 1};

    BOOST_DESCRIBE_CLASS(PieceItem, (Component), (Icon, QuantityTxt, DisableColor), (), ())
};
