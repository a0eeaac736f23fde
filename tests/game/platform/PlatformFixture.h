#pragma once
// A game with its platform layer on the local stand-ins: the real assets and tables, a fresh default save in memory,
// a virtual clock and the host's frame loop fed by a script, so that going away and coming back raise the life cycle
// as they do in the game. The log is captured.
#include "engine/animation/AnimationSystems.h"
#include "engine/base/Assets.h"
#include "engine/base/Http.h"
#include "engine/base/Input.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/HostEvent.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "framework/core/Lifetime.h"
#include "game/model/UserData.h"
#include "game/platform/InstallPlatform.h"
#include "game/platform/local/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct PlatformTest : ::testing::Test {
    // Monday 5 January 2026, noon, local time.
    static int64_t Noon() {
        int64_t t = 0;
        ticks::ParseIso("2026-01-05T12:00:00", t);
        return t;
    }

    PlatformTest() {
        Assets::SetRoot(SUNPRESS_SOURCE_DIR "/assets");
        Screen::SetSize(1280, 800);
        Input::Clear();
        Application::Reset();
        Network::SetReachable(true);
        Quillon::Lifetime::TeardownAll();
        clock = std::make_shared<VirtualClock>(Noon());
        Time::InstallClock(clock);
        Time::Reset();
        _level = Log::Level();
        Log::SetLevel(LogLevel::Debug);
        Log::SetSink([this](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        scene = std::make_unique<Scene>();
        ::UISystem::Install(*scene);
        AnimationSystems::Install(*scene);
        InstallPlatform(*scene);
        Quillon::UserData::SetDefaultConfig();
        loop = std::make_unique<FrameLoop>(*scene, events);
    }
    ~PlatformTest() override {
        Quillon::Lifetime::TeardownAll();
        loop.reset();
        scene.reset();
        Input::Clear();
        Network::SetReachable(true);
        Log::SetSink({});
        Log::SetLevel(_level);
        Time::InstallClock(std::make_shared<SystemClock>());
    }

    void Frame(double dt = 1.0 / 60) {
        clock->Advance(dt);
        loop->Step();
    }
    void RunFor(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            Frame(dt);
    }
    // To the background and back, the clock moved on by the time away, as the playtest driver's "away" does.
    void Away(double seconds) {
        events.Push(HostEvent::Kind::Background);
        Frame();
        clock->Advance(seconds);
        events.Push(HostEvent::Kind::Foreground);
        Frame();
    }

    // The analytics events sent since the last call.
    std::vector<SentEvent> Sent() { return LocalAnalytics::Instance().TakeSent(); }
    std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const SentEvent& e : Sent())
            names.push_back(e.name);
        return names;
    }
    bool Logged(std::string_view text) const { return logged.find(text) != std::string::npos; }

    std::shared_ptr<VirtualClock> clock;
    std::unique_ptr<Scene> scene;
    ScriptedEvents events;
    std::unique_ptr<FrameLoop> loop;
    std::string logged;

private:
    LogLevel _level = LogLevel::Info;
};
