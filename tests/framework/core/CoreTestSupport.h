#pragma once
// A fresh framework for each test: nothing made, the fixture sheets as the assets, the log captured, and a store in
// a folder of the test's own that can be closed and opened again as the next run of the game.
#include "TestStoreFolder.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "framework/core/DeviceStore.h"
#include "framework/core/Lifetime.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

class CoreTest : public ::testing::Test, protected TestStoreFolder {
protected:
    void SetUp() override {
        MakeStoreFolder("core");
        Assets::SetRoot(std::filesystem::path(SUNPRESS_SOURCE_DIR) / "tests/framework/core/fixtures");
        Log::SetSink([this](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        Quillon::Lifetime::TeardownAll();
    }
    void TearDown() override {
        Quillon::Lifetime::TeardownAll();
        RemoveStoreFolder();
        Log::SetSink({});
    }

    // The game ending and starting again on the same save.
    void NextRun() {
        Quillon::Lifetime::TeardownAll();
        CloseStore();
        OpenStore();
    }

    bool Logged(std::string_view text) const { return logged.find(text) != std::string::npos; }

    std::string logged;
};
