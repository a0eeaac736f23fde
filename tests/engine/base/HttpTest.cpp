#include "engine/base/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
using namespace std::chrono_literals;

// A server on the loopback address, and a frame loop that polls it.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        _server.Get("/text", [this](const httplib::Request&, httplib::Response& response) {
            ++_hits;
            response.set_content(std::string(100'000, 'x'), "text/plain");
        });
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, request.get_header_value("Content-Type").c_str());
        });
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            for (int i = 0; i < 300 && !_release; ++i)
                std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        _release = true;
        Http::Shutdown();
        Network::SetReachable(true);
        _server.stop();
        _thread.join();
    }

    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Polls once a millisecond, for five seconds at most.
    static void RunFramesUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Http::Poll();
            std::this_thread::sleep_for(1ms);
        }
    }
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Http::Poll();
            std::this_thread::sleep_for(1ms);
        }
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _hits = 0;
    std::atomic<bool> _release = false;
};

TEST_F(HttpTest, GetBringsStatusBodyAndProgress) {
    int calls = 0;
    auto request = Http::Get(Url("/text"), [&](HttpRequest& done) {
        ++calls;
        EXPECT_TRUE(done.Done());
    });
    RunFramesUntil([&] { return request->Done(); });
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->Ok()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), std::string(100'000, 'x'));
    EXPECT_EQ(request->BytesReceived(), 100'000);
    EXPECT_EQ(request->BytesTotal(), 100'000);
    EXPECT_EQ(Http::ActiveCount(), 0u);
}

TEST_F(HttpTest, PostSendsItsBodyAsBytes) {
    const std::string body("raw\0bytes\xff", 10);
    auto request = Http::Post(Url("/echo"), body, {}, {.headers = {"Content-Type: application/octet-stream"}});
    RunFramesUntil([&] { return request->Done(); });
    EXPECT_TRUE(request->Ok()) << request->Error();
    EXPECT_EQ(request->Body(), body);
}

TEST_F(HttpTest, AnErrorStatusIsNotOk) {
    bool called = false;
    auto request = Http::Get(Url("/missing"), [&](HttpRequest&) { called = true; });
    RunFramesUntil([&] { return request->Done(); });
    EXPECT_TRUE(called);
    EXPECT_FALSE(request->Ok());
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
}

TEST_F(HttpTest, ASlowServerTimesOutWithoutHoldingAFrame) {
    bool called = false;
    auto request = Http::Get(Url("/slow"), [&](HttpRequest&) { called = true; }, {.timeoutSeconds = 0.2});
    RunFrames(5);
    EXPECT_FALSE(request->Done()) << "polling returns while the server thinks";
    RunFramesUntil([&] { return request->Done(); });
    EXPECT_TRUE(called);
    EXPECT_EQ(request->Status(), 0);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(HttpTest, AbortEndsAtOnceAndDropsTheCallback) {
    bool called = false;
    auto request = Http::Get(Url("/slow"), [&](HttpRequest&) { called = true; });
    RunFrames(5);
    request->Abort();
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(request->Error(), "aborted");
    EXPECT_EQ(Http::ActiveCount(), 0u);
    _release = true;
    RunFrames(20);
    EXPECT_FALSE(called);
}

// A certificate that no authority signed, made for this test alone: the request must refuse it.
constexpr const char* SelfSignedCertificate = "-----BEGIN CERTIFICATE-----\n"
                                              "MIIBkDCCATagAwIBAgIUDW6pzfUT1+T/R5cmkTAsqGtlDTUwCgYIKoZIzj0EAwIw\n"
                                              "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyODIyNTY0M1oYDzIxMjYxMjA0\n"
                                              "MjI1NjQzWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
                                              "PQMBBwNCAASNoQy69jmpeJPcOA64kiiX0Ls3oEWKpm5noDHVkC2Epi+0sWoBTz5V\n"
                                              "KVGKntY2QQOhfoEr4IdPD7QwToMHKOkvo2QwYjAdBgNVHQ4EFgQU1QszEzFyoNKw\n"
                                              "rtpzS+huBFSC8CswHwYDVR0jBBgwFoAU1QszEzFyoNKwrtpzS+huBFSC8CswDwYD\n"
                                              "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
                                              "IQDjl0dvNOEH8XuVc8Vp8wIcFStwTgKkMGvBvY+Z8gyd2QIgPbxaB1IqWnCI+4hc\n"
                                              "0f+6G7IDP04NJ2m6TkhcvCAJVUk=\n"
                                              "-----END CERTIFICATE-----\n";
constexpr const char* SelfSignedKey = "-----BEGIN PRIVATE KEY-----\n"
                                      "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgP1HB5URqV+REA0TN\n"
                                      "T1CDeh8QUeGZYC3AizG9mxzUoImhRANCAASNoQy69jmpeJPcOA64kiiX0Ls3oEWK\n"
                                      "pm5noDHVkC2Epi+0sWoBTz5VKVGKntY2QQOhfoEr4IdPD7QwToMHKOkv\n"
                                      "-----END PRIVATE KEY-----\n";

TEST(HttpTlsTest, AnUnverifiedCertificateIsRefused) {
    auto folder = std::filesystem::temp_directory_path() / ("sunpress-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cert.pem") << SelfSignedCertificate;
    std::ofstream(folder / "key.pem") << SelfSignedKey;
    httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    int served = 0;
    server.Get("/", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content("secret", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    auto request = Http::Get("https://127.0.0.1:" + std::to_string(port) + "/");
    for (int i = 0; i < 5000 && !request->Done(); ++i) {
        Http::Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(request->Done());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Body(), "");
    Http::Shutdown();
    server.stop();
    thread.join();
    EXPECT_EQ(served, 0);
    std::filesystem::remove_all(folder);
}

TEST_F(HttpTest, WithoutANetworkNothingIsSent) {
    Network::SetReachable(false);
    bool called = false;
    auto request = Http::Get(Url("/text"), [&](HttpRequest&) { called = true; });
    EXPECT_FALSE(called) << "callbacks come from Poll only";
    Http::Poll();
    EXPECT_TRUE(called);
    EXPECT_EQ(request->Error(), "network not reachable");
    EXPECT_EQ(_hits, 0);
}
} // namespace
