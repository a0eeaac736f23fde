/*
 * Shows one card out of the list passed in as a parameter and redraws it whole on every change.
 * InitUI takes the list and the start index, then UpdateInfo draws from them; paging, a delivery
 * of the manager record and RefreshView all end in UpdateInfo too. UpdateInfo also hands the shown
 * card to the controller, so that a click on the button acts on what is on screen. The click
 * itself draws nothing: the service changes the record, and the subscription brings the redraw.
 */
#include "game/ui/main/NpcManagerInfoPopupView.h"

#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/common/GameDefine.h"
#include "game/common/GameSprite.h"
#include "game/data/ConfigMachine.h"
#include "game/data/ConfigProductionChain.h"
#include "game/data/ConfigVehicle.h"
#include "game/model/UserData.h"
#include "game/model/UserMachineData.h"
#include "game/model/UserNPCManager.h"
#include "game/services/production/MachineService.h"
#include "game/ui/main/MainGameView.h"

#include <algorithm>

REGISTER_COMPONENT(NpcManagerInfoPopupView)

using Quillon::ConfigNPCManagerData;
using Quillon::UserData;
using Quillon::UserNPCManager;

namespace {
NPCManagerService& Managers() { return NPCManagerService::Instance(); }

// The picture of a machine, vehicle or store: "Machine/Upgrade_<id>_Lv<level>"; none for no id.
SpriteRef PictureOf(const std::string& id, int level) {
    GameSprite* sprites = GameSprite::Instance();
    return sprites && !id.empty() ? sprites->GetUpgradeSpriteByMachine(id, level) : SpriteRef();
}

template <class Rows, class Predicate>
const auto* FirstRow(const Rows& rows, Predicate&& predicate) {
    // The result points into the rows passed in, so they must outlive it; null means that no row
    // matched.
    auto found = std::find_if(rows.begin(), rows.end(), predicate);
    return found == rows.end() ? nullptr : &*found;
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}
} // namespace

void NpcManagerInfoPopupController::Click() {
    // Nothing is set until UpdateInfo has drawn a card, so a click on an empty popup does nothing.
    if (!_dat) return;
    // By value: unlocking raises the manager key, which redraws the popup and may replace what it shows.
    const std::string id = _dat->ConfigNPCManagerID();
    // One click does one thing: a card that becomes upgradable through this unlock waits for the
    // next click.
    if (Managers().CanUnlock(id))
        Managers().Unlock(id);
    else if (Managers().CanUprade(id))
        Managers().Upgrade(id);
}

// ---- Opening -------------------------------------------------------------------------------------------------------

void NpcManagerInfoPopupView::Show(ShowType showType, ViewLayerType layer, ViewParams parameters) {
    BaseView::Show(PrefabPath(), showType, layer, std::move(parameters));
    MainGameView::Close(ViewLayerType::Main);
}

void NpcManagerInfoPopupView::Open(std::vector<std::shared_ptr<UserNPCManager>> cards, int startIndex) {
    BaseView::Show(PrefabPath(), ShowType::Push, ViewLayerType::Topmost,
                   {NpcManagerInfoPopupData{startIndex, std::move(cards)}});
}

void NpcManagerInfoPopupView::InitUI() {
    BaseView::InitUI();
    // Opened without its parameter, the popup gets an empty list, and UpdateInfo then returns
    // before drawing.
    curr_Data = Parameter<NpcManagerInfoPopupData>(0).value_or(NpcManagerInfoPopupData{});
    currentIndex = curr_Data.startIndex;
    UpdateInfo();
    UserData::NPCManagerData.Subscribe(*this, [this](const auto&) { UpdateInfo(); });
}

// ---- Drawing -------------------------------------------------------------------------------------------------------

