#include "engine/base/Store.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr const char* DatabaseName = "save.db";
constexpr const char* LockName = "save.lock";

std::string SqliteError(sqlite3* db) {
    return fmt::format("{} (code {})", sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

// A file that opened but is not a save of ours. Anything else (permissions, a busy or failing disk) leaves it be.
bool IsUnreadable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// Holds the folder for the life of the store, so that a second game on the same folder is refused. The lock file
// names the holder's process for the message the second one gives.
int LockFolder(const fs::path& folder, std::string* error) {
    fs::path path = folder / LockName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = fmt::format("the save folder {} is not writable: {}", folder.string(), std::strerror(errno));
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        char holder[32] = {};
        ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        if (reason == EWOULDBLOCK)
            *error = fmt::format("the save folder {} is in use by another copy of the game (process {})",
                                 folder.string(), n > 0 ? holder : "unknown");
        else
            *error = fmt::format("cannot lock the save folder {}: {}", folder.string(), std::strerror(reason));
        return -1;
    }
    // Should this fail, only the message of a second opener lacks the number.
    std::string pid = std::to_string(::getpid());
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    return fd;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Renames the database and its journal files under a new name. Nothing is deleted.
bool MoveAside(const fs::path& db, fs::path* moved, std::string* error) {
    const std::string stem = db.string() + ".broken-" + TimeStamp();
    fs::path target = stem;
    for (int n = 2; fs::exists(target) || fs::exists(target.string() + "-wal"); ++n)
        target = stem + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(db, target, ec);
    if (ec) {
        *error = fmt::format("cannot move the unreadable {} aside: {}", db.string(), ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path journal = db.string() + suffix;
        if (fs::exists(journal)) fs::rename(journal, target.string() + suffix, ec);
    }
    *moved = target;
    return true;
}
} // namespace

// Copies the journal's pages into the database on a connection and thread of its own, so that the disk flush of a
// checkpoint (10 ms and more) never lands in a frame. A passive checkpoint never blocks the frame's commits; one that
// fails is simply tried again at the next request, the journal growing meanwhile.
class StoreCheckpointer {
public:
    // Pages in the journal that ask for a checkpoint: SQLite's own default.
    static constexpr int Pages = 1000;

    explicit StoreCheckpointer(fs::path path) : _path(std::move(path)), _thread([this] { Run(); }) {}
    ~StoreCheckpointer() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    // Installed as the frame connection's journal hook, called after each commit. A checkpoint completes only between
    // two commits; should the frames never leave it room, the frame does one itself before the journal grows large.
    static int AfterCommit(void* self, sqlite3* db, const char* name, int pages) {
        if (pages >= 20 * Pages)
            sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        else if (pages >= Pages)
            static_cast<StoreCheckpointer*>(self)->Request();
        return SQLITE_OK;
    }

private:
    void Request() {
        {
            std::lock_guard lock(_mutex);
            _wanted = true;
        }
        _wake.notify_one();
    }

    void Run() {
        sqlite3* db = nullptr;
        sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // A connection knows the journal only once it has read the file.
        sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _wanted || _stop; });
            if (_stop) break;
            _wanted = false;
            lock.unlock();
            sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        sqlite3_close(db);
    }

    fs::path _path;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _wanted = false;
    bool _stop = false;
    std::thread _thread; // last, so that it starts after the rest is made
};

std::unique_ptr<Store> Store::Open(const fs::path& folder, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        *error = fmt::format("cannot make the save folder {}: {}", folder.string(),
                             ec ? ec.message() : "a file of that name is in the way");
        return nullptr;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        *error = fmt::format("the save folder {} is not writable: {}", folder.string(), std::strerror(errno));
        return nullptr;
    }
    std::unique_ptr<Store> store(new Store);
    store->_folder = folder;
    store->_lockFd = LockFolder(folder, error);
    if (store->_lockFd < 0) return nullptr;
    if (!store->OpenDatabase(error)) return nullptr;
    return store;
}

Store::~Store() {
    Commit();
    _checkpointer.reset();
    CloseDatabase();
    if (_lockFd >= 0) ::close(_lockFd);
}

namespace {
int Exec(sqlite3* db, const char* sql, std::string* error) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK && error) *error = SqliteError(db);
    return code;
}

// The first column of the first row, or the error code.
int QueryText(sqlite3* db, const char* sql, std::string* result, std::string* error) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            *result = text ? text : "";
            code = SQLITE_OK;
        }
    }
    if (code != SQLITE_OK) *error = SqliteError(db);
    sqlite3_finalize(stmt);
    return code;
}

// The checkpoint's connection may hold a lock for an instant; a frame waits that out, up to 2 ms. A lock that lasts
// (another program on the file) fails the commit at once while it is known to be failing.
int WaitBriefly(void* failing, int attempts) {
    if (*static_cast<bool*>(failing) || attempts >= 20) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return 1;
}
} // namespace

