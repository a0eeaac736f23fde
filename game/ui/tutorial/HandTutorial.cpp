/*
 * Flips two pictures on a timer and writes the current one to whichever renderer OnStart found.
 * Until the first flip the node keeps the picture it came with.
 */
#include "game/ui/tutorial/HandTutorial.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIImage.h"
#include "game/common/GameSprite.h"

REGISTER_COMPONENT(HandTutorial)

void HandTutorial::OnStart() {
    _image = Ref<UIImage>(GetNode().GetComponent<UIImage>());
    _spriteRenderer = Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>());
    if (GameSprite* atlas = GameSprite::Instance()) {
        sprites[0] = atlas->GetSprite_General("hand_tutorial");
        sprites[1] = atlas->GetSprite_General("hand_tutorial2");
    }
}

void HandTutorial::OnUpdate(float dt) {
    _currentTime += dt;
    if (_currentTime < Duration) return;
    // The excess is dropped, so a long frame flips once: 0.5 seconds at a Duration of 0.2 gives
    // one flip, not two.
    _currentTime = 0;
    _currentSprite = (_currentSprite + 1) % static_cast<int>(sprites.size());
    ShowSprite(_currentSprite);
}

void HandTutorial::ShowSprite(int index) {
    const SpriteRef& sprite = sprites[static_cast<size_t>(index)];
    if (_image) _image->Sprite = sprite;
    // SetSprite takes the sprite itself, so an empty reference is skipped here.
    if (_spriteRenderer && sprite) _spriteRenderer->SetSprite(*sprite);
}
