/*
 * Hosts the workers' tab and the plots' tab, with SwitchTab showing one of them at a time. InitUI
 * initialises both before choosing, so the marks can question the hidden tab as well. From then on
 * the marks follow data subscriptions rather than a per-frame check.
 */
#include "game/ui/economy/Screen_VineYardInfoView.h"

#include "game/model/UserData.h"
#include "game/ui/economy/TabFromParam.h"
#include "game/world/camera/MainCamera.h"

REGISTER_COMPONENT(Screen_VineYardInfoView)

using Quillon::UserData;

void Screen_VineYardInfoView::Open(Screen_VineYardInfoTab tab) { Show(ShowType::Change, ViewLayerType::Main, {tab}); }

void Screen_VineYardInfoView::InitUI() {
    BaseView::InitUI();
    if (_tabNPC) _tabNPC->Init();
    if (_tabForest) _tabForest->Init();
    const ViewParams& parameters = GetData();
    // Opened without parameters, the screen starts on the workers.
    SwitchTab(parameters.empty() ? Screen_VineYardInfoTab::NPC : TabFromParam<Screen_VineYardInfoTab>(parameters[0]));
    // The map record holds the coin balance, so the marks follow every payment.
    UserData::MapData.Subscribe(*this, [this](const auto&) { RefreshNpcMark(); });
    // Hiring or training changes the workers' record, which the answer for this mark may depend on
    // besides the coins.
    UserData::NPCOfVineyardData.Subscribe(*this, [this](const auto&) { RefreshNpcMark(); });
    UserData::MapData.Subscribe(*this, [this](const auto&) { RefreshForestMark(); });
}

// The tab itself decides whether something can be done; the mark needs both the node and the tab,
// and otherwise stays as it is.
void Screen_VineYardInfoView::RefreshNpcMark() {
    if (go_Notify_NPC && _tabNPC) go_Notify_NPC->SetActive(_tabNPC->CanHireOrUpgrade_NPC());
}

void Screen_VineYardInfoView::RefreshForestMark() {
    if (go_Notify_Forest && _tabForest) go_Notify_Forest->SetActive(_tabForest->CanBuyVineYard());
}

// Stores the choice for CurrentTab, then sets contents and button looks from the same flags.
void Screen_VineYardInfoView::SwitchTab(Screen_VineYardInfoTab tab) {
    _tab = tab;
    const bool npc = tab == Screen_VineYardInfoTab::NPC;
    const bool forest = tab == Screen_VineYardInfoTab::Forest;
    if (_tabNPC) _tabNPC->GetNode().SetActive(npc);
    if (_tabForest) _tabForest->GetNode().SetActive(forest);
    if (_npcTabSelected) _npcTabSelected->SetActive(npc);
    if (_forestTabSelected) _forestTabSelected->SetActive(forest);
}

bool Screen_VineYardInfoView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                      const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "CloseScreen_VineYardInfo")
        Close(nullptr, true);
    else if (eventName == "Screen_VineYardInfo_NPC")
        SwitchTab(Screen_VineYardInfoTab::NPC);
    else if (eventName == "Screen_VineYardInfo_Forest")
        SwitchTab(Screen_VineYardInfoTab::Forest);
    // Reached for the handled names too, so the base class sees each event.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}

void Screen_VineYardInfoView::OnEnabled() {
    BaseView::OnEnabled();
    MainCamera::Rendering(false);
}

void Screen_VineYardInfoView::OnDisabled() {
    BaseView::OnDisabled();
    // Pairs with OnEnabled; without it the world would remain undrawn once the screen is left.
    MainCamera::Rendering(true);
}
