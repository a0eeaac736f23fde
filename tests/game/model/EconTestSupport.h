#pragma once
// A fresh economy for each test: nothing made, the log captured, a throw-away asset folder holding the game's key
// table and whatever small sheets the test writes, a virtual clock standing at a fixed local time, a seeded random
// source, and a store in a folder of the test's own that can be closed and opened again as the next run.
//
//     TEST_F(EconTest, ...) {
//         Sheet("ConfigMachine", "ID\tCoin\nm1\t100\n");
//         LoadSave();                      // defaults, then the stored keys, then the mend pass
//         ...
//         NextRun();                       // the game ends and starts again on the same save
//         LoadSave();
//     }
#include "../../framework/core/TestSheet.h"
#include "../../framework/core/TestStoreFolder.h"
#include "../common/TempAssets.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Store.h"
#include "engine/base/Time.h"
#include "framework/core/DeviceStore.h"
#include "framework/core/Lifetime.h"
#include "framework/core/LocalSaveSystem.h"
#include "game/data/ConfigMap.h"
#include "game/model/UserData.h"
#include "game/services/production/CoinManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

class EconTest : public ::testing::Test, protected TestStoreFolder {
protected:
    static constexpr uint64_t Seed = 20260105;

    void SetUp() override {
        MakeStoreFolder("econ");
        assets = std::make_unique<TempAssets>();
        assets->Write("Configs/ConfigProperty.tsv", ReadSource("assets/Configs/ConfigProperty.tsv"));
        Log::SetSink([this](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        Quillon::Lifetime::TeardownAll();
        int64_t start = 0;
        ticks::ParseIso("2026-01-05T12:00:00", start);
        clock = std::make_shared<VirtualClock>(start, 7 * ticks::PerHour);
        Time::InstallClock(clock);
        Time::Reset();
        Random::Seed(Seed);
        OpenStore();
    }
    void TearDown() override {
        _save.reset();
        Quillon::Lifetime::TeardownAll();
        RemoveStoreFolder();
        Time::InstallClock(std::make_shared<SystemClock>());
        Time::Reset();
        Log::SetSink({});
        assets.reset();
    }

    // A small table for this test, as Configs/<name>.tsv: a row of column names, then rows, tab-separated; the title
    // and type lines are added. Write it before the table's first use: a table is read once per run.
    void Sheet(const std::string& name, const std::string& text) {
        assets->Write("Configs/" + name + ".tsv", TestSheet(name, text));
    }

    // The start of a run as far as the save goes: the save service, the defaults, the stored keys read over them,
    // then the mend pass.
    void LoadSave() {
        _save = std::make_unique<Quillon::LocalSaveSystem>();
        _save->Setup();
        Quillon::UserData::LoadSave();
    }

    // The player on the map (a ConfigMap id) with the balance, as the coin service holds it after start-up. After
    // LoadSave.
    void PlayOn(const std::string& mapId, double coins) {
        Quillon::UserData::MapId.Set(mapId);
        const auto& maps = Quillon::ConfigMap::Instance().Index();
        auto row = maps.find(mapId);
        Quillon::UserMapData economy;
        economy.MapId = row == maps.end() ? 0 : row->second.Index;
        economy.TotalCoin = coins;
        Quillon::UserData::MapData.Value()->Owner.insert_or_assign(mapId, economy);
        CoinManager::Instance().Init();
    }

    // Local ticks now, as the game reads them.
    int64_t Now() const { return Time::NowLocalTicks(); }
    // Moves the wall clock on, as a frame that long would.
    void Advance(double seconds) {
        clock->Advance(seconds);
        Time::BeginFrame(static_cast<float>(seconds));
    }

    // The game ending and starting again on the same save. The sheets and the clock stay; call LoadSave again.
    void NextRun() {
        _save.reset();
        Quillon::Lifetime::TeardownAll();
        CloseStore();
        OpenStore();
    }
    // What the store holds under the key, as written.
    std::string Stored(std::string_view key) const { return store->Get(key).value_or(""); }

    bool Logged(std::string_view text) const { return logged.find(text) != std::string::npos; }

    std::unique_ptr<TempAssets> assets;
    std::shared_ptr<VirtualClock> clock;
    std::string logged;

private:
    static std::string ReadSource(const std::string& path) {
        std::ifstream file(std::filesystem::path(SUNPRESS_SOURCE_DIR) / path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::unique_ptr<Quillon::LocalSaveSystem> _save;
};
