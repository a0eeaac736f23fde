#include "engine/base/Store.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        _folder = fs::temp_directory_path() /
                  ("sunpress-store-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(_folder);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) _logged += std::string(line) + "\n";
        });
    }
    void TearDown() override {
        Log::SetSink({});
        std::error_code ignored;
        fs::permissions(_folder, fs::perms::owner_all, ignored);
        fs::remove_all(_folder);
    }

    std::unique_ptr<Store> OpenOrFail() {
        std::string error;
        auto store = Store::Open(_folder, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteFile(const fs::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs body in a child process and returns its exit status; the child never returns into the test runner.
    static int InChild(const std::function<int()>& body) {
        pid_t pid = ::fork();
        if (pid == 0) ::_exit(body());
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path _folder;
    std::string _logged;
};

TEST_F(StoreTest, KeepsEveryKindOfValueAcrossReopen) {
    const std::string binary("nul\0inside \xC3\xA9", 13);
    const std::string large(1 << 20, 'v');
    {
        auto store = OpenOrFail();
        store->Set("coins", "150");
        store->Set("binary", binary);
        store->Set("large", large);
        store->Set("gone", "soon");
        store->Commit();
        store->Delete("gone");
        store->Set("coins", "175");
        store->Set("late", "written by the destructor");
    }
    auto store = OpenOrFail();
    EXPECT_EQ(store->Get("coins"), "175");
    EXPECT_EQ(store->Get("binary"), binary);
    EXPECT_EQ(store->Get("large"), large);
    EXPECT_EQ(store->Get("late"), "written by the destructor");
    EXPECT_FALSE(store->Has("gone"));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"binary", "coins", "large", "late"}));
    EXPECT_EQ(fs::exists(_folder / "save.db-wal"), true) << "the store runs in WAL mode";
}

