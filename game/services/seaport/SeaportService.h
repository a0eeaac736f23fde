#pragma once
// The seaport: its storage of product, food and water, the story missions its cards wait for, and the skips of its
// timers. Every change of SeaportData is saved before the call returns.
#include "engine/base/Signal.h"
#include "framework/core/Lifetime.h"

class SeaportService : public Quillon::Single<SeaportService> {
public:
    // Food and water granted as rewards; a full storage lets the surplus go.
    void UpdateFoodInSeaportStorage(int n);
    void UpdateWaterInSeaportStorage(int n);
    // A finished story mission that port-order cards may depend on; once per mission.
    void SaveSeaportMissionComplete(int missionID);
    // A time-travel token: the running phase build and the chosen port order's batch both come that much sooner.
    void SkipByTimeTravel(int skipMinutes);

    // The storage stock changed.
    Command<> UpdateResourceInStorageCommand;
    // The running build timer is to be checked again at once.
    Command<> UpdateCooldownTimeCommand;
    // A port order's batch was shortened.
    Command<> SkipSeaportOrderTime;

private:
    friend class Quillon::Single<SeaportService>;
    SeaportService() = default;

    static void Save();
    void AddToStorage(int& current, int capacity, int n);
};
