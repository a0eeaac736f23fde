// Nothing the player earned is lost and no launch gets stuck: the game killed at random moments of play, every payment
// saved in the frame of its goods, each saved key damaged in turn, a save that is not a database, a save folder that
// cannot be written, a full disk, the clock moved by hand, and the same seed, clock and input giving the same save.
// SUNPRESS_DURABILITY_FULL=1 runs the long version: 200 kills and every kind of damage on every key.
#include "SaveChecks.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/model/UserData.h"
#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Assets = SUNPRESS_SOURCE_DIR "/assets";
const std::string PlaytestProgram = std::string(SUNPRESS_PROGRAM_DIR) + "/playtest";
constexpr const char* Clock = "2026-03-10T09:00:00";
constexpr double Frame = 0.1;

bool Full() {
    const char* full = std::getenv("SUNPRESS_DURABILITY_FULL");
    return full && *full && std::string(full) != "0";
}

// The sanitizers run the game about ten times slower: there each test takes a smaller share of its cases.
#ifdef SUNPRESS_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const Store& store) {
    Snapshot all;
    for (const std::string& key : store.Keys())
        all.emplace(key, store.Get(key).value_or(""));
    return all;
}

std::string Differences(const Snapshot& a, const Snapshot& b, const std::set<std::string>& except = {}) {
    std::string text;
    std::set<std::string> keys;
    for (const auto& [key, value] : a)
        keys.insert(key);
    for (const auto& [key, value] : b)
        keys.insert(key);
    for (const std::string& key : keys) {
        if (except.contains(key)) continue;
        auto x = a.find(key), y = b.find(key);
        const std::string left = x == a.end() ? "(none)" : x->second, right = y == b.end() ? "(none)" : y->second;
        if (left != right) text += key + ":\n  " + left.substr(0, 300) + "\n  " + right.substr(0, 300) + "\n";
    }
    return text;
}

// The game's log while a test runs: errors are still counted by the log itself.
struct LogCapture {
    LogCapture() {
        Log::SetSink([this](LogLevel, std::string_view line) { text += std::string(line) + "\n"; });
    }
    ~LogCapture() { Log::SetSink({}); }
    bool Has(std::string_view part) const { return text.find(part) != std::string::npos; }
    std::string text;
};

struct DurabilityTest : ::testing::Test {
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per process, so that two builds' suites can run side by side.
        folder = fs::path(::testing::TempDir()) / fmt::format("durability-{}-{}", test->name(), ::getpid());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(folder);
    }

    std::unique_ptr<Playtest> Launch(const fs::path& save, uint64_t seed = 7, const std::string& clock = Clock) {
        PlaytestOptions options;
        options.saveDir = save;
        options.assets = Assets;
        options.frame = Frame;
        options.seed = seed;
        options.clock = clock;
        Game::SetStartScene(nullptr);
        std::string error;
        auto started = Playtest::Start(options, "", &error);
        EXPECT_TRUE(started) << error;
        return started;
    }
    static Json Do(Playtest& game, std::string_view command) {
        auto answer = ParseJson(game.Execute(command));
        return answer ? *answer : Json::object();
    }
    static bool Ok(Playtest& game, std::string_view command) { return Do(game, command).value("ok", false); }
    static bool ShowsMainScreen(Playtest& game) {
        const Json shown = Do(game, "look").value("screens", Json::object());
        for (const auto& [layer, screens] : shown.items())
            for (const auto& name : screens)
                if (name.get<std::string>().starts_with("MainGame")) return true;
        return false;
    }
    // Game seconds until the main screen is up, or -1 when it never comes.
    static double ReachMainScreen(Playtest& game, double most = 30) {
        for (double waited = 0; waited <= most; waited += 0.5) {
            if (ShowsMainScreen(game)) return waited;
            game.Execute("wait 0.5");
        }
        return -1;
    }

    // A player some way into the first map: the tutorial done, machines, workers and orders under way.
    static const fs::path& MiddleSave() {
        static const fs::path save = [] {
            fs::path path = fs::path(::testing::TempDir()) / fmt::format("durability-middle-{}", ::getpid());
            fs::remove_all(path);
            PlaytestOptions options;
            options.saveDir = path;
            options.assets = Assets;
            options.frame = Frame;
            options.clock = Clock;
            Game::SetStartScene(nullptr);
            std::string error;
            auto game = Playtest::Start(options, "", &error);
            if (game) game->Execute("play 900");
            return path;
        }();
        static const struct Cleanup {
            ~Cleanup() { fs::remove_all(save); }
        } cleanup;
        return save;
    }
    static void CopySave(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != "save.lock") fs::copy(entry.path(), to / entry.path().filename());
    }
    static void Edit(const fs::path& save, const std::function<void(Store&)>& edit) {
        std::string error;
        auto store = Store::Open(save, &error);
        ASSERT_TRUE(store) << error;
        edit(*store);
        store->Commit();
    }

    fs::path folder;
    std::unique_ptr<Playtest> game;
};