void NpcManagerInfoPopupView::UpdateInfo() {
    const auto& cards = curr_Data.lst_UserNPCManager;
    if (cards.empty()) return;
    // Any index outside the list goes back to the first card: with three cards, both 3 and -1
    // become 0. This is the only range check, so it has to come before the list is indexed.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(cards.size())) currentIndex = 0;
    // Held, not copied: the wrapper is the live card, and the list keeps it alive while the key is raised.
    const std::shared_ptr<UserNPCManager> user = cards[static_cast<size_t>(currentIndex)];
    if (!user) return;
    const std::string id = user->ConfigNPCManagerID();
    const ConfigNPCManagerData& row = user->Config();

    DrawMachineIcon(row);
    DrawPager();

    // Set on every redraw, since paging changes the card and Click works on the controller's copy
    // of the pointer.
    GetScreenController().SetData(user);
    _id = id;
    if (_rarityComp) _rarityComp->SetRarity(user->Rarity());
    if (_npcManagerName) _npcManagerName->Value = user->Name();
    if (_img_ManagerAvatar && GameSprite::Instance())
        _img_ManagerAvatar->Sprite = GameSprite::Instance()->GetSprite_Manager(id);
    if (_curLevel) _curLevel->Value = TextFormat::Format("Lv.{0}", user->Level());

    DrawParts(*user, id);

    if (_txt_ButtonTitle) {
        const auto& captions = GameDefine::dic_stringCardManagerStatus();
        // A status with no caption clears the title, so the previous card's caption does not
        // linger.
        auto caption = captions.find(Managers().GetCardManagerStatus(id));
        _txt_ButtonTitle->Value = caption == captions.end() ? std::string() : caption->second;
    }
    if (_decs) _decs->Value = "Expertise: " + row.NickName;
    if (attributeStat) attributeStat->SetStat(user);
}

// Picks the icon in two passes: first the machine that names this manager, then, for a manager of
// vehicles or storage, a picture that replaces the first one. A manager that matches no row ends
// with an empty sprite, because PictureOf gives none for an empty id.
void NpcManagerInfoPopupView::DrawMachineIcon(const ConfigNPCManagerData& row) {
    if (!_img_MachineIcon) return;
    const auto& machines = Quillon::ConfigMachine::Instance().dataArray();
    const auto* machine = FirstRow(machines, [&](const auto& m) { return m.NPCManagerId == row.ID; });
    const std::string machineId = machine ? machine->ID : std::string();
    // The picture level is the evolve milestone plus one: a built machine at milestone 0 shows
    // level 1, the same picture as a machine not built yet, and milestone 2 shows level 3.
    if (auto built = MachineService::Instance().UserMachineData(machineId)) {
        _img_MachineIcon->GetNode().SetActive(true);
        _img_MachineIcon->Sprite = PictureOf(machineId, built->CurrentEvolveMilestone() + 1);
    } else {
        _img_MachineIcon->Sprite = PictureOf(machineId, 1);
    }
    // Vehicles and stores use the level 0 picture, whatever their own progress.
    if (row.AreaInCharge == AreaInCharge::Vehicle) {
        const auto& vehicles = Quillon::ConfigVehicle::Instance().dataArray();
        const auto* vehicle = FirstRow(vehicles, [&](const auto& v) { return v.ManagerId == row.ID; });
        _img_MachineIcon->Sprite = PictureOf(vehicle ? vehicle->ID : std::string(), 0);
    } else if (row.AreaInCharge == AreaInCharge::Storage) {
        const auto& stores = Quillon::ConfigStorage::Instance().dataArray();
        // A store is matched only by the first manager in its list, and the empty test has to come
        // before front().
        const auto* store = FirstRow(
            stores, [&](const auto& s) { return !s.NpcManagerId.empty() && s.NpcManagerId.front() == row.ID; });
        _img_MachineIcon->Sprite = PictureOf(store ? store->ID : std::string(), 0);
    }
}

