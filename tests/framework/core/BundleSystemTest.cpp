/*
 * Follows a content bundle from archive to table: pack and read back, check the version list,
 * download or fall back, cache, then load config rows from the result. The fixture joins a
 * service, a scene, a store, a temporary asset folder and a loopback web server, and drives them
 * by running scene frames. Tests first set the server's answers and the asset files, then start a
 * check or download and run frames until it ends. Results are read from the bundle entry, the
 * store and the server's request counts.
 */
#include "ContentTestSupport.h"
#include "CoreTestSupport.h"
#include "TestSheet.h"

#include "engine/base/Http.h"
#include "engine/scene/Scene.h"
#include "framework/core/BundleArchive.h"
#include "framework/core/BundleSystem.h"
#include "framework/core/ConfigGame.h"
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

namespace Quillon {
struct ConfigJuiceData {
    std::string ID;
    int32_t Price = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigJuiceData, (), (ID, Price))
QUILLON_TABLE(ConfigJuice, ConfigJuiceData, Keys<&ConfigJuiceData::ID>);
} // namespace Quillon

using namespace Quillon;

namespace {
using namespace std::chrono_literals;

// Builds a list with one entry. Item3 ends up as the entry's Info.Version, so CrcList("configs",
// 5) makes the service report version 5. The name goes in unescaped and must hold no quote or
// backslash.
std::string CrcList(const std::string& name, uint32_t version) {
    return "{\"" + name + "\": {\"Item1\": 1234, \"Item2\": \"00112233445566778899aabbccddeeff\", \"Item3\": " +
           std::to_string(version) + "}}";
}

TEST(BundleArchiveTest, PackedAssetsReadBackAndDamagedFilesAreNoBundle) {
    const std::string sheet = "ID\tPrice\ngrape\t7\n";
    const std::string file = BundleArchive::Pack({{"ConfigJuice", sheet}, {"empty", ""}, {"raw", {"\0\xff", 2}}});
    auto bundle = BundleArchive::Read(file);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Count(), 3u);
    EXPECT_EQ(bundle->LoadText("ConfigJuice"), sheet);
    EXPECT_EQ(bundle->LoadText("empty"), "");
    EXPECT_EQ(bundle->LoadText("raw"), std::string("\0\xff", 2));
    EXPECT_FALSE(bundle->LoadText("configjuice")) << "names are exact";
    EXPECT_TRUE(BundleArchive::Read(BundleArchive::Pack({})));

    auto changed = [&](size_t at, char value) {
        std::string bytes = file;
        bytes[at] = value;
        return bytes;
    };
    // The header takes 16 bytes: a mark at 0, the asset count at 4, the size at 8 and the CRC at
    // 12. The archive holds three assets, so a count of 4 asks for one too many and a count of 2
    // leaves bytes unread. XOR with 1 and adding 1 change a byte whatever it held.
    const std::pair<const char*, std::string> damaged[] = {
        {"nothing", ""},
        {"a header only", file.substr(0, 16)},
        {"another mark", changed(0, 'X')},
        {"a cut stream", file.substr(0, file.size() - 3)},
        {"a broken stream", changed(file.size() - 1, static_cast<char>(file.back() ^ 1))},
        {"another CRC", changed(12, static_cast<char>(file[12] ^ 1))},
        {"another size", changed(8, static_cast<char>(file[8] + 1))},
        {"more assets than it holds", changed(4, 4)},
        {"bytes left over", changed(4, 2)},
        {"a name twice", BundleArchive::Pack({{"a", "1"}, {"a", "2"}})},
    };
    for (const auto& [what, bytes] : damaged)
        EXPECT_FALSE(BundleArchive::Read(bytes)) << what;
}

