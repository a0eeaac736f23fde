// The command channel to the game server: the payload hash, the frame, the environment, and the login against a
// loopback server that checks the frame as the real one does.
#include "PlatformFixture.h"

#include "game/platform/PlatformSettings.h"
#include "game/platform/server/Fhash.h"
#include "game/platform/server/NetworkInfos.h"
#include "game/platform/server/WebRequestManager.h"
#include "game/platform/server/proto/loginRequest.pb.h"
#include "game/platform/server/proto/loginResponse.pb.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {
using namespace std::chrono_literals;

// Runs WebRequestManager against an HTTP server on a thread of its own and checks Fhash against
// separately written arithmetic. UseServer installs the settings and starts the channel, then
// RunUntil steps game frames with real pauses between them until the awaited outcome shows. The
// request handler shares only atomics and mutex-guarded strings with the test thread. Seed goes
// into both the settings and the server's check, so a login is accepted only if the channel hashed
// with the configured seed.
constexpr int32_t Seed = 1583241763;

// The hash as the server writes it: 64-bit sums brought back into the signed 32-bit range, and right shifts as
// division rounding down.
int32_t ServerHash(const std::string& b, int32_t seed) {
    // Keeps the low 32 bits and reads them as signed, so 2147483648 becomes -2147483648.
    auto wrap = [](int64_t v) { return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v))); };
    // Shifts as unsigned because the value may be negative; wrap then drops whatever left the
    // 32-bit range.
    auto shl = [&](int64_t v, int bits) { return wrap(static_cast<int64_t>(static_cast<uint64_t>(v) << bits)); };
    // Plain division rounds toward zero, so negative values are rounded away from it by hand: -5
    // shifted by 1 gives -((5 + 1) / 2) = -3, where -5 / 2 would give -2.
    auto sar = [](int64_t v, int bits) {
        const int64_t d = int64_t{1} << bits;
        return v >= 0 ? v / d : -((-v + d - 1) / d);
    };
    // char may be signed, and without the cast the byte 0x80 would count as -128 instead of 128.
    auto u = [&](size_t i) { return static_cast<int64_t>(static_cast<unsigned char>(b[i])); };
    const size_t n = b.size();
    int64_t h = wrap(static_cast<int64_t>(n) + seed);
    size_t i = 0;
    // Each round takes four bytes as two 16-bit numbers, low byte first: "ab" gives 97 + 256 * 98
    // = 25185.
    for (; i + 4 <= n; i += 4) {
        h = wrap(h + u(i) + 256 * u(i + 1));
        // Both uses of h on the right are the value before this step, so the line cannot be split
        // into two updates of h.
        h = wrap(h ^ shl(h, 16) ^ shl(u(i + 2) + 256 * u(i + 3), 11));
        h = wrap(h + sar(h, 11));
    }
    // One to three bytes may be left over, and each length has its own shifts. A length divisible
    // by four skips all three branches.
    if (n - i == 3) {
        h = wrap(h + u(i) + 256 * u(i + 1));
        h = wrap(h ^ shl(h, 16));
        h = wrap(h ^ shl(u(i + 2), 18));
        h = wrap(h + sar(h, 11));
    } else if (n - i == 2) {
        h = wrap(h + u(i) + 256 * u(i + 1));
        h = wrap(h ^ shl(h, 11));
        h = wrap(h + sar(h, 17));
    } else if (n - i == 1) {
        h = wrap(h + u(i));
        h = wrap(h ^ shl(h, 10));
        h = wrap(h + sar(h, 1));
    }
    // The closing mix runs for every input, the empty one included, where h is just the seed.
    h = wrap(h ^ shl(h, 3));
    h = wrap(h + sar(h, 5));
    h = wrap(h ^ shl(h, 4));
    h = wrap(h + sar(h, 17));
    h = wrap(h ^ shl(h, 25));
    h = wrap(h + sar(h, 6));
    return static_cast<int32_t>(h);
}

// The same, with the logical right shifts of the textbook version.
uint32_t UnsignedHash(const std::string& b, uint32_t seed) {
    // Unsigned 32-bit arithmetic wraps by itself, so no helper is needed here. The function serves
    // lengths that leave a remainder of 0 or 1 after division by four; its one caller passes
    // "abcd".
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[i])); };
    uint32_t h = static_cast<uint32_t>(b.size()) + seed;
    size_t i = 0;
    for (; i + 4 <= b.size(); i += 4) {
        h += u(i) + 256 * u(i + 1);
        h = h ^ (h << 16) ^ ((u(i + 2) + 256 * u(i + 3)) << 11);
        // This shift fills with zeros from the left: 0x80000000 gives 0x00100000, where the signed
        // version gives 0xFFF00000.
        h += h >> 11;
    }
    if (b.size() - i == 1) {
        h += u(i);
        h ^= h << 10;
        h += h >> 1;
    }
    h ^= h << 3;
    h += h >> 5;
    h ^= h << 4;
    h += h >> 17;
    h ^= h << 25;
    h += h >> 6;
    return h;
}

