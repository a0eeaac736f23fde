/*
 * Measures how long an audio source says it is playing when no sound device is open, so the clock
 * is driven by scene frames alone. Tests set up a source, start it, and count frame time until it
 * stops. The later tests cover activation, destruction and clips that can't be loaded.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
// No device is opened here: these are the timings the game relies on when it runs silently.
struct AudioSourceTest : ::testing::Test {
    // Audio, time and the asset root are shared by the whole program, so state left by an earlier
    // test is cleared first.
    void SetUp() override {
        Assets::SetRoot(std::filesystem::path(SUNPRESS_SOURCE_DIR) / "assets");
        Time::Reset();
        Audio::Shutdown();
    }
    void TearDown() override {
        Audio::Shutdown();
        Time::Reset();
    }

    AudioSource& MakeSource(std::string clip = "Sounds/Coin") {
        auto& source = scene.CreateNode("speaker").AddComponent<AudioSource>();
        source.Clip = std::move(clip);
        // Switched off before the first frame, so that frame only wakes the source and the test
        // decides when Play happens.
        source.PlayOnAwake = false;
        scene.RunFrame(0.016f);
        return source;
    }
    // Runs frames of the given length until the source stops, or `limit` seconds have passed.
    double PlayingFor(AudioSource& source, double limit, float frame = 0.02f) {
        // Time is added after each frame, so the result can overshoot the real end by up to one
        // frame. That is why callers allow 0.021 with frames of 0.02. A source that isn't playing
        // gives 0.
        double time = 0;
        while (source.IsPlaying() && time < limit) {
            scene.RunFrame(frame);
            time += frame;
        }
        return time;
    }

    Scene scene;
};
} // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAtItsPitchOrUntilStoppedWhenLooping) {
    struct Case {
        // Pitch divides the playing time: 2 takes half a length, 0.5 takes two.
        float pitch;
        bool loop;
        float timeScale;
        double expected; // in lengths of the clip; 0 for still playing
    };
    const Case cases[] = {
        {1, false, 1, 1},    {2, false, 1, 0.5},
        {0.5f, false, 1, 2}, {1, false, 0, 1}, // sound runs in real time, whatever the game's speed
        {1, true, 1, 0},
    };
    auto& source = MakeSource();
    const double length = source.Length();
    // Keeps the clip long compared with the tolerance, so that half a length and a whole one can't
    // be confused.
    ASSERT_GT(length, 0.2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " scale " << c.timeScale);
        Time::SetTimeScale(c.timeScale);
        source.Pitch = c.pitch;
        source.Loop = c.loop;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // The limit is well past the longest expected time of two lengths, so only a looping
        // source should reach it.
        double played = PlayingFor(source, 5 * length);
        if (c.expected == 0) {
            EXPECT_TRUE(source.IsPlaying());
            source.Stop();
            EXPECT_FALSE(source.IsPlaying());
        } else {
            EXPECT_NEAR(played, c.expected * length, 0.021);
        }
    }
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, PausedAudioHoldsTheClock) {
    auto& source = MakeSource();
    source.Play();
    Audio::Pause(true);
    // Ten seconds go by while paused. The full length must still be left afterwards, so none of
    // that time was counted.
    for (int i = 0; i < 100; ++i)
        scene.RunFrame(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Audio::Pause(false);
    EXPECT_NEAR(PlayingFor(source, 5), source.Length(), 0.021);
}

TEST_F(AudioSourceTest, FollowsItsNodeAndPlaysOnAwakeFromTemplateText) {
    Node& node = scene.CreateNode("chest");
    // Made by its registered name, as a template would do it, which returns a general component
    // pointer to be cast.
    auto* source = static_cast<AudioSource*>(node.AddComponent("AudioSource"));
    ASSERT_NE(source, nullptr);
    const ComponentType* type = ComponentRegistry::Instance().Find("AudioSource");
    FieldContext context;
    for (auto [field, text] : {std::pair{"Clip", "Sounds/Reward"},
                               {"Volume", "0.8"},
                               {"Loop", "true"},
                               {"Pitch", "1.5"},
                               {"Group", "Music"}})
        EXPECT_TRUE(type->set(*source, field, text, context)) << field;
    EXPECT_EQ(source->Group, AudioGroup::Music);
    EXPECT_TRUE(source->PlayOnAwake);

    EXPECT_FALSE(source->IsPlaying()) << "fields are set after the component is made, so it waits for its first frame";
    scene.RunFrame(0.016f);
    EXPECT_TRUE(source->IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source stays quiet";
    node.SetActive(true);
    EXPECT_TRUE(source->IsPlaying()) << "enabled again, it plays on awake again";
    // After the destruction the raw pointer must not be used; the Ref can still be asked whether
    // its object exists.
    Ref<AudioSource> ref(source);
    Destroy(&node);
    scene.RunFrame(0.016f);
    EXPECT_FALSE(ref);
}

TEST_F(AudioSourceTest, AMissingOrBrokenClipIsReportedOnceAndNeverPlays) {
    // Makes the load happen within this test, whatever was loaded before.
    AudioClip::ClearCache();
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto& source = MakeSource("Sounds/NoSuchSound");
    source.Play();
    source.Play();
    Audio::PlayOneShot("Sounds/NoSuchSound");
    // The sink refers to the local vector, so it has to be taken out before the test returns.
    Log::SetSink({});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Length(), 0);
    // Three attempts to play, through a source and as a one-shot, give a single error between
    // them.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sounds/NoSuchSound"), std::string::npos);
}
