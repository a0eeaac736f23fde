#pragma once
// The device store: text values under text keys, kept in memory and saved to `save.db` in the save folder. A write
// changes memory only; Commit, at the end of each frame, saves every key changed since the last commit in one
// transaction, so the keys written in one frame (a price and its goods) are saved together or not at all. The
// journal is folded back into the file on a thread of the store's own, since that waits on the disk for milliseconds.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class StoreCheckpointer;

class Store {
public:
    // Opens or makes the store in folder, making the folder if needed. A file that is not a readable database is
    // moved aside (save.db.broken-<time>) and a fresh store begun. Null, with error saying why, when the folder cannot
    // be made or written, or another process has it open.
    static std::unique_ptr<Store> Open(const std::filesystem::path& folder, std::string* error);
    // Commits what is pending, then lets the folder go.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Reading, from memory.
    std::optional<std::string> Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const; // sorted

    // Writing, to memory until the next Commit.
    void Set(std::string key, std::string value);
    void Delete(std::string_view key);

    // Saves the keys changed since the last successful commit. A failure (a full disk, a locked file) is logged once,
    // and the same keys are tried again at the next call.
    void Commit();
    bool LastCommitFailed() const { return _failing; }
    size_t PendingCount() const { return _pending.size(); }

    const std::filesystem::path& Folder() const { return _folder; }

private:
    Store() = default;
    bool OpenDatabase(std::string* error);
    bool CommitPending(std::string* error);
    void Rollback();
    void CloseDatabase();

    std::filesystem::path _folder;
    int _lockFd = -1;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;

    std::unique_ptr<StoreCheckpointer> _checkpointer;

    std::map<std::string, std::string, std::less<>> _entries;
    std::set<std::string, std::less<>> _pending;
    bool _failing = false;
    int _failedCommits = 0;
};