// Kills

// The playtest program playing by itself: the bot, random taps, back keys and trips to the background, as long as it
// is let run.
pid_t StartPlaying(const fs::path& save, uint64_t seed, const fs::path& log) {
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::string commands;
    for (int i = 0; i < 300; ++i) {
        switch (random() % 6) {
        case 0:
            commands += fmt::format("tap {} {}\n", random() % 1280, random() % 800);
            break;
        case 1:
            commands += "back\n";
            break;
        case 2:
            commands += fmt::format("away {}\n", 30 + random() % 3000);
            break;
        default:
            commands += fmt::format("play {}\n", 5 + random() % 60);
            break;
        }
    }
    const fs::path script = log.string() + ".commands";
    std::ofstream(script) << commands;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string seedText = std::to_string(seed), saveText = save.string(), frame = "0.1";
    const char* argv[] = {PlaytestProgram.c_str(),
                          "--save-dir",
                          saveText.c_str(),
                          "--seed",
                          seedText.c_str(),
                          "--clock",
                          Clock,
                          "--frame",
                          frame.c_str(),
                          "--assets",
                          Assets.c_str(),
                          nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

TEST_F(DurabilityTest, AGameKilledAtAnyMomentStartsAgainWithAWholeSave) {
    const int kills = Full() ? 200 : Sanitized ? 5 : 20;
    const fs::path save = folder / "save";
    std::mt19937 random(2026);
    int killedInPlay = 0;
    for (int round = 0; round < kills; ++round) {
        const pid_t pid = StartPlaying(save, 100 + round, folder / "child.log");
        ASSERT_GT(pid, 0);
        // From the first frames of the loading screen to well into play.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 2500));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++killedInPlay;

        {
            std::string error;
            auto store = Store::Open(save, &error);
            ASSERT_TRUE(store) << "round " << round << ": " << error;
            EXPECT_EQ(SaveChecks::Joined(SaveChecks::Faults(*store, SaveChecks::Moving::MayBeUnderWay)), "")
                << "round " << round;
        }
        LogCapture log;
        const int errors = Log::ErrorCount();
        game = Launch(save, 900 + round);
        ASSERT_TRUE(game);
        ASSERT_GE(ReachMainScreen(*game), 0) << "round " << round << ": the main screen never came\n" << log.text;
        game->Execute("play 5");
        EXPECT_EQ(SaveChecks::Joined(SaveChecks::Faults(game->GetGame().GetStore())), "") << "round " << round;
        EXPECT_EQ(Log::ErrorCount(), errors) << "round " << round << "\n" << log.text;
        // A whole frame needs no mending: had a purchase been cut in two, its records would disagree.
        EXPECT_FALSE(log.Has("Save mended")) << "round " << round << "\n" << log.text;
        EXPECT_FALSE(log.Has("Invalide data")) << "round " << round << "\n" << log.text;
        game.reset();
    }
    EXPECT_GE(killedInPlay, kills * 9 / 10) << "the children ended by themselves before they were killed";
    std::string error;
    auto store = Store::Open(save, &error);
    ASSERT_TRUE(store) << error;
    std::cout << "[ figures  ] " << kills << " kills, " << killedInPlay << " while playing; map "
              << store->Get("MapId").value_or("none") << "\n";
}

// A payment and what it buys land in one frame's commit: a frame that lowers a balance also writes what was bought.
TEST_F(DurabilityTest, EveryPaymentIsSavedInTheFrameOfItsGoods) {
    game = Launch(folder / "save");
    ASSERT_TRUE(game);
    Store& store = game->GetGame().GetStore();
    // Held by the commit hook, which outlives the test's body when an assertion ends it early.
    struct Payment {
        std::string what;
        std::set<std::string> alongside;
    };
    struct Ledger {
        Snapshot last;
        std::vector<Payment> payments;
        std::map<std::string, int> framesChanged;
        int frames = 0;
    };
    auto ledger = std::make_shared<Ledger>();
    ledger->last = Take(store);
    auto coins = [](const Snapshot& s) {
        auto map = s.find("MapId"), data = s.find("MapData");
        if (map == s.end() || data == s.end()) return 0.0;
        auto record = ParseJson(data->second);
        if (!record) return 0.0;
        const Json owner = record->value("Owner", Json::object());
        return owner.contains(map->second) ? owner[map->second].value("TotalCoin", 0.0) : 0.0;
    };
    auto number = [](const Snapshot& s, const std::string& key) {
        auto it = s.find(key);
        return it == s.end() ? 0.0 : std::atof(it->second.c_str());
    };
    game->GetGame().GetScene().SetCommit([ledger, coins, number, &store] {
        Snapshot now = Take(store);
        std::set<std::string> changed;
        for (const auto& [key, value] : now)
            if (!ledger->last.contains(key) || ledger->last.at(key) != value) changed.insert(key);
        ++ledger->frames;
        for (const std::string& key : changed)
            ++ledger->framesChanged[key];
        auto check = [&](const std::string& balance, double before, double after) {
            if (after >= before) return;
            std::set<std::string> alongside = changed;
            alongside.erase(balance);
            ledger->payments.push_back(
                {fmt::format("frame {}: {} fell from {} to {}", Time::FrameCount(), balance, before, after),
                 std::move(alongside)});
        };
        check("MapData", coins(ledger->last), coins(now));
        for (std::string_view balance : SaveChecks::Balances)
            check(std::string(balance), number(ledger->last, std::string(balance)), number(now, std::string(balance)));
        store.Commit();
        ledger->last = std::move(now);
    });
    EXPECT_TRUE(Ok(*game, Full() ? "play 3600 ads" : Sanitized ? "play 300 ads" : "play 1200 ads"));
    game.reset();
    // A key written in most frames (the products on the map, the clock's marks) says nothing of a purchase.
    std::set<std::string> everyFrame;
    for (const auto& [key, frames] : ledger->framesChanged)
        if (frames * 2 > ledger->frames) everyFrame.insert(key);
    std::vector<std::string> halves;
    for (const Payment& payment : ledger->payments) {
        bool goods = false;
        for (const std::string& key : payment.alongside)
            goods |= !everyFrame.contains(key);
        if (!goods) halves.push_back(payment.what + " with nothing bought in the same frame");
    }
    EXPECT_GT(ledger->payments.size(), 10u) << "the bot bought too little to test anything";
    EXPECT_EQ(SaveChecks::Joined(halves), "");
    std::cout << "[ figures  ] " << ledger->payments.size() << " payments over " << ledger->frames
              << " frames; keys written in most frames: " << everyFrame.size() << "\n";
}

// Damaged keys

struct Damage {
    std::string kind;
    std::optional<std::string> text; // none: the key is gone
};

// Every number in a JSON value through f.
Json MapNumbers(const Json& value, const std::function<Json(const Json&)>& f) {
    if (value.is_number()) return f(value);
    Json out = value;
    if (value.is_structured())
        for (auto& [key, item] : out.items())
            item = MapNumbers(item, f);
    return out;
}

// Ids that no table has: the names under each field and every text.
Json UnknownIds(const Json& value, int depth = 0) {
    if (value.is_string()) return "ghost-" + value.get<std::string>();
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value)
            out.push_back(UnknownIds(item, depth + 1));
        return out;
    }
    if (!value.is_object()) return value;
    Json out = Json::object();
    for (const auto& [key, item] : value.items())
        out[depth == 1 ? "ghost-" + key : key] = UnknownIds(item, depth + 1);
    return out;
}

