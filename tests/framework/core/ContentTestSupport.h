/*
 * Gives a test its own files and web content. TempAssets writes under a temporary folder that it
 * makes the asset root, while LoopbackServer answers on threads of its own, so answers and counts
 * are shared under a mutex. Answers can be changed while the server runs, and a path with none
 * gets a 404.
 */
#pragma once
// What the content tests share: an asset folder of the test's own, written file by file, and a content server on the
// loopback address that answers what the test puts at each path and counts the requests.
#include "engine/base/Assets.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A fresh asset folder, made the asset root while it lives.
class TempAssets {
public:
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart. A leftover folder of the same name is cleared first.
    TempAssets() {
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("sunpress-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        std::ofstream(_root / "sunpress-assets.txt") << "test assets\n";
        Use();
    }
    // The asset root is not put back; another live TempAssets needs Use() afterwards.
    ~TempAssets() { std::filesystem::remove_all(_root); }

    void Use() const { Assets::SetRoot(_root); }

    // The file at the path, with its extension ("Packaged/crc32.txt").
    void Write(const std::string& path, const std::string& bytes) const {
        std::filesystem::create_directories((_root / path).parent_path());
        // The stream is a temporary, so the file is closed when the statement ends and can be read
        // at once.
        std::ofstream(_root / path, std::ios::binary) << bytes;
    }
    void Remove(const std::string& path) const { std::filesystem::remove(_root / path); }

private:
    std::filesystem::path _root;
};

class LoopbackServer {
public:
    LoopbackServer() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Respond(request.path, response);
        });
        // The port is bound before the thread starts, so Url has it once the constructor returns;
        // the wait below keeps stop() from coming before the server runs.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Must come before stop() and join, or a stalled answer could hold its thread until its
        // five seconds are up.
        _release = true;
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Replaces an earlier answer, a stall included; the count of requests stays.
    void Put(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(_mutex);
        _answers[path] = {status, std::move(body), false};
    }
    // Sends a first piece of a long body, then nothing until the server stops.
    void Stall(const std::string& path) {
        std::lock_guard lock(_mutex);
        _answers[path] = {200, {}, true};
    }
    int Hits(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto it = _hits.find(path);
        return it == _hits.end() ? 0 : it->second;
    }
    int AllHits() const {
        std::lock_guard lock(_mutex);
        int all = 0;
        for (const auto& [path, hits] : _hits)
            all += hits;
        return all;
    }

private:
    struct Reply {
        int status = 404;
        std::string body;
        bool stall = false;
    };

    void Respond(const std::string& path, httplib::Response& response) {
        Reply answer;
        {
            // The lock covers only the count and the copy, so a stalled answer does not block Put
            // or Hits. Unknown paths are counted too.
            std::lock_guard lock(_mutex);
            ++_hits[path];
            if (auto it = _answers.find(path); it != _answers.end()) answer = it->second;
        }
        response.status = answer.status;
        if (!answer.stall) return response.set_content(answer.body, "application/octet-stream");
        response.set_content_provider(
            100'000, "application/octet-stream", [this](size_t offset, size_t, httplib::DataSink& sink) {
                // Of the 100,000 bytes promised, 1000 go out on the first call. The next call
                // waits for the release, a closed connection or five seconds, and returning false
                // then cuts the answer short.
                if (offset == 0) return sink.write(std::string(1000, 'x').data(), 1000);
                auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!_release && sink.is_writable() && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            });
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _answers;
    std::map<std::string, int> _hits;
    std::atomic<bool> _release = false;
};