// A service over a scene and a store, with the built-in lists in a test asset folder and the content server on the
// loopback address. UseBuildUrl is off: it would send the check to https.
class BundleSystemTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        assets = std::make_unique<TempAssets>();
        assets->Write("BundlesConfig.json", R"({"configs": {"Size": 4096, "Mode": 0}})");
        assets->Write("DataVersions.json", R"({"dataVersion": "d1"})");
        // Tests give cached and server lists other versions than this 3, such as 5 and 8, so the
        // version found tells which list is in force.
        assets->Write("Packaged/crc32.txt", CrcList("configs", 3));
        OpenStore();
        scene = std::make_unique<Scene>();
        StartService();
    }
    // Releases the service before the scene and stops Http before the asset folder goes. The
    // loopback server is a member, so it is still up during all of this.
    void TearDown() override {
        bundles.reset();
        scene.reset();
        Http::Shutdown();
        Network::SetReachable(true);
        assets.reset();
        CoreTest::TearDown();
    }

    // Replaces the current service; the new one is constructed before the assignment destroys the
    // old one. An empty url means the loopback server's /cdn. The settings live on the shared
    // ConfigGame instance, so a test that wants others must write them after this call.
    void StartService(const std::string& url = "") {
        bundles = std::make_unique<BundleSystem>();
        bundles->Setup();
        ConfigGame::Instance().Url = url.empty() ? server.Url("/cdn") : url;
        ConfigGame::Instance().UseBuildUrl = false;
    }
    // The game ending and starting again on the same save.
    void Restart() {
        // The service goes before NextRun, so none spans two runs. The loopback server keeps its
        // counts, which lets a test count requests over both runs.
        bundles.reset();
        NextRun();
        StartService();
    }

    // Frames of dt until done, for five seconds at most; the number of frames run.
    int RunUntil(const std::function<bool()>& done, float dt = 0.016f) {
        // The condition is tested before each frame, so a state already reached costs 0 frames.
        // The five seconds are real time while dt is simulated: 100 frames of 0.1 make ten
        // simulated seconds. A timeout records a failure but returns, so the test goes on.
        int frames = 0;
        for (auto deadline = std::chrono::steady_clock::now() + 5s; !done(); ++frames) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "still running after " << frames << " frames";
                break;
            }
            scene->RunFrame(dt);
            std::this_thread::sleep_for(1ms);
        }
        return frames;
    }
    // Returns when the check is over, whether it worked or not; IsReady tells which.
    void Check() {
        bundles->CheckSystemReady();
        RunUntil([&] { return !bundles->IsCheckingSystem(); });
    }
    static bool Ended(const DownloadBundle& bundle) { return !bundle.IsQueued() && !bundle.IsDownloading(); }

    LoopbackServer server;
    std::unique_ptr<TempAssets> assets;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<BundleSystem> bundles;
};

TEST_F(BundleSystemTest, ANewNameGetsAnEmptyEntryThatStaysListed) {
    DownloadBundle& entry = bundles->GetBundle("music");
    EXPECT_EQ(entry.Phase, DownloadPhase::None);
    EXPECT_FALSE(entry.IsLoaded());
    EXPECT_EQ(entry.Info.Version, 4294967295u);
    EXPECT_EQ(entry.Info.Hash, std::string(32, '0'));
    EXPECT_EQ(&bundles->GetBundle("music"), &entry);
    ASSERT_EQ(bundles->GetDownloadBundles().size(), 1u);

    // Nothing is stored yet, and a missing version must not match 0; an explicit "0" in the store
    // is refused as well. The equal, nonzero pair 9 and 9 then counts as cached, with full
    // progress before anything is loaded.
    entry.Info.Version = 0;
    EXPECT_FALSE(entry.IsCached()) << "a stored version of 0 is no copy";
    store->Set("music_version", "0");
    EXPECT_FALSE(entry.IsCached());
    entry.Info.Version = 9;
    entry.SetCachedVersion(9);
    EXPECT_TRUE(entry.IsCached());
    EXPECT_EQ(entry.downloadProgress(), 1);
}