// Reads four bytes, highest first, so 0 0 0 2 gives 2. The bytes must be there, as nothing here
// checks the length. Collecting them unsigned keeps the shifts well defined, and only the final
// cast can make the value negative.
int32_t ReadInt(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return static_cast<int32_t>(v);
}

PlatformSettingsData Settings(std::string flavor, std::string address) {
    // Works on a copy, so nothing changes for the game until the result is handed to Use. Each
    // environment gets its own address, which makes a wrong choice visible.
    PlatformSettingsData data = PlatformSettings::Instance().Data();
    data.BuildFlavor = std::move(flavor);
    data.ServerLive = "https://live.example";
    data.ServerUat = "https://uat.example";
    data.ServerBeta = "https://beta.example";
    data.ServerDev = std::move(address);
    data.ServerHashSeed = Seed;
    return data;
}

// What the loopback server does with a login.
enum class Answer { Success, Refused, ErrorStatus, Garbled, Slow };

struct ServerChannelTest : PlatformTest {
    ServerChannelTest() {
        server.Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the hash check, so rejected requests count as well.
            ++hits;
            {
                // Held only while copying; the slow answer below must not sleep with the lock
                // taken.
                std::lock_guard lock(mutex);
                body = request.body;
                contentType = request.get_header_value("Content-Type");
            }
            // The length is tested first, because ReadInt needs the bytes and substr(8) throws on
            // anything shorter. The id must be 0, the one a login carries.
            const bool hashOk = request.body.size() >= 8 && ReadInt(request.body, 0) == 0 &&
                                ReadInt(request.body, 4) == ServerHash(request.body.substr(8), Seed);
            if (!hashOk) {
                response.status = 400;
                return;
            }
            LoginResponse answer;
            switch (answer_.load()) {
            case Answer::ErrorStatus:
                response.status = 500;
                return;
            case Answer::Garbled:
                // Every byte has its continuation bit set, so the first protobuf tag never ends
                // and parsing fails.
                response.set_content(std::string("\xff\xff\xff\xff", 4), "application/octet-stream");
                return;
            case Answer::Slow:
                // Holds the reply for up to 8 s, longer than the client waits, in 10 ms slices so
                // that the destructor can cut it short.
                for (int i = 0; i < 800 && !stopping; ++i)
                    std::this_thread::sleep_for(10ms);
                break;
            case Answer::Refused:
                // A refusal is still a well-formed reply with a success status, so it is no
                // transport error for the client.
                answer.set_retcode(CmdResult::FAIL);
                response.set_content(answer.SerializeAsString(), "application/octet-stream");
                return;
            case Answer::Success:
                break;
            }
            answer.set_retcode(CmdResult::SUCCESS);
            // Differs from the fixture's virtual clock, so a log line with this time can only come
            // from the reply.
            answer.set_servertime("2026-12-29T13:00:00Z");
            response.set_content(answer.SerializeAsString(), "application/octet-stream");
        });
        // Bound before the thread starts, so the port is known by the time Url is called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server really listens; a login sent or a stop called before that could
        // miss it.
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~ServerChannelTest() override {
        // The order matters: the flag releases a sleeping handler, the game side and its HTTP work
        // end while the server still exists, and stop then makes the listening call return. The
        // join comes last, because destroying a joinable thread ends the program.
        stopping = true;
        Quillon::Lifetime::TeardownAll();
        Http::Shutdown();
        server.stop();
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/login"; }
    void UseServer(std::string flavor, std::string address) {
        // The settings go in before Start, which takes the address from them.
        PlatformSettings::Instance().Use(Settings(std::move(flavor), std::move(address)));
        WebRequestManager::Start();
    }
    // Frames of the game, each followed by a short real pause for the network, until done. The longest frame is
    // kept: none may wait on the server.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        // The limit is real time, because the server lives outside the virtual clock, which moves
        // by 1/60 s a frame however long the frame took.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            // Only the frame itself is timed, not the pause after it.
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(2ms);
        }
        // Asks once more, so a condition met in the last frame before the deadline still counts.
        return done();
    }
    bool RunUntilLogged(std::string_view text, std::chrono::milliseconds limit = 3000ms) {
        return RunUntil([&] { return Logged(text); }, limit);
    }
    void RunForReal(std::chrono::milliseconds time) {
        // The condition is never met, so the whole time passes; this is for tests that expect
        // nothing to happen.
        RunUntil([] { return false; }, time);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits = 0;
    std::atomic<Answer> answer_ = Answer::Success;
    std::atomic<bool> stopping = false;
    // Guards body and contentType, which the server's thread writes and the test reads.
    std::mutex mutex;
    std::string body;
    std::string contentType;
    std::chrono::steady_clock::duration longestFrame{};
};
} // namespace

