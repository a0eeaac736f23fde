/*
 * Draws a small chest into a texture and plays its opening. OnCreated makes the texture and hands
 * it to the chest camera, Open restarts the tweens and strings four hops into the sequence kept in
 * _hops, and OnDestroyed kills that sequence and lets go of the texture.
 */
#include "game/ui/chest/Chest3DPreview.h"

#include "engine/animation/TweenPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

#include <cmath>

REGISTER_COMPONENT(Chest3DPreview)

void Chest3DPreview::OnCreated() {
    _renderTexture = Texture::RenderTarget(TextureSize, TextureSize);
    if (_chestCamera) _chestCamera->Target = _renderTexture;
}

void Chest3DPreview::OnDestroyed() {
    if (_hops) _hops->Kill();
    if (_chestCamera) _chestCamera->Target.reset();
    _renderTexture.reset();
}

// Draws again until the point falls inside the unit circle, so diagonals are not favoured: (0.9,
// 0.9) is rejected, as 1.62 > 1, while (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8).
glm::vec2 Chest3DPreview::RandomDirection() {
    glm::vec2 point;
    do {
        point = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1);
    const float length = glm::length(point);
    return length <= 1e-5f ? glm::vec2(0) : point / length;
}

std::shared_ptr<Tween> Chest3DPreview::Hop(Node& chest, glm::vec3 local, float seconds) {
    Node* parent = chest.Parent();
    // Jump is given a world position, so the landing point is converted from the parent's space
    // first.
    const glm::vec3 world = parent ? parent->TransformPoint(local) : local;
    auto hop = Tweens::Jump(chest, world, 1, 1, seconds);
    hop->SetEase(Ease::InSine);
    return hop;
}

void Chest3DPreview::Open() {
    if (_chestAnim && _chestcaseAnim && _chestVFX) {
        Node& chest = *_chestAnim;
        TweenPlayer::Restart(chest, "OpenChest");
        const glm::vec3 rest = chest.LocalPosition();
        const auto step = [&rest] {
            const float dx = RandomDirection().x;
            const float dz = RandomDirection().y;
            return glm::vec3(0.5f * dx, rest.y, 0.5f * dz);
        };
        // Otherwise a second Open would leave two sequences moving one chest.
        if (_hops) _hops->Kill();
        _hops = Tweens::MakeSequence();
        // The last hop lands on rest, so the chest ends where it started.
        _hops->Append(Hop(chest, step(), 0.15f))
            .Append(Hop(chest, step(), 0.2f))
            .Append(Hop(chest, step(), 0.35f))
            .Append(Hop(chest, rest, 0.25f));
        _hops->SetTarget(chest);
        TweenPlayer::Restart(*_chestcaseAnim, "OpenChest");
        _chestVFX->Play(true);
    }
    if (_chestSFX) _chestSFX->Play();
}