std::vector<Damage> Damages(const std::optional<std::string>& saved) {
    const std::string text = saved.value_or("");
    auto json = saved ? ParseJson(text) : std::nullopt;
    std::vector<Damage> damages = {
        {"gone", std::nullopt},
        {"garbage", "\x01\xff{{ not a value"},
        {"null", "null"},
        {"cut short", text.substr(0, text.size() / 2)},
    };
    if (json && json->is_number())
        damages.push_back({"wrong type", R"({"Owner":["x"]})"});
    else if (json && json->is_structured())
        damages.push_back({"wrong type", "12345"});
    else
        damages.push_back({"wrong type", "[1, 2, 3]"});
    if (json && json->is_structured())
        damages.push_back({"unknown ids", DumpJson(UnknownIds(*json))});
    else if (saved)
        damages.push_back({"unknown ids", "ghost-" + text});
    const Json huge = MapNumbers(json.value_or(Json(0)), [](const Json& n) {
        return n.is_number_float() ? Json(1e300) : Json(int64_t{9'000'000'000'000'000'000});
    });
    const Json negative = MapNumbers(json.value_or(Json(0)), [](const Json& n) {
        return n.is_number_float() ? Json(-1e9) : Json(int64_t{-2'000'000'000});
    });
    damages.push_back({"huge", DumpJson(huge)});
    damages.push_back({"negative", DumpJson(negative)});
    return damages;
}

// What a start may not change unless the player buys it: the possessions and the balances spent on them.
const std::set<std::string> Possessions = {
    "MachineData", "NPCManagerData", "VehicleData", "VineyardData",  "NPCOfVineyardData", "MapId",     "Gold",
    "Gem",         "Star",           "SeaportData", "PortOrderData", "TimeTravelToken",   "ChestData", "UserId"};

Snapshot Only(const Snapshot& all, const std::set<std::string>& keys) {
    Snapshot some;
    for (const auto& [key, value] : all)
        if (keys.contains(key)) some.emplace(key, value);
    return some;
}

TEST_F(DurabilityTest, EachDamagedKeyIsMendedAndTheOtherKeysKept) {
    const fs::path& middle = MiddleSave();
    std::set<std::string> keys;
    Snapshot original;
    {
        std::string error;
        auto store = Store::Open(middle, &error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->Get("MachineData")) << "the bot made no save to damage";
        original = Take(*store);
        for (const std::string& key : store->Keys())
            keys.insert(key);
    }
    for (const std::string& key : Quillon::UserData::Keys())
        keys.insert(key);

    // The save as the load and its mend pass leave it, then as the game has it a moment after the main screen came.
    struct Start {
        Snapshot loaded, playing;
        double mainAfter = -1;
        std::string log;
    };
    auto start = [&](const fs::path& save) {
        LogCapture capture;
        Start s;
        game = Launch(save);
        if (!game) return s;
        for (int frame = 0; frame < 30 && !Quillon::UserData::MapId.Value(); ++frame)
            game->Execute("wait 0.1");
        s.loaded = Take(game->GetGame().GetStore());
        s.mainAfter = ReachMainScreen(*game);
        game->Execute("wait 2");
        s.playing = Take(game->GetGame().GetStore());
        s.log = capture.text;
        return s;
    };
    CopySave(middle, folder / "control");
    const Start control = start(folder / "control");
    game.reset();
    ASSERT_GE(control.mainAfter, 0) << control.log;
    ASSERT_EQ(Differences(original, control.loaded), "") << "a sound save was changed by its load\n" << control.log;
    ASSERT_FALSE(control.log.find("Save mended") != std::string::npos) << control.log;

    std::string error;
    auto source = Store::Open(middle, &error);
    ASSERT_TRUE(source) << error;
    int cases = 0;
    for (const std::string& key : keys) {
        std::vector<Damage> damages = Damages(source->Get(key));
        const size_t index = std::distance(keys.begin(), keys.find(key));
        for (size_t d = 0; d < damages.size(); ++d) {
            // The short run takes each key's loss and two other kinds of damage, turn by turn; under the sanitizers,
            // its loss alone.
            if (!Full() && d != 0 && (Sanitized || (d % 4 != index % 4 && (d + 1) % 4 != index % 4))) continue;
            const Damage& damage = damages[d];
            const std::string name = key + " " + damage.kind;
            const fs::path save = folder / "case";
            CopySave(middle, save);
            Edit(save, [&](Store& store) {
                if (damage.text)
                    store.Set(key, *damage.text);
                else
                    store.Delete(key);
            });
            ++cases;
            const int errors = Log::ErrorCount();
            const Start after = start(save);
            ASSERT_TRUE(game) << name;
            EXPECT_GE(after.mainAfter, 0) << name << ": the main screen never came\n" << after.log;
            EXPECT_EQ(Log::ErrorCount(), errors) << name << "\n" << after.log;
            EXPECT_EQ(Differences(original, after.loaded, {key}), "") << name << ": the load changed other keys";
            EXPECT_EQ(Differences(Only(control.playing, Possessions), Only(after.playing, Possessions), {key}), "")
                << name << ": the start changed what the player owns\n"
                << after.log;
            EXPECT_EQ(SaveChecks::Joined(SaveChecks::Faults(game->GetGame().GetStore())), "") << name;
            // And the game plays on from there.
            EXPECT_TRUE(Ok(*game, "play 20")) << name;
            EXPECT_EQ(Log::ErrorCount(), errors) << name;
            game.reset();
        }
    }
    std::cout << "[ figures  ] " << cases << " damaged saves over " << keys.size() << " keys\n";
}

// A lost map economy beside a known map is rebuilt before the map starts, which would otherwise take it for a move to
// that map and empty the map's records; lost start possessions come back and nothing bought is lost.
TEST_F(DurabilityTest, ALostMapEconomyOrStartPossessionIsRebuiltWithoutEmptyingTheMap) {
    const fs::path save = folder / "save";
    CopySave(MiddleSave(), save);
    std::string machines, workers;
    Edit(save, [&](Store& store) {
        machines = store.Get("MachineData").value_or("");
        workers = store.Get("NPCOfVineyardData").value_or("");
        store.Delete("MapData");
        store.Set("VineyardData", "{}");
    });
    LogCapture log;
    game = Launch(save);
    ASSERT_TRUE(game);
    ASSERT_GE(ReachMainScreen(*game), 0) << log.text;
    Store& store = game->GetGame().GetStore();
    EXPECT_EQ(store.Get("MachineData"), machines);
    EXPECT_EQ(store.Get("NPCOfVineyardData"), workers);
    EXPECT_TRUE(log.Has("Save mended: MapData: lost map")) << log.text;
    auto vineyards = ParseJson(store.Get("VineyardData").value_or("{}"));
    ASSERT_TRUE(vineyards);
    EXPECT_NE(DumpJson((*vineyards)["Owner"]).find("Vineyard_1"), std::string::npos) << DumpJson(*vineyards);
    EXPECT_EQ(SaveChecks::Joined(SaveChecks::Faults(store)), "");
}

// Files and folders

TEST_F(DurabilityTest, ASaveThatIsNotADatabaseIsMovedAsideAndANewGameBegun) {
    const fs::path save = folder / "save";
    fs::create_directories(save);
    const std::string bytes(3000, 'J');
    std::ofstream(save / "save.db", std::ios::binary) << bytes;
    LogCapture log;
    game = Launch(save);
    ASSERT_TRUE(game);
    ASSERT_GE(ReachMainScreen(*game), 0) << log.text;
    EXPECT_TRUE(log.Has("moved it aside")) << log.text;
    EXPECT_EQ(game->GetGame().GetStore().Get("Gold"), "30");
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(save)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("save.db.broken-") || name.ends_with("-wal") || name.ends_with("-shm")) continue;
        ++aside;
        std::ifstream in(entry.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    EXPECT_EQ(aside, 1);
}

struct Outcome {
    int code = -1;
    std::string err;
};

Outcome RunShell(const std::string& command, const fs::path& errFile) {
    const std::string line = command + " </dev/null >/dev/null 2>" + errFile.string();
    int status = std::system(line.c_str());
    Outcome run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

// Root writes anywhere, so the game runs as nobody on a folder that nobody owns.
TEST_F(DurabilityTest, AFolderThatCannotBeWrittenIsSaidAndTheLastSaveKept) {
    const fs::path save = folder / "save";
    CopySave(MiddleSave(), save);
    const Snapshot before = [&] {
        std::string error;
        auto store = Store::Open(save, &error);
        return store ? Take(*store) : Snapshot{};
    }();
    ASSERT_FALSE(before.empty());
    const std::string asNobody = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // Nobody may not reach the source tree (a checkout in root's own home), so it plays from a copy of the assets.
    const fs::path assets = asNobody.empty() ? fs::path(Assets) : folder / "assets";
    if (!asNobody.empty()) fs::copy(Assets, assets, fs::copy_options::recursive);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (const auto& entry : fs::directory_iterator(save))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Outcome run = RunShell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                                     asNobody + std::string(SUNPRESS_PROGRAM_DIR) + "/sunpress --assets " +
                                     assets.string() + " --save-dir " + save.string(),
                                 folder / "err");
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find("sunpress: the save folder " + save.string() + " is not writable"), std::string::npos)
        << run.err;
    fs::permissions(save, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(save))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    auto store = Store::Open(save, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(Differences(before, Take(*store)), "");
}

// The disk fills while the game plays: each failed commit is tried again, the failure is logged once, and what was
// saved before it stays whole. A file size limit stands in for the full disk.
TEST_F(DurabilityTest, AFullDiskIsReportedAndTheLastGoodSaveKept) {
    const fs::path save = folder / "save";
    CopySave(MiddleSave(), save);
    uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(save))
        size = std::max(size, entry.file_size());
    // Room for the files as they are and a few commits more.
    const std::string limit = std::to_string(size + 64 * 1024);
    std::ofstream(folder / "commands") << "play 600\nget MapId\n";
    // The log goes through a pipe, so that the limit holds for the save alone.
    const fs::path err = folder / "err";
    const std::string command = "{ trap '' XFSZ; prlimit --fsize=" + limit + " " + PlaytestProgram + " --assets " +
                                Assets + " --frame 0.1 --save-dir " + save.string() + " <" +
                                (folder / "commands").string() + " 2>&1 >/dev/null; echo \"exit $?\"; } | cat >" +
                                err.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    Outcome run;
    {
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        run.err = text.str();
    }
    run.code = run.err.find("exit 0\n") != std::string::npos ? 0 : 1;
    EXPECT_EQ(run.code, 0) << run.err;
    const auto reports = [&] {
        int n = 0;
        for (size_t at = run.err.find("store: cannot save"); at != std::string::npos;
             at = run.err.find("store: cannot save", at + 1))
            ++n;
        return n;
    }();
    EXPECT_GE(reports, 1) << "the disk never filled:\n" << run.err.substr(0, 2000);
    std::string error;
    auto store = Store::Open(save, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(SaveChecks::Joined(SaveChecks::Faults(*store)), "");
    store.reset();
    LogCapture log;
    game = Launch(save);
    ASSERT_TRUE(game);
    EXPECT_GE(ReachMainScreen(*game), 0) << log.text;
    EXPECT_FALSE(log.Has("Save mended")) << log.text;
}

// The clock

// The player moves the device's clock by hand, in play and between launches: back, years ahead, over midnight. The
// waits measured from a stored time may grow by what the clock went back, but no balance goes wrong and the game plays.
TEST_F(DurabilityTest, TheClockMovedBackAheadOrOverMidnightBreaksNothing) {
    struct Session {
        std::string clock;
        std::vector<std::string> commands;
    };
    struct Case {
        std::string name;
        std::vector<Session> sessions;
    };
    const std::vector<Case> cases = {
        {"back",
         {{"2026-03-10T10:00:00", {"play 30", "clock 2026-03-09T10:00:00", "play 60", "away 600", "play 30"}},
          {"2026-03-08T10:00:00", {"play 30", "clock 2025-01-01T00:00:00", "away 60", "play 30"}}}},
        {"years ahead",
         {{"2026-03-10T10:00:00", {"play 30", "clock 2031-03-10T10:00:00", "play 60", "away 600", "play 30"}},
          {"2036-01-01T00:00:00", {"play 30"}},
          {"2026-03-10T12:00:00", {"play 30", "clock 2126-03-10T12:00:00", "play 30"}}}},
        {"over midnight",
         {{"2026-03-10T23:58:30", {"play 240"}},
          {"2026-03-11T23:59:50", {"play 60", "clock 2026-03-12T23:59:55", "play 30", "away 86400", "play 30"}}}},
    };
    for (const Case& c : cases) {
        const fs::path save = folder / "save";
        CopySave(MiddleSave(), save);
        for (size_t n = 0; n < c.sessions.size(); ++n) {
            const std::string at = c.name + ", launch " + std::to_string(n + 1);
            LogCapture log;
            const int errors = Log::ErrorCount();
            game = Launch(save, 11 + n, c.sessions[n].clock);
            ASSERT_TRUE(game) << at;
            EXPECT_GE(ReachMainScreen(*game), 0) << at << "\n" << log.text;
            for (const std::string& command : c.sessions[n].commands) {
                EXPECT_TRUE(Ok(*game, command)) << at << ": " << command;
                EXPECT_EQ(SaveChecks::Joined(SaveChecks::Faults(game->GetGame().GetStore())), "")
                    << at << ": " << command;
            }
            EXPECT_EQ(Log::ErrorCount(), errors) << at << "\n" << log.text;
            game.reset();
        }
    }
}

// Determinism

TEST_F(DurabilityTest, TheSameSeedClockAndInputGiveTheSameSave) {
    auto playthrough = [&](const std::string& name) {
        const fs::path save = folder / name;
        game = Launch(save, 42);
        EXPECT_TRUE(game && Ok(*game, Full() ? "play 2400" : Sanitized ? "play 200" : "play 600"));
        game.reset();
        // A second launch of the same folder, as the player comes back.
        game = Launch(save, 43);
        EXPECT_TRUE(game && Ok(*game, "away 3600") && Ok(*game, "play 120"));
        game.reset();
        std::string error;
        auto store = Store::Open(save, &error);
        EXPECT_TRUE(store) << error;
        return store ? Take(*store) : Snapshot{};
    };
    const Snapshot first = playthrough("first"), second = playthrough("second");
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(Differences(first, second), "");
}

} // namespace