TEST(ServerHashTest, FollowsTheServersArithmetic) {
    // Every tail length, bytes above 127, and sums that turn negative on the way.
    const std::vector<std::string> inputs = {
        "",
        "a",
        "ab",
        "abc",
        "abcd",
        "abcde",
        std::string("\0", 1),
        "\x80",
        "\xff\xfe",
        "\xff\xff\xff",
        "\xfe\xff\xff\x7f",
        "\x90\x80\xa0\xb0\xc0",
        "login frame payload!",
    };
    // Thirteen inputs with five seeds give 65 comparisons. The negative seeds make h negative from
    // the start, where the rounding of right shifts matters.
    for (const std::string& input : inputs)
        for (int32_t seed : {0, 1, Seed, -7, INT32_MIN})
            EXPECT_EQ(Fhash::Hash(input, seed), ServerHash(input, seed)) << "'" << input << "' seed " << seed;
    // Worked by hand: an empty input only mixes its seed.
    EXPECT_EQ(Fhash::Hash("", 0), 0);
    // By hand: 1 ^ 8 = 9, 9 ^ 144 = 153, and 153 << 25 cut to 32 bits is 838860800, giving
    // 838860953. Adding that shifted right by 6, 13107202, makes 851968155; the other right shifts
    // add 0.
    EXPECT_EQ(Fhash::Hash("", 1), 851968155);
    EXPECT_EQ(Fhash::Hash("abcd", Seed), 866740940);
    EXPECT_EQ(Fhash::Hash("\x80", Seed), 1122219594);
    EXPECT_EQ(Fhash::Hash("\xfe\xff\xff\x7f\x01", Seed), -1673575710);
    // Sign-carrying shifts give another hash than logical ones once a value turns negative on the way.
    EXPECT_NE(static_cast<uint32_t>(Fhash::Hash("abcd", Seed)), UnsignedHash("abcd", static_cast<uint32_t>(Seed)));
}