TEST_F(StoreTest, WritesReachTheFileOnlyAtCommit) {
    auto store = OpenOrFail();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2((_folder / "save.db").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto rowsOnDisk = [&] {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(reader, "SELECT count(*) FROM entries", -1, &count, nullptr);
        sqlite3_step(count);
        int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        return rows;
    };
    store->Set("price", "-30");
    store->Set("goods", "+1 crate");
    EXPECT_EQ(store->Get("price"), "-30");
    EXPECT_EQ(rowsOnDisk(), 0);
    store->Commit();
    EXPECT_EQ(rowsOnDisk(), 2);
    EXPECT_EQ(store->PendingCount(), 0u);
    sqlite3_close(reader);
}

// The journal is folded back into the database by the store's own thread: the file alone, without its journal, comes to
// hold the last frame.
TEST_F(StoreTest, TheJournalIsFoldedIntoTheFile) {
    auto store = OpenOrFail();
    const std::string page(4000, 'p');
    for (int frame = 1; frame <= 150; ++frame) {
        for (int k = 0; k < 10; ++k)
            store->Set(fmt::format("k{}", k), std::to_string(frame) + page);
        store->Commit();
    }
    fs::path copy = _folder / "copy";
    fs::create_directories(copy);
    std::string last;
    for (int attempt = 0; attempt < 500 && !last.starts_with("150p"); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fs::copy_file(_folder / "save.db", copy / "save.db", fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        sqlite3_open_v2((copy / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'k9'", -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW)
            last = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    EXPECT_EQ(last.substr(0, 4), "150p");
}

// A child saves frames as fast as it can and is killed at random moments. Each frame writes the same counter into
// every key, so a frame saved in part would show as keys that disagree.
TEST_F(StoreTest, AKilledProcessLeavesOnlyWholeFrames) {
    constexpr int Keys = 40;
    auto key = [](int k) { return fmt::format("k{}", k); };
    std::mt19937 random(12345);
    long last = 0;
    // At least 25 kills, and more on a busy machine until the children have saved enough frames between them.
    for (int round = 0; round < 25 || (last <= 25 && round < 400); ++round) {
        pid_t pid = ::fork();
        if (pid == 0) {
            auto store = Store::Open(_folder, nullptr);
            if (!store) ::_exit(3);
            long frame = std::stol(store->Get("k0").value_or("0"));
            const std::string padding(200, 'p');
            while (true) {
                ++frame;
                for (int k = 0; k < Keys; ++k)
                    store->Set(key(k), std::to_string(frame) + padding);
                store->Commit();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        auto store = OpenOrFail();
        ASSERT_TRUE(store);
        const std::string first = store->Get("k0").value_or("0");
        for (int k = 1; k < Keys; ++k)
            ASSERT_EQ(store->Get(key(k)).value_or("0"), first);
        long frame = std::stol(first);
        EXPECT_GE(frame, last);
        last = frame;
    }
    EXPECT_GT(last, 25) << "the children saved too few frames to test anything";
}

TEST_F(StoreTest, ASecondProcessIsRefusedWhileTheFirstHoldsTheFolder) {
    auto store = OpenOrFail();
    int refused = InChild([&] {
        std::string error;
        auto second = Store::Open(_folder, &error);
        bool named =
            error.find("in use") != std::string::npos && error.find(std::to_string(::getppid())) != std::string::npos;
        return !second && named ? 0 : 1;
    });
    EXPECT_EQ(refused, 0);
    store.reset();
    EXPECT_EQ(InChild([&] { return Store::Open(_folder, nullptr) ? 0 : 1; }), 0) << "the folder is free again";
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreBegun) {
    {
        auto store = OpenOrFail();
        store->Set("coins", "1");
    }
    const std::string truncatedHeader = ReadFile(_folder / "save.db").substr(0, 50);
    fs::remove_all(_folder);

    const std::vector<std::string> unreadable = {std::string(4096, '\x7f'), truncatedHeader};
    for (const std::string& bytes : unreadable) {
        fs::create_directories(_folder);
        WriteFile(_folder / "save.db", bytes);
        WriteFile(_folder / "save.db-wal", "not a journal");
        _logged.clear();

        auto store = OpenOrFail();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Keys().empty());
        store->Set("coins", "2");
        store->Commit();
        EXPECT_NE(_logged.find("moved it aside"), std::string::npos) << _logged;

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("save.db.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bytes);
        EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "not a journal");
        store.reset();
        EXPECT_EQ(OpenOrFail()->Get("coins"), "2");
        fs::remove_all(_folder);
    }
}

TEST_F(StoreTest, AnUnusableFolderIsRefusedWithAReason) {
    WriteFile(_folder.string() + "-file", "");
    std::string error;
    EXPECT_FALSE(Store::Open(fs::path(_folder.string() + "-file") / "saves", &error));
    EXPECT_NE(error.find("cannot make the save folder"), std::string::npos) << error;
    fs::remove(_folder.string() + "-file");
}

// Root writes anywhere, so the child gives up root before the folder is made read-only.
TEST_F(StoreTest, AReadOnlyFolderIsReportedAndTheLastGoodSaveKept) {
    fs::create_directories(_folder);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(_folder.c_str(), 65534, 65534), 0);
    }
    int result = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
        {
            auto store = Store::Open(_folder, nullptr);
            if (!store) return 11;
            store->Set("coins", "500");
        }
        ::chmod(_folder.c_str(), 0555);
        std::string error;
        if (Store::Open(_folder, &error)) return 12;
        if (error.find("not writable") == std::string::npos) return 13;
        ::chmod(_folder.c_str(), 0755);
        int files = 0;
        for (const auto& entry : fs::directory_iterator(_folder))
            files += entry.path().filename() == "save.db";
        auto store = Store::Open(_folder, nullptr);
        return files == 1 && store && store->Get("coins") == "500" && store->Keys().size() == 1 ? 0 : 14;
    });
    EXPECT_EQ(result, 0);
}

// The disk fills: the commit fails and is reported once, the file keeps the last frame saved whole, and once there is
// room again the same keys land. A limit on the size of a file stands in for the full disk.
TEST_F(StoreTest, AFullDiskKeepsTheLastGoodSaveAndSavesAgainOnceThereIsRoom) {
    int result = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        auto store = Store::Open(_folder, nullptr);
        if (!store) return 10;
        const std::string padding(3000, 'p');
        store->Set("coins", "1");
        store->Set("goods", "1" + padding);
        store->Commit();
        uintmax_t largest = 0;
        for (const auto& entry : fs::directory_iterator(_folder))
            largest = std::max(largest, entry.file_size());
        rlimit room{};
        ::getrlimit(RLIMIT_FSIZE, &room);
        rlimit full = room;
        full.rlim_cur = largest + 32 * 1024;
        if (::setrlimit(RLIMIT_FSIZE, &full) != 0) return 11;
        const int errors = Log::ErrorCount();
        int saved = 1, n = 1;
        while (!store->LastCommitFailed() && n < 10000) {
            ++n;
            store->Set("coins", std::to_string(n));
            store->Set("goods", std::to_string(n) + padding);
            store->Commit();
            if (!store->LastCommitFailed()) saved = n;
        }
        if (!store->LastCommitFailed()) return 12;
        store->Commit();
        if (Log::ErrorCount() != errors + 1) return 13;
        // What another reader finds on the disk meanwhile: the last whole frame.
        auto onDisk = [&](const char* key) {
            sqlite3* db = nullptr;
            sqlite3_open_v2((_folder / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* stmt = nullptr;
            std::string value;
            sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
            sqlite3_close(db);
            return value;
        };
        if (onDisk("coins") != std::to_string(saved) || onDisk("goods") != std::to_string(saved) + padding) return 14;
        if (::setrlimit(RLIMIT_FSIZE, &room) != 0) return 15;
        store->Commit();
        if (store->LastCommitFailed()) return 16;
        return onDisk("coins") == std::to_string(n) ? 0 : 17;
    });
    EXPECT_EQ(result, 0);
}

// Another program holds the database's write lock: the commit fails, is reported once, and the same keys land when the
// lock is let go.
TEST_F(StoreTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    auto store = OpenOrFail();
    store->Set("coins", "100");
    store->Commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((_folder / "save.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    int errorsBefore = Log::ErrorCount();
    store->Set("coins", "70");
    store->Set("crates", "1");
    store->Commit();
    store->Commit();
    EXPECT_TRUE(store->LastCommitFailed());
    EXPECT_EQ(store->PendingCount(), 2u);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->Commit();
    EXPECT_FALSE(store->LastCommitFailed());
    store.reset();
    store = OpenOrFail();
    EXPECT_EQ(store->Get("coins"), "70");
    EXPECT_EQ(store->Get("crates"), "1");
}
} // namespace
