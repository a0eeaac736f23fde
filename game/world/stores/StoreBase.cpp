/*
 * Routes map taps to a store. OnCreated picks the node to be tapped, OnEnabled subscribes ClickOn
 * to the map events, and ClickOn passes on only taps on that node.
 */
#include "game/world/stores/StoreBase.h"

#include "engine/scene/Colliders.h"
#include "game/common/GameEvents.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/map/Map.h"

const std::vector<Ref<ISubStorage>>& StoreBase::GetSubStores() const { return _subStores; }

bool StoreBase::CanClick() const { return !TutorialManager::Instance().IsBlockInteract(); }

void StoreBase::ClickOn(const MapInputEvent& evt) {
    // Every listening store hears each tap, so the node comparison picks the one that was hit.
    if (!CanClick() || !_clickTarget || !(evt.ClickedTransform == _clickTarget)) return;
    OnClick(evt);
}

void StoreBase::OnCreated() {
    MainObject::OnCreated();
    if (!Clickable()) return;
    if (auto* collider = GetNode().GetComponentInChildren<Collider>(true)) _clickTarget = &collider->GetNode();
}

void StoreBase::OnEnabled() {
    MainObject::OnEnabled();
    // The flag keeps a repeated enable from adding the handler twice, which would answer one tap
    // twice.
    if (!Clickable() || _listening) return;
    Map::Events().AddEventHandler(EVENT_HANDLER(*this, ClickOn));
    _listening = true;
}

void StoreBase::OnDisabled() {
    if (_listening) {
        Map::Events().RemoveEventHandler(EVENT_HANDLER(*this, ClickOn));
        _listening = false;
    }
    MainObject::OnDisabled();
}