TEST_F(ServerChannelTest, FramesAreTheIdTheHashAndThePayload) {
    PlatformSettings::Instance().Use(Settings("live", ""));
    LoginRequest login;
    login.set_platform("Live");
    login.set_buildversion("1.0");
    const std::string payload = login.SerializeAsString();
    // 0x0a and 0x12 mark fields 1 and 2 as length-prefixed, with lengths 4 and 3. The literal is
    // split because "\x03" followed directly by "1" would be read as one longer escape.
    EXPECT_EQ(payload, std::string("\x0a\x04Live\x12\x03"
                                   "1.0"));
    const std::string frame = WebRequestManager::Frame(CmdId::LOGIN, payload);
    ASSERT_EQ(frame.size(), 8 + payload.size());
    EXPECT_EQ(frame.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(ReadInt(frame, 4), ServerHash(payload, Seed));
    EXPECT_EQ(frame.substr(8), payload);

    // Without a payload the hash field stays zero. An empty payload, below, carries the hash of
    // the seed alone, so the two frames differ.
    EXPECT_EQ(WebRequestManager::Frame(CmdId::LOAD_DATA, std::nullopt), std::string("\0\0\0\x01\0\0\0\0", 8));
    // A present but empty payload is hashed over no bytes at all.
    const std::string empty = WebRequestManager::Frame(CmdId::BACKUP_DATA, std::string());
    EXPECT_EQ(empty.size(), 8u);
    EXPECT_EQ(ReadInt(empty, 0), 2);
    EXPECT_EQ(ReadInt(empty, 4), Fhash::Hash("", Seed));
    EXPECT_NE(ReadInt(empty, 4), 0);
}

TEST_F(ServerChannelTest, TheFlavourPicksTheEnvironment) {
    struct Case {
        const char* flavor;
        NetworkEnvironment environment;
        const char* platform;
        const char* url;
    };
    // The match is exact, capitals included: "UAT" is not "uat" and falls back to Dev, as the
    // empty flavour does.
    for (const Case& c : {Case{"live", NetworkEnvironment::Live, "Live", "https://live.example"},
                          Case{"uat", NetworkEnvironment::UAT, "UAT", "https://uat.example"},
                          Case{"beta", NetworkEnvironment::Beta, "Beta", "https://beta.example"},
                          Case{"UAT", NetworkEnvironment::Dev, "Dev", "https://dev.example"},
                          Case{"", NetworkEnvironment::Dev, "Dev", "https://dev.example"}}) {
        // The settings are swapped in each round, so this also shows that the environment is not
        // remembered from an earlier call.
        PlatformSettings::Instance().Use(Settings(c.flavor, "https://dev.example"));
        EXPECT_EQ(NetworkInfos::Environment(), c.environment) << c.flavor;
        EXPECT_EQ(NetworkInfos::Platform(), c.platform) << c.flavor;
        EXPECT_EQ(NetworkInfos::ServerURL(), c.url) << c.flavor;
    }
    EXPECT_EQ(NetworkInfos::ServerURL(NetworkEnvironment::Local), "http://localhost:8081");
}

TEST_F(ServerChannelTest, TheLoginReachesTheServerOnceAndLogsItsTime) {
    UseServer("dev", Url());
    ASSERT_TRUE(RunUntilLogged("Server UTC Time: 2026-12-29T13:00:00Z")) << logged;
    EXPECT_TRUE(Logged("[SERVER URL] : " + Url()));
    // Thirty more frames give a second login the chance to be sent before the hits are counted.
    RunFor(0.5);
    EXPECT_EQ(hits, 1);
    std::lock_guard lock(mutex);
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    LoginRequest sent;
    // Skips the id and the hash. The frame is long enough, because the server answers with its
    // time only after checking that.
    ASSERT_TRUE(sent.ParseFromString(body.substr(8)));
    EXPECT_EQ(sent.platform(), "Dev");
    EXPECT_EQ(sent.buildversion(), "1.0");
    EXPECT_FALSE(Logged("Login error"));
}

TEST_F(ServerChannelTest, AFailedLoginIsLoggedAndHoldsUpNoFrame) {
    struct Case {
        const char* name;
        Answer answer;
        bool reachable;
        std::string address;
        std::string line;
    };
    // A port on this machine where no server is expected, so the connection itself fails.
    const std::string closed = "http://127.0.0.1:1/login";
    for (const Case& c :
         {Case{"no network", Answer::Success, false, Url(), "Login error: HttpRequest failed, ErrorCode: -1"},
          Case{"error status", Answer::ErrorStatus, true, Url(), "Login error: HttpRequest failed, ErrorCode: 3"},
          Case{"garbled", Answer::Garbled, true, Url(), "Login error: the reply is not a login response"},
          Case{"nobody listening", Answer::Success, true, closed, "Login error: HttpRequest failed, ErrorCode: 2"}}) {
        // Each case starts from a torn-down channel, an empty log and a zero count, so no line or
        // hit of the case before can satisfy it.
        Quillon::Lifetime::TeardownAll();
        logged.clear();
        hits = 0;
        answer_ = c.answer;
        Network::SetReachable(c.reachable);
        UseServer("dev", c.address);
        EXPECT_TRUE(RunUntilLogged(c.line)) << c.name << "\n" << logged;
        EXPECT_FALSE(Logged("Server UTC Time")) << c.name;
        // Only a login that may go out and is addressed to this server arrives: one hit for the
        // error status and the garbled reply, none for the other two.
        EXPECT_EQ(hits, c.reachable && c.address == Url() ? 1 : 0) << c.name;
    }
    // The longest frame is never reset, so this one check covers all four cases.
    EXPECT_LT(longestFrame, 100ms);
}

TEST_F(ServerChannelTest, ALoginTheServerRefusesIsIgnored) {
    answer_ = Answer::Refused;
    UseServer("dev", Url());
    // A refusal logs nothing to wait for, so the hit is awaited instead. It is counted before the
    // reply is written, hence the extra real time below for the reply to be handled.
    ASSERT_TRUE(RunUntil([this] { return hits > 0; }, 3000ms));
    RunForReal(300ms);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(Logged("Server UTC Time"));
    EXPECT_FALSE(Logged("Login error"));
}

TEST_F(ServerChannelTest, ASilentServerTimesOutAfterFiveSeconds) {
    answer_ = Answer::Slow;
    UseServer("dev", Url());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntilLogged("Login error: HttpRequest failed, ErrorCode: 2", 8000ms)) << logged;
    const auto waited = std::chrono::steady_clock::now() - start;
    // The clock is read just after the login was started, so slightly under 5 s is allowed. The
    // server holds its reply for 8 s, so the error comes from the client's own limit.
    EXPECT_GT(waited, 4500ms);
    EXPECT_LT(longestFrame, 100ms);
}

TEST_F(ServerChannelTest, WithNoAddressNothingIsSentOrLogged) {
    PlatformSettingsData data = Settings("live", Url());
    // The Dev address still points at the running server, so falling back to another environment
    // would show up as a hit.
    data.ServerLive = "";
    PlatformSettings::Instance().Use(data);
    WebRequestManager::Start();
    RunForReal(300ms);
    EXPECT_FALSE(WebRequestManager::Exists());
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(Logged("SERVER")) << logged;
    EXPECT_FALSE(Logged("Login")) << logged;
}
