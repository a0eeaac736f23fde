/*
 * Looks up a hold point by index and hangs products on it; both attach calls resolve the point
 * before they touch the placeholders or the product.
 */
#include "game/world/machines/ModelMachine.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ModelMachine)

Node* ModelMachine::Point(int index) const {
    if (index < 0 || index >= static_cast<int>(_pojnts.size())) return nullptr;
    return _pojnts[static_cast<size_t>(index)].Get();
}

// Nothing in this class shows the placeholders again, so one successful attach leaves them off.
void ModelMachine::HidePlaceholders() {
    for (const Ref<Node>& placeholder : _inMeshObject)
        if (placeholder) placeholder->SetActive(false);
}

bool ModelMachine::AttachToPoint(Node& product, int index) {
    Node* point = Point(index);
    if (!point) return false;
    HidePlaceholders();
    product.SetParent(point, false);
    product.SetLocalScale(glm::vec3(1));
    product.SetLocalPosition(glm::vec3(0));
    // The quaternion takes w first, so this is the identity rotation.
    product.SetLocalRotation(glm::quat(1, 0, 0, 0));
    return true;
}

bool ModelMachine::AttachToPointNonReset(Node& product, int index) {
    Node* point = Point(index);
    if (!point) return false;
    HidePlaceholders();
    product.SetParent(point, true);
    return true;
}
