#pragma once
// The timed offers on the small campaign of the production tests, with a scene for their timers, a raw and a juice
// warehouse whose fill the test sets, and an ad service the test answers: watched to the end, failed, or closed early.
#include "../production/ProductionTestSupport.h"

#include "engine/scene/Scene.h"
#include "game/data/ConfigTutorial.h"
#include "game/model/UserData.h"
#include "game/services/production/BuffManager.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class OfferWorld : public RecordingWorld {
public:
    bool IsRawWarehouseFull() override { return rawFull; }
    float JuiceWarehouseCapacityPercent() override { return juiceFill; }
    bool rawFull = false;
    float juiceFill = 0;
};

class OfferScreens : public RecordingScreens {
public:
    void ShowOpenChest(const std::vector<RewardResultData>& contents) override { chests.push_back(contents); }
    std::vector<std::vector<RewardResultData>> chests;
};

// Holds the ad that was asked for until the test says how it went.
class AdService : public RecordingPlatform {
public:
    void ShowRewardedAds(RewardedAdsPlacement placement, std::function<void()> onRewarded,
                         std::function<void(const std::exception&)> onError, std::function<void()> onClose) override {
        shown.push_back(placement);
        rewarded = std::move(onRewarded);
        error = std::move(onError);
        closed = std::move(onClose);
    }
    void Watch() {
        if (closed) closed();
        if (auto reward = std::exchange(rewarded, nullptr)) reward();
    }
    void Skip() {
        rewarded = nullptr;
        if (closed) closed();
    }
    void Fail() {
        rewarded = nullptr;
        if (error) error(std::runtime_error("No ads available"));
    }
    std::vector<RewardedAdsPlacement> shown;
    std::function<void()> rewarded;
    std::function<void(const std::exception&)> error;
    std::function<void()> closed;
};

class OffersTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // The campaign's vehicles, and the ones the offers name.
        Sheet("ConfigVehicle", "ID\tMaxQuantity\tManagerId\tVehicleInchargeType\n"
                               "wagon\t3\tMng_Wagon\t0\n"
                               "cart\t1\t\t0\n"
                               "RawGrapeWapon\t1\t\t0\n"
                               "WheelBarrow_5\t1\t\t1\n"
                               "DeliveryTruck\t1\t\t1\n");
        Sheet("ConfigVehicleUpgrade",
              "ID\tVehicleType\tUpgradeCostBase\tUpgradeCostRate\tSpeedBase\tSpeedIncreaseRate\t"
              "PurchaseCostBase\tPurchaseCostRate\tMaxLevel\tCapacityBase\n"
              "wagon\t0\t0\t0\t2\t0\t100\t10\t1\t4\n"
              "cart\t1\t50\t2\t3\t0.5\t200\t1\t5\t2\n"
              "RawGrapeWapon\t0\t0\t0\t2\t0\t100\t10\t1\t4\n");
        Sheet("ConfigChest", "ID\tChestType\tCost\tStarRandomRange\tCoin\tMaxRewardSlotAmount\n"
                             "Premium\t1\t50\t3;8\t10\t2\n");
        // The steps the offers wait for, so that a reload keeps them.
        Sheet("ConfigTutorial", "ID\n9\n12\n22\n");
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        ProductionTest::TearDown();
        scene.reset();
    }

    // The game starts on the save, as the loading screen starts it.
    void Begin() {
        Start();
        InstallOfferPorts();
    }
    // The game closes and starts again on the same save; the clock stays where it is.
    void Reopen() {
        Restart();
        InstallOfferPorts();
    }

    // Frames of a tenth of a second, the wall clock moving with them.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock->Advance(0.1);
            scene->RunFrame(0.1f);
        }
    }
    // Frames until the condition holds; false when it does not within the limit.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += 0.1) {
            if (done()) return true;
            Run(0.1);
        }
        return done();
    }
    // Seconds of frames until the condition holds, or -1.
    double SecondsUntil(const std::function<bool()>& done, double limit) {
        double t = 0;
        for (; t < limit; t += 0.1) {
            if (done()) return t;
            Run(0.1);
        }
        return done() ? t : -1;
    }

    // Runs until the condition holds, which must take from `from` to `to` seconds.
    void ExpectWait(const std::function<bool()>& done, double from, double to) {
        const double waited = SecondsUntil(done, to + 1);
        EXPECT_GE(waited, from);
        EXPECT_LE(waited, to);
    }
    void Pass(std::initializer_list<TutorialStep> steps) {
        for (TutorialStep step : steps)
            Quillon::UserData::TutorialData.Value()->Completed.push_back(step);
        Quillon::UserData::TutorialData.Raise();
    }
    void OwnWagon() {
        Quillon::UserData::VehicleData.Value()->Owner.insert_or_assign("RawGrapeWapon", 1);
        Quillon::UserData::VehicleData.Raise();
    }
    static float Buff(const std::string& target) {
        return BuffManager::Instance().GetBuffTarget(target, AttributeType::Speed);
    }
    static float Income(const std::string& target) {
        return BuffManager::Instance().GetBuffTarget(target, AttributeType::InCome);
    }

    std::unique_ptr<Scene> scene;
    std::shared_ptr<OfferWorld> offerWorld;
    std::shared_ptr<OfferScreens> offerScreens;
    std::shared_ptr<AdService> ads;

private:
    void InstallOfferPorts() {
        offerWorld = std::make_shared<OfferWorld>();
        offerScreens = std::make_shared<OfferScreens>();
        ads = std::make_shared<AdService>();
        WorldPort::Install(offerWorld);
        ScreenPort::Install(offerScreens);
        PlatformPort::Install(ads);
    }
};