// The whole way: the check takes the server's list in, the bundle comes over later frames, is kept on disk and in the
// store, and its table wins over the built-in sheet. The next run takes the bundle from the disk.
TEST_F(BundleSystemTest, ABundleIsCheckedFetchedCachedAndPreferredOverTheBuiltInTable) {
    // The built-in price is 7 and the bundle's is 70 with a second row, so 70 and two rows can
    // only have come from the bundle.
    assets->Write("Configs/ConfigJuice.tsv", TestSheet("ConfigJuice", "ID\tPrice\ngrape\t7\n"));
    const uint32_t newer = static_cast<uint32_t>(BaseConfig::CurrentVersion()) + 7;
    // The second entry's name climbs out of the folder; it must not become a bundle entry, though
    // the stored copy of the list keeps its text unchanged.
    const std::string list = R"({"configs": {"Item1": 1, "Item2": "00112233445566778899aabbccddeeff", "Item3": )" +
                             std::to_string(newer) + R"(}, "../evil": {"Item1": 1, "Item2": "", "Item3": 1}})";
    server.Put("/cdn/crc32.txt", list);
    server.Put("/cdn/configs.qlb",
               BundleArchive::Pack({{"ConfigJuice", TestSheet("ConfigJuice", "ID\tPrice\ngrape\t70\nlime\t5\n")}}));

    DownloadBundle& configs = bundles->GetBundle("configs");
    std::vector<float> progress;
    bool completed = false;
    // Declared after the values its callbacks capture, so it ends before they do. Asking for a
    // download with no check done starts one, so the service is checking right after this call.
    Subscription watch = bundles->DownloadBundleAsync(configs, {[&](float p) { progress.push_back(p); },
                                                                [](const std::string& e) { ADD_FAILURE() << e; },
                                                                [&] { completed = true; }});
    EXPECT_TRUE(bundles->IsCheckingSystem());
    EXPECT_FALSE(bundles->IsReady());
    RunUntil([&] { return completed; });

    EXPECT_TRUE(bundles->IsReady());
    EXPECT_EQ(configs.Phase, DownloadPhase::None);
    EXPECT_EQ(configs.Hdr.Size, 4096) << "from the built-in list";
    EXPECT_EQ(configs.Info.Version, newer) << "the server's list over the packaged one";
    EXPECT_EQ(store->Get("configs_version"), std::to_string(newer));
    EXPECT_EQ(store->Get("crc32_cached"), list);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);
    for (const auto& entry : bundles->GetDownloadBundles())
        EXPECT_NE(entry->Name(), "../evil");
    EXPECT_EQ(ConfigJuice::Instance().Index().at("grape").Price, 70);
    EXPECT_EQ(ConfigJuice::Instance().dataArray().size(), 2u);

    // The new service asks for the list again, giving 2 list requests, but takes the bundle from
    // the copy on disk, so the bundle's count stays at 1.
    Restart();
    bundles->Download("configs");
    RunUntil([&] { return Ended(bundles->GetBundle("configs")); });
    EXPECT_TRUE(bundles->GetBundle("configs").IsLoaded());
    EXPECT_EQ(server.Hits("/cdn/crc32.txt"), 2);
    EXPECT_EQ(server.Hits("/cdn/configs.qlb"), 1) << "the second run reads the cached copy";
}