void NpcManagerInfoPopupView::DrawPager() {
    const int count = static_cast<int>(curr_Data.lst_UserNPCManager.size());
    // With one card or none there is nowhere to page to, so both arrows go.
    if (count < 2) {
        SetActive(btn_Left, false);
        SetActive(btn_Right, false);
        return;
    }
    // The arrows stop at the ends: of three cards, index 0 shows only the right arrow, index 1
    // shows both and index 2 only the left.
    SetActive(btn_Left, currentIndex != 0);
    SetActive(btn_Right, currentIndex < count - 1);
}

// Draws the glow, the grey portrait, the parts bar and the two prices on the button. The count of
// parts comes from the card itself when it is owned and from the save when it is not, and the same
// count then feeds both the bar and the button.
void NpcManagerInfoPopupView::DrawParts(const UserNPCManager& user, const std::string& id) {
    const UserNPCManager::LevelValue price = user.ValueAtLevel();
    const bool owned = Managers().IsOwned(id);
    SetActive(_go_Glow, owned);
    int held = 0;
    if (owned) {
        held = user.PartNum();
        if (_grayScaleImg) {
            _grayScaleImg->SetEnabled(false);
            _grayScaleImg->GetNode().SetActive(false);
            _grayScaleImg->GetNode().SetActive(true);
        }
    } else {
        // The wrapper of a card not unlocked holds no parts; the save does.
        held = UserData::NPCManagerData.Value()->PartsHeld(id);
        if (_grayScaleImg) _grayScaleImg->SetEnabled(true);
    }

    const int needed = price.CardCost;
    // A card at its top level shows a full bar and "MAX" in place of the count.
    if (user.IsMax()) {
        if (_levelProgress) _levelProgress->Value = "MAX";
        if (_levelProgressBar) _levelProgressBar->SetSliderValue(1, !_barShown);
    } else {
        if (_levelProgress) _levelProgress->Value = TextFormat::Format("{0}/{1}", held, needed);
        // A cost of zero leaves the bar empty and avoids a division by zero; otherwise 12 parts of
        // 20 give "12/20" and a fill of 0.6.
        const float fill = needed == 0 ? 0.0f : static_cast<float>(held) / static_cast<float>(needed);
        if (_levelProgressBar) _levelProgressBar->SetSliderValue(fill, !_barShown);
    }

    _barShown = true;

    const int64_t stars = UserData::Star.Value();
    // Two prices, parts first and stars second, each with its own flag for whether it is covered:
    // 20 parts of 20 is enough, and being short of stars does not change the parts entry.
    if (_btnUnlock)
        _btnUnlock->SetState({
            {std::to_string(held), std::to_string(needed), RewardType::ManagerCard, static_cast<int>(user.Rarity()),
             held >= needed},
            {DoubleExtensions::ConvertToString(stars), std::to_string(price.StarCost), RewardType::Star, 0,
             stars >= price.StarCost},
        });
}

// ---- Events --------------------------------------------------------------------------------------------------------

void NpcManagerInfoPopupView::OnClickChangeIndex(int NextIndex) {
    // The sum may leave the list here; UpdateInfo brings it back into range before using it.
    currentIndex += NextIndex;
    UpdateInfo();
}

bool NpcManagerInfoPopupView::OnEvent(Quillon::UI::IEventSender* sender, UIEventType eventType,
                                      const std::string& eventName, const EventParams& eventParams) {
    if (eventName == "BtnEventNameUnlock") {
        GetScreenController().Click();
    } else if (eventName == "OnClickChangeIndex") {
        // An event with no parameter, or with one that is not a whole number, moves nothing.
        const auto step = eventParams.empty() ? std::nullopt : TextFormat::ParseInteger<int>(eventParams.front());
        if (step) OnClickChangeIndex(*step);
    }
    // The base gets the event as well, whether or not it was handled here, and its answer is the
    // one returned.
    return BaseView::OnEvent(sender, eventType, eventName, eventParams);
}
