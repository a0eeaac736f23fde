/*
 * Lights and environments list themselves while they are enabled, and Sun and Of pick the first
 * active one that belongs to the given scene.
 */
#include "engine/render/Light.h"

#include "engine/render/SceneList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Light)
REGISTER_COMPONENT(Environment)

glm::vec3 Light::Direction() const { return GetNode().Forward(); }

void Light::OnEnabled() { SceneList<Light>::Add(this); }
void Light::OnDisabled() { SceneList<Light>::Remove(this); }

Light* Light::Sun(const Scene& scene) {
    for (Light* light : SceneList<Light>::Items())
        if (light->IsActiveAndEnabled() && &light->GetScene() == &scene) return light;
    return nullptr;
}

void Environment::OnEnabled() { SceneList<Environment>::Add(this); }
void Environment::OnDisabled() { SceneList<Environment>::Remove(this); }

const Environment& Environment::Of(const Scene& scene) {
    // Static because Of returns a reference, which must stay valid after the call when no
    // environment matches.
    static const Environment defaults;
    for (Environment* environment : SceneList<Environment>::Items())
        if (environment->IsActiveAndEnabled() && &environment->GetScene() == &scene) return *environment;
    return defaults;
}
