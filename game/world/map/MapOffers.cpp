// The map's start of the timed offers: the extra-logs wagons still owed, the flash sale, and the VIP investor with
// his car, which come and go as his offer does. Everything subscribed here ends with the map.
#include "game/model/UserData.h"
#include "game/services/ScreenPort.h"
#include "game/services/offers/ExtraLogManager.h"
#include "game/services/offers/FlashSaleManager.h"
#include "game/services/offers/VipInvestorController.h"
#include "game/services/progression/TutorialManager.h"
#include "game/world/map/Map.h"

using namespace Quillon;

void Map::StartOffers() {
    ExtraLogManager::Instance().Init();
    if (auto extraLog = UserData::ExtraLogData.Value(); extraLog && extraLog->RemainingLog > 0) ContinueExtraLog();
    FlashSaleManager::Instance().Init();

    VipInvestorController& investor = VipInvestorController::Instance();
    investor.AvailableCommand.Subscribe(*this, [this](bool available) {
        HandleVipInvestor(available, [] {
            if (VipInvestorController::Instance().Available()) ScreenPort::Get().ShowVipInvestor();
        });
    });
    investor.Init();

    // The offers that wait for the wagon-buying step start the moment it is done.
    TutorialManager::Instance().CompleteTutorialCommand.Subscribe(*this, [](TutorialStep step) {
        if (step != TutorialStep::PurchaseVehicle2) return;
        ExtraLogManager::Instance().Init();
        FlashSaleManager::Instance().Init();
    });
}
