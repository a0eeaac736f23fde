#pragma once
// Makes the image on its node take touches only where it is visibly drawn: pixels under 0.1 opacity let them pass.
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

namespace Quillon {

class CustomShapeImage : public Component {
public:
    static constexpr float Threshold = 0.1f;

protected:
    void OnStart() override;

public:
    BOOST_DESCRIBE_CLASS(CustomShapeImage, (Component), (), (), ())
};

} // namespace Quillon
