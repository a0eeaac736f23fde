#pragma once
// The shapes of a tween's progress. Each maps 0..1 onto 0..1; the back and elastic shapes overshoot on the way.
#include <boost/describe.hpp>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InCirc,
    OutCirc,
    InOutCirc,
    OutElastic,
    OutBounce,
    OutQuint
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InBack, OutBack, InOutBack, InCirc, OutCirc, InOutCirc, OutElastic, OutBounce, OutQuint)

// t is clamped to 0..1; the ends map exactly onto 0 and 1.
float ApplyEase(Ease ease, float t);
