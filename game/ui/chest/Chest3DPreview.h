#pragma once
// The chest that opens on the chest screen: a small model with a camera of its own that draws it into a texture, which
// the screen shows in a raw image. Opening plays the chest's and the lid's "OpenChest" tweens, hops the chest about
// in four short jumps (0.95 s in all), starts the sparkle and plays the sound. Destroying the object releases the
// texture and ends whatever is timed on it.
//
//     <Chest3DPreview _chestAnim="Chest" _chestcaseAnim="Chest/Lid" _chestVFX="Chest/Sparkle"
//                     _chestSFX="Chest" _chestCamera="Camera"/>
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>

#include <memory>

class Chest3DPreview final : public Component {
public:
    static constexpr int TextureSize = 512;

    // The chest that hops, with its "OpenChest" tweens, and its lid with its own.
    Ref<Node> _chestAnim;
    Ref<Node> _chestcaseAnim;
    Ref<ParticleSystem> _chestVFX;
    // May be empty.
    Ref<AudioSource> _chestSFX;
    Ref<Camera> _chestCamera;

    const std::shared_ptr<Texture>& RenderTexture() const { return _renderTexture; }
    void Open();
    // The hops under way.
    bool IsHopping() const { return _hops && _hops->IsActive(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // A unit step in a random direction on the ground, or none when the point drawn is too near the middle.
    static glm::vec2 RandomDirection();
    std::shared_ptr<Tween> Hop(Node& chest, glm::vec3 local, float seconds);

    std::shared_ptr<Texture> _renderTexture;
    std::shared_ptr<Sequence> _hops;
};
BOOST_DESCRIBE_STRUCT(Chest3DPreview, (Component), (_chestAnim, _chestcaseAnim, _chestVFX, _chestSFX, _chestCamera))
