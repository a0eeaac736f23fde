/*
 * Makes a node in the current scene and returns the hook component added to it.
 */
#include "game/platform/PlatformObject.h"

#include "engine/scene/Scene.h"

REGISTER_COMPONENT(PlatformObject)

Ref<PlatformObject> PlatformObject::Create(std::string name) {
    return Scene::Current().CreateNode(std::move(name)).AddComponent<PlatformObject>();
}
