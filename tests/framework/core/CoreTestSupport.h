#pragma once
// A fresh framework for each test: nothing made, the fixture sheets as the assets, the log captured, and a store in
// a folder of the test's own that can be closed and opened again as the next run of the game.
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

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        _folder = std::filesystem::temp_directory_path() /
                  ("sunpress-core-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_folder);
        Assets::SetRoot(std::filesystem::path(SUNPRESS_SOURCE_DIR) / "tests/framework/core/fixtures");
        Log::SetSink([this](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        Quillon::Lifetime::TeardownAll();
    }
    void TearDown() override {
        Quillon::Lifetime::TeardownAll();
        CloseStore();
        Log::SetSink({});
        std::filesystem::remove_all(_folder);
    }

    // Opens the store of this test and hands it to the framework.
    Store& OpenStore() {
        std::string error;
        store = Store::Open(_folder, &error);
        EXPECT_TRUE(store) << error;
        Quillon::DeviceStore::Use(store.get());
        return *store;
    }
    // Commits and lets the folder go, as the game does when it ends.
    void CloseStore() {
        Quillon::DeviceStore::Use(nullptr);
        store.reset();
    }
    // The game ending and starting again on the same save.
    void NextRun() {
        Quillon::Lifetime::TeardownAll();
        CloseStore();
        OpenStore();
    }

    bool Logged(std::string_view text) const { return logged.find(text) != std::string::npos; }

    std::unique_ptr<Store> store;
    std::string logged;

private:
    std::filesystem::path _folder;
};
