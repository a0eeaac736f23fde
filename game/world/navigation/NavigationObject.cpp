/*
 * Keeps its id and registers itself under it, so focus requests can find its node.
 */
#include "game/world/navigation/NavigationObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/navigation/NavigationManager.h"

REGISTER_COMPONENT(NavigationObject)

void NavigationObject::Init(const std::string& id) {
    _id = id;
    NavigationManager::Instance().Register(id, *this);
}