TEST_F(BundleSystemTest, AFailedDownloadEndsInFailWithItsReason) {
    // Mode decides the source: 0 uses the server alone, 1 takes the packaged copy without a
    // request, and 2 tries the server and then falls back to the packaged copy. The file is
    // replaced before the first check reads it.
    assets->Write("BundlesConfig.json",
                  R"({"missing": {"Size": 1, "Mode": 0}, "garbled": {"Size": 1, "Mode": 0},
                      "fallback": {"Size": 1, "Mode": 2}, "packaged": {"Size": 1, "Mode": 1}})");
    const std::string packed = BundleArchive::Pack({{"a", "b"}});
    assets->Write("Packaged/fallback.qlb", packed);
    assets->Write("Packaged/packaged.qlb", packed);
    server.Put("/cdn/crc32.txt", "{}");
    server.Put("/cdn/garbled.qlb", "no bundle");
    struct Case {
        const char* name;
        DownloadPhase phase;
        int64_t code;
        const char* error;
    };
    // An HTTP error keeps its status as the code. A body that arrives but is no archive, and a
    // name that is not a plain file name, both end as NotFound.
    const Case cases[] = {
        {"missing", DownloadPhase::Fail, 404, "HTTP 404"},
        {"garbled", DownloadPhase::Fail, DownloadBundle::NotFound, "BundleNotFound"},
        {"fallback", DownloadPhase::None, 0, ""},
        {"packaged", DownloadPhase::None, 0, ""},
        {"a/b", DownloadPhase::Fail, DownloadBundle::NotFound, "BundleNotFound"},
        {"..", DownloadPhase::Fail, DownloadBundle::NotFound, "BundleNotFound"},
    };
    // All are asked for before a frame runs, so they share one check and the list is fetched once.
    for (const Case& c : cases)
        bundles->Download(c.name);
    RunUntil([&] {
        for (const Case& c : cases)
            if (!Ended(bundles->GetBundle(c.name))) return false;
        return true;
    });
    for (const Case& c : cases) {
        const DownloadBundle& bundle = bundles->GetBundle(c.name);
        EXPECT_EQ(bundle.Phase, c.phase) << c.name;
        EXPECT_EQ(bundle.ErrorCode, c.code) << c.name;
        EXPECT_EQ(bundle.Error, c.error) << c.name;
        EXPECT_EQ(bundle.IsLoaded(), c.phase == DownloadPhase::None) << c.name;
    }
    EXPECT_EQ(server.Hits("/cdn/packaged.qlb"), 0);
    EXPECT_EQ(server.AllHits(), 4) << "the list, missing, garbled and fallback; no bad name reached the server";
}

TEST_F(BundleSystemTest, ADownloadWhoseBytesStopForTenSecondsTimesOut) {
    server.Put("/cdn/crc32.txt", "{}");
    server.Stall("/cdn/configs.qlb");
    bundles->Download("configs");
    RunUntil([&] { return bundles->IsReady(); });
    DownloadBundle& configs = bundles->GetBundle("configs");
    // 100 frames of 0.1 make the ten simulated seconds. In real time that is meant to pass well
    // before the server ends the stall itself after five seconds, so the timeout comes from the
    // service.
    const int frames = RunUntil([&] { return Ended(configs); }, 0.1f);
    EXPECT_GE(frames, 100) << "ten seconds of frames without a byte";
    EXPECT_EQ(configs.Phase, DownloadPhase::Fail);
    EXPECT_EQ(configs.ErrorCode, DownloadBundle::Timeout);
    EXPECT_EQ(configs.Error, "Download Timeout");
    EXPECT_GT(configs.downloadProgress(), 0);
}

// A list that does not come, or does not read, leaves the one kept from before in force and in the store.
TEST_F(BundleSystemTest, TheCachedCrcListStandsInForABadOrMissingOne) {
    const std::string kept = CrcList("configs", 5);
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool serverDown;
    };
    const Case cases[] = {
        {"a missing list", 404, "", false}, {"a list that does not read", 200, "{\"configs\": 5", false},
        {"an empty list", 200, "", false},  {"a list of the wrong shape", 200, R"({"configs": {"Item1": -1}})", false},
        {"no server", 200, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->Set("crc32_cached", kept);
        server.Put("/cdn/crc32.txt", c.body, c.status);
        StartService(c.serverDown ? "http://127.0.0.1:1/cdn" : "");
        Check();
        EXPECT_TRUE(bundles->IsReady());
        EXPECT_EQ(bundles->GetBundle("configs").Info.Version, 5u);
        EXPECT_EQ(store->Get("crc32_cached"), kept);
    }

    // Without a cached list the packaged one is not enough to make the service ready, and a
    // download waiting for the check fails with the connection error.
    store->Delete("crc32_cached");
    StartService("http://127.0.0.1:1/cdn");
    DownloadBundle& configs = bundles->Download("configs");
    RunUntil([&] { return Ended(configs); });
    EXPECT_FALSE(bundles->IsReady());
    EXPECT_EQ(configs.Phase, DownloadPhase::Fail);
    EXPECT_EQ(configs.ErrorCode, DownloadBundle::CantConnect);
    EXPECT_EQ(configs.Error, "Can't connect to server.");
}

