#pragma once
// The economy with a scene for the services' timers, a stand-in world whose juice warehouse holds what the test puts
// in it, a current map with its coins, and the small sheets the orders read.
#include "game/model/EconTestSupport.h"

#include "engine/scene/Scene.h"
#include "game/services/WorldPort.h"
#include "game/services/production/CoinManager.h"

#include <memory>
#include <string>
#include <vector>

class StandInWorld : public WorldPort {
public:
    std::vector<StoredProduct> JuiceWarehouseProducts() override { return goods; }
    std::vector<ProductType> GetProductsTypeCantProduce() override { return cantProduce; }

    // n products of the type, each worth coin x log.
    void Stock(ProductType type, int n, double coin = 10, float log = 2) {
        for (int i = 0; i < n; ++i)
            goods.push_back({type, coin, log, 0});
    }

    std::vector<StoredProduct> goods;
    std::vector<ProductType> cantProduce;
};

class OrderTest : public EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        scene = std::make_unique<Scene>();
        world = std::make_shared<StandInWorld>();
    }
    void TearDown() override {
        EconTest::TearDown();
        scene.reset();
    }

    // The save loaded, the world installed and a first map with its coins.
    void Start() {
        LoadSave();
        WorldPort::Install(world);
        Quillon::UserData::MapId.Set("m1");
        CoinManager::Instance().Init();
    }

    // Frames of a tenth of a second, the clock moving with them.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock->Advance(0.1);
            scene->RunFrame(0.1f);
        }
    }

    static Quillon::OrderData& Orders() { return *Quillon::UserData::OrderData.Value(); }

    // Customers, and the free chest that orders may drop.
    void CustomerSheets() {
        Sheet("ConfigAvatar", "ID\tAvatarType\tChat\tChatReject\n"
                              "c1\t0\thi\tbye\n"
                              "c2\t0\t\t\n"
                              "c3\t0\t\t\n"
                              "c4\t0\t\t\n"
                              "s1\t3\t\t\n"
                              "r1\t1\t\t\n"
                              "p1\t2\t\t\n");
        Sheet("ConfigChest", "ID\tChestType\tOrderDropChance\nfree\t0\t0\npremium\t1\t1\n");
    }

    std::unique_ptr<Scene> scene;
    std::shared_ptr<StandInWorld> world;
};
