#pragma once
// The tutorial's pointing hand: taps by flipping between a raised and a pressing picture, on an interface image or a
// world sprite, whichever its node has.
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"

#include <boost/describe.hpp>

#include <array>

class SpriteRenderer;
class UIImage;

class HandTutorial : public Component {
public:
    // Seconds each picture stays.
    float Duration = 0.2f;

    int CurrentSprite() const { return _currentSprite; }
    const std::array<SpriteRef, 2>& Sprites() const { return sprites; }

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    void ShowSprite(int index);

    Ref<UIImage> _image;
    Ref<SpriteRenderer> _spriteRenderer;
    float _currentTime = 0;
    int _currentSprite = 0;
    std::array<SpriteRef, 2> sprites;

public:
    BOOST_DESCRIBE_CLASS(HandTutorial, (Component), (Duration), (), ())
};