bool Store::OpenDatabase(std::string* error) {
    fs::path path = _folder / DatabaseName;
    // Each step returns its SQLite code, so that an unreadable file can be told from an unusable disk.
    auto attempt = [&]() -> int {
        int code = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            *error = _db ? SqliteError(_db) : sqlite3_errstr(code);
            return code;
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_handler(_db, &WaitBriefly, &_failing);
        // SQLite falls back to reading only when the file is write-protected; a store that cannot save is refused.
        if (sqlite3_db_readonly(_db, "main") == 1) {
            *error = "the file is read-only";
            return SQLITE_READONLY;
        }
        std::string mode;
        if ((code = QueryText(_db, "PRAGMA journal_mode=WAL", &mode, error)) != SQLITE_OK) return code;
        if (mode != "wal") Log::Warn("store: {} runs in journal mode {}, not wal", path.string(), mode);
        // Survives the process being killed at any moment; a power cut may lose the last frames, never mix them.
        if ((code = Exec(_db, "PRAGMA synchronous=NORMAL", error)) != SQLITE_OK) return code;
        if ((code = Exec(_db, "PRAGMA wal_autocheckpoint=0", error)) != SQLITE_OK) return code;
        const char* schema = "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
        if ((code = Exec(_db, schema, error)) != SQLITE_OK) return code;
        std::string check;
        if ((code = QueryText(_db, "PRAGMA quick_check", &check, error)) != SQLITE_OK) return code;
        if (check != "ok") {
            *error = "the integrity check found: " + check;
            return SQLITE_CORRUPT;
        }
        sqlite3_stmt* select = nullptr;
        code = sqlite3_prepare_v2(_db, "SELECT key, value FROM entries", -1, &select, nullptr);
        while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
            auto text = [&](int column) {
                auto data = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
                return std::string(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(select, column)));
            };
            _entries.insert_or_assign(text(0), text(1));
            code = SQLITE_OK;
        }
        sqlite3_finalize(select);
        if (code != SQLITE_DONE) {
            *error = SqliteError(_db);
            return code == SQLITE_OK ? SQLITE_ERROR : code;
        }
        const char* upsert = "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
        if ((code = sqlite3_prepare_v2(_db, upsert, -1, &_upsert, nullptr)) != SQLITE_OK ||
            (code = sqlite3_prepare_v2(_db, "DELETE FROM entries WHERE key = ?1", -1, &_delete, nullptr)) !=
                SQLITE_OK) {
            *error = SqliteError(_db);
            return code;
        }
        return SQLITE_OK;
    };

    auto started = [&] {
        _checkpointer = std::make_unique<StoreCheckpointer>(path);
        sqlite3_wal_hook(_db, &StoreCheckpointer::AfterCommit, _checkpointer.get());
        return true;
    };
    int code = attempt();
    if (code == SQLITE_OK) return started();
    // Closing must not touch the files: no checkpoint into them, and the journal left where it is.
    if (_db) {
        int on = 1;
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_file_control(_db, "main", SQLITE_FCNTL_PERSIST_WAL, &on);
    }
    CloseDatabase();
    _entries.clear();
    if (!IsUnreadable(code)) {
        *error = fmt::format("cannot open {}: {}", path.string(), *error);
        return false;
    }
    std::string why = *error;
    fs::path moved;
    if (!MoveAside(path, &moved, error)) return false;
    Log::Warn("store: {} could not be read ({}); moved it aside as {} and began a fresh store", path.string(), why,
              moved.filename().string());
    if ((code = attempt()) == SQLITE_OK) return started();
    CloseDatabase();
    *error = fmt::format("cannot make a fresh {}: {}", path.string(), *error);
    return false;
}

void Store::CloseDatabase() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
    _upsert = _delete = nullptr;
    _db = nullptr;
}

std::optional<std::string> Store::Get(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

bool Store::Has(std::string_view key) const { return _entries.find(key) != _entries.end(); }

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries)
        keys.push_back(entry.first);
    return keys;
}

void Store::Set(std::string key, std::string value) {
    auto it = _entries.find(key);
    if (it != _entries.end() && it->second == value) return;
    _pending.insert(key);
    _entries.insert_or_assign(std::move(key), std::move(value));
}

void Store::Delete(std::string_view key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _pending.insert(it->first);
    _entries.erase(it);
}

void Store::Commit() {
    if (_pending.empty() || !_db) return;
    std::string error;
    if (CommitPending(&error)) {
        if (_failing) Log::Info("store: saved again after {} failed commits", _failedCommits);
        _pending.clear();
        _failing = false;
        _failedCommits = 0;
        return;
    }
    // Once per run of failures: the frame loop tries every frame.
    if (!_failing)
        Log::Error("store: cannot save {} changed keys to {}: {}; trying again each frame", _pending.size(),
                   (_folder / DatabaseName).string(), error);
    _failing = true;
    ++_failedCommits;
}

bool Store::CommitPending(std::string* error) {
    if (Exec(_db, "BEGIN IMMEDIATE", error) != SQLITE_OK) return false;
    for (const std::string& key : _pending) {
        auto it = _entries.find(key);
        sqlite3_stmt* stmt = it == _entries.end() ? _delete : _upsert;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != _entries.end())
            sqlite3_bind_text(stmt, 2, it->second.data(), static_cast<int>(it->second.size()), SQLITE_STATIC);
        int code = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (code != SQLITE_DONE) {
            *error = SqliteError(_db);
            Rollback();
            return false;
        }
    }
    if (Exec(_db, "COMMIT", error) == SQLITE_OK) return true;
    Rollback();
    return false;
}

// A failed statement may leave the transaction open (a busy file) or closed by SQLite itself (a full disk).
void Store::Rollback() {
    if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK", nullptr);
}
