/*
 * Holds the steps that card kinds share: Bind resolves an id to its table row and live wrapper,
 * and Listen ties OnDataUpdate to the manager data. Init must call Bind first, because the drawing
 * after it reads _dat and _npc.
 */
#include "game/ui/managers/NpcManagerCardItem.h"

#include "game/model/UserData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/NPCManagerService.h"
#include "game/ui/main/NpcManagerInfoPopupView.h"

#include <string>

REGISTER_COMPONENT(NpcManagerCardItem)
REGISTER_COMPONENT(NpcManagerCardItemSimple)

using Quillon::UserData;

void NpcManagerCardItem::OnCreated() {
    if (_btn) _btn->OnClick.Subscribe(*this, [this] { ClickBtn(); });
}

bool NpcManagerCardItem::Bind(const std::string& id) {
    const auto& rows = Quillon::ConfigNPCManager::Instance().Index();
    auto row = rows.find(id);
    // Tested before a field is written, so a failed Bind keeps the earlier manager whole.
    if (row == rows.end()) return false;
    _id = id;
    _dat = row->second;
    _npc = NPCManagerService::Instance().GetInfo(id);
    return true;
}

void NpcManagerCardItem::Listen() {
    _disposalbe = UserData::NPCManagerData.Subscribe([this](const auto&) { OnDataUpdate(); });
}

void NpcManagerCardItem::Init(const std::string& id) {
    if (!Bind(id)) return;
    if (_name) _name->Value = _dat.Name;
    OnDataUpdate();
    Listen();
}

void NpcManagerCardItem::ClickBtn() {
    // A list of one, opened at its index 0; an unbound card ignores the tap.
    if (_npc) NpcManagerInfoPopupView::Open({_npc}, 0);
}

void NpcManagerCardItemSimple::Init(const std::string& id) {
    if (!Bind(id)) return;
    if (_levellvl) _levellvl->Value = std::to_string(_npc->Level());
    OnDataUpdate();
    Listen();
}
