#pragma once
// The device store of one test, in a folder of its own that outlives closing and opening again, as the next run of
// the game on the same save.
#include "engine/base/Store.h"
#include "framework/core/DeviceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TestStoreFolder {
protected:
    // A fresh, empty folder named after the kind of test.
    void MakeStoreFolder(std::string_view kind) {
        static int counter = 0;
        _folder =
            std::filesystem::temp_directory_path() /
            ("sunpress-" + std::string(kind) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_folder);
    }
    void RemoveStoreFolder() {
        CloseStore();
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

    std::unique_ptr<Store> store;

private:
    std::filesystem::path _folder;
};
