/*
 * Runs one train or hire item for a kind of vineyard worker. OnDataUpdate writes the texts and
 * caches the price when the worker record changes, while OnUpdate uses that price each frame to
 * set the colours and the button, since coins can change without the workers changing. ClickBtn
 * passes the press to NPCOfVineyardService and advances the tutorial after a hire.
 */
#include "game/ui/economy/VineYardNpcTabItem.h"

#include "engine/base/Reflect.h"
#include "framework/core/TextFormat.h"
#include "game/common/DoubleExtensions.h"
#include "game/model/UserData.h"
#include "game/model/UserNPCOfVineYard.h"
#include "game/services/production/CoinManager.h"
#include "game/services/production/NPCOfVineyardService.h"
#include "game/services/progression/TutorialManager.h"

#include <cctype>

REGISTER_COMPONENT(VineYardNpcTabItem)

using Quillon::UserData;

namespace {
// "Train" and "Hire" already read so; the rule holds for any name.
std::string Capitalised(std::string_view name) {
    std::string text(name);
    // The cast to unsigned char is required: tolower and toupper are undefined for negative char
    // values other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}
} // namespace

void VineYardNpcTabItem::Init(ItemType itemType, const std::string& npcID) {
    _itemType = itemType;
    _npcID = npcID;
    const std::string_view name = EnumName(itemType);
    if (_title) _title->Value = std::string(name);
    if (_btnText) _btnText->Value = Capitalised(name);
    if (_levelBG) _levelBG->SetActive(itemType == ItemType::Train);
    UserData::NPCOfVineyardData.Subscribe(*this, [this](const auto&) { OnDataUpdate(); });
}

bool VineYardNpcTabItem::CanHireOrUpgrade() const {
    NPCOfVineyardService& workers = NPCOfVineyardService::Instance();
    // Ignores the item's own type, so a train item also answers true when only hiring is possible.
    return workers.CanUpgrade(_npcID) || workers.CanHire(_npcID).first;
}

void VineYardNpcTabItem::OnDataUpdate() {
    if (_npcID.empty()) return;
    NPCOfVineyardService& workers = NPCOfVineyardService::Instance();
    auto worker = workers.GetInfo(_npcID);
    if (_itemType == ItemType::Hire) {
        const auto [can, cost] = workers.CanHire(_npcID);
        _price = cost;
        // Refused while affordable: the limit is reached and the next worker has no price.
        const bool atLimit = !can && cost <= CoinManager::Instance().TotalCoin();
        if (_priceText) _priceText->Value = atLimit ? "MAX" : DoubleExtensions::ConvertToString(cost);
        if (_stat)
            _stat->Value = TextFormat::Format("Quantity: {0}/{1}", workers.Number(_npcID), worker->MaxQuantity());
        return;
    }
    _price = worker->CostUpgrade();
    if (_level) _level->Value = "Lv " + std::to_string(workers.Level(_npcID));
    const int hired = workers.Number(_npcID);
    // The time is shared among the hired workers: a process time of 12 with 3 hired shows 4. With
    // none hired, the fixed "0" avoids dividing by zero.
    const std::string productivity =
        hired > 0 ? DoubleExtensions::ToGameDisplayValue1Digit(worker->ProcessTime() / static_cast<float>(hired)) : "0";
    if (_stat)
        _stat->Value = "Income: " + DoubleExtensions::ConvertToString(worker->Income()) +
                       "/min \nProductivity: " + productivity + "s";
    if (_priceText) _priceText->Value = worker->AtMaxLevel() ? "MAX" : DoubleExtensions::ConvertToString(_price);
}

void VineYardNpcTabItem::OnUpdate(float dt) {
    if (_npcID.empty()) return;
    // Counts down the second that ClickBtn starts; the particles are cleared once, on the frame
    // the timer runs out.
    if (_timeCanPlay_FX > 0) {
        _timeCanPlay_FX -= dt;
        if (_timeCanPlay_FX <= 0 && _fx_Upgrade) _fx_Upgrade->Clear();
    }
    NPCOfVineyardService& workers = NPCOfVineyardService::Instance();
    const bool possible = _itemType == ItemType::Hire ? workers.CanHire(_npcID).first : workers.CanUpgrade(_npcID);
    if (_btn) _btn->Interactable = possible;
    // Needs both enough coins and the service's consent, so a worker at its limit is painted
    // secondary however many coins there are.
    const bool primary = _price <= CoinManager::Instance().TotalCoin() && possible;
    if (_priceText && _priceTextSkinData)
        _priceText->Color = primary ? _priceTextSkinData->PrimaryColor : _priceTextSkinData->SecondaryColor;
    if (_btnText && _btnTextSkinData)
        _btnText->Color = primary ? _btnTextSkinData->PrimaryColor : _btnTextSkinData->SecondaryColor;
}

void VineYardNpcTabItem::ClickBtn() {
    // By value: hiring raises the worker key, whose handlers redraw this item.
    const std::string id = _npcID;
    if (id.empty()) return;
    NPCOfVineyardService& workers = NPCOfVineyardService::Instance();
    if (_itemType == ItemType::Train) {
        // The sparkle answers every press, also one the training refuses.
        if (_timeCanPlay_FX <= 0) {
            _timeCanPlay_FX = 1;
            if (_fx_Upgrade) _fx_Upgrade->Play();
        }
        workers.Upgrade(id);
        return;
    }
    workers.Hire(id);
    // The step is read once: completing one starts the next at once, which this press must not complete too.
    TutorialManager& tutorial = TutorialManager::Instance();
    const TutorialStep step = tutorial.CurrentStep();
    // The number is read after the hire, so the press that raises it from 2 to 3 completes this
    // step.
    if (step == TutorialStep::HireWorker2 && workers.Number(id) == 3) tutorial.CompleteCurrentTutorial();
    if (step == TutorialStep::HirePlanter2) tutorial.CompleteCurrentTutorial();
}