// Whatever stops a check, the next one runs.
TEST_F(BundleSystemTest, ACheckThatFailsEndsAndALaterOneRuns) {
    server.Put("/cdn/crc32.txt", CrcList("configs", 8));
    // An empty text means the file is removed; any other text replaces it.
    const std::pair<std::string, std::string> broken[] = {
        {"BundlesConfig.json", ""},
        {"BundlesConfig.json", "[1, 2]"},
        {"DataVersions.json", ""},
        {"DataVersions.json", R"({"dataVersion": 3})"},
        {"DataVersions.json", R"({"dataVersion": "../up"})"},
        {"Packaged/crc32.txt", ""},
        {"Packaged/crc32.txt", "{"},
    };
    for (const auto& [file, text] : broken) {
        SCOPED_TRACE(file + ": " + text);
        // Becomes the asset root when made and deletes its folder at the end of the turn without
        // putting the old root back, hence the Use() after the loop.
        TempAssets fresh;
        fresh.Write("BundlesConfig.json", R"({"configs": {"Size": 1, "Mode": 0}})");
        fresh.Write("DataVersions.json", R"({"dataVersion": "d1"})");
        fresh.Write("Packaged/crc32.txt", CrcList("configs", 3));
        if (text.empty())
            fresh.Remove(file);
        else
            fresh.Write(file, text);
        StartService();
        Check();
        EXPECT_FALSE(bundles->IsCheckingSystem());
        EXPECT_FALSE(bundles->IsReady());
    }
    assets->Use();
    // No StartService here: this is the service whose last check just failed, so passing shows
    // that a failed check leaves it able to run another.
    Check();
    EXPECT_TRUE(bundles->IsReady()) << "the test's own assets are whole";
    EXPECT_EQ(bundles->GetBundle("configs").Info.Version, 8u);
}

// With UseBuildUrl the check asks https://<ServerUrl>/<dataVersion> for the version; nothing answers on that port, so
// the packaged version file stands in, and the folder it names becomes the remote folder only when it is plain.
TEST_F(BundleSystemTest, TheVersionFolderMustBeOnePlainPathSegment) {
    struct Case {
        const char* version;
        const char* url;
    };
    // Only "v2" is accepted. The others carry a separator, a query, a plain or escaped "..", or
    // nothing, and the dataVersion "d1" takes their place.
    const Case cases[] = {
        {"v2", "https://127.0.0.1:1/v2"}, {"../up", "https://127.0.0.1:1/d1"},  {"a/b", "https://127.0.0.1:1/d1"},
        {"", "https://127.0.0.1:1/d1"},   {"v2?x=1", "https://127.0.0.1:1/d1"}, {"%2e%2e", "https://127.0.0.1:1/d1"},
        {"..", "https://127.0.0.1:1/d1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string file = R"({"version": ")" + std::string(c.version) + R"(", "buildNumber": "12"})";
        assets->Write("Packaged/bundle_server_version.qlb",
                      BundleArchive::Pack({{"bundle_server_version.json", file}}));
        StartService();
        bundles->ServerUrl = "127.0.0.1:1";
        // StartService turns this off, so it has to be turned on after that call and before the
        // check.
        ConfigGame::Instance().UseBuildUrl = true;
        Check();
        EXPECT_FALSE(bundles->IsCheckingSystem());
        EXPECT_EQ(ConfigGame::Instance().Url, c.url);
        // A refused folder name also leaves no bundle version, although the packaged file itself
        // was found and loaded.
        EXPECT_EQ(bundles->GetBundleVersion().has_value(), std::string_view(c.url).ends_with("v2"));
        EXPECT_TRUE(bundles->GetBundle("bundle_server_version").IsLoaded());
    }
}
} // namespace
