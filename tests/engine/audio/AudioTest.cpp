/*
 * Plays sounds on SDL's dummy device and compares the engine's state with what the mixer itself
 * reports for its channels. The fixture only shuts audio down, so each test calls Init after
 * choosing its driver. Two clocks are at work: the device plays in real time, while a source
 * learns of its end from scene frames.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
// The mixer channel that carries music; the first effect is then found on channel 1.
constexpr int MusicChannel = 0;

struct AudioTest : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(std::filesystem::path(SUNPRESS_SOURCE_DIR) / "assets");
        Time::Reset();
        Audio::Shutdown();
    }
    void TearDown() override {
        Audio::Shutdown();
        // Back to the silent device every test program starts with.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // The dummy device plays in real time on its own thread.
    static bool WaitUntil(const std::function<bool()>& done) {
        // Polls up to 200 times at 10 ms, about two seconds, and returns as soon as the condition
        // holds.
        for (int i = 0; i < 200 && !done(); ++i)
            SDL_Delay(10);
        return done();
    }
};
} // namespace

TEST_F(AudioTest, TheSettingsSwitchesMuteEffectsAndStopAndResumeTheMusic) {
    ASSERT_TRUE(Audio::Init());
    Audio::PlayOneShot("Sounds/Steam");
    // Channel -1 asks the mixer for a count over all channels.
    EXPECT_EQ(Mix_Playing(-1), 1);
    Audio::PlayMusic("Sounds/Steam", true);
    EXPECT_TRUE(Mix_Playing(MusicChannel));
    EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Steam");

    Audio::SetSoundEnabled(false);
    Audio::PlayOneShot("Sounds/Steam");
    // The two are the first one-shot and the music.
    EXPECT_EQ(Mix_Playing(-1), 2) << "no new one-shot while the sound is off";
    // A volume of -1 only reads the current value and changes nothing.
    EXPECT_EQ(Mix_Volume(1, -1), 0) << "and the one playing falls silent";
    Audio::SetSoundEnabled(true);
    Audio::SetSoundVolume(0.5f);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);

    Audio::SetMusicEnabled(false);
    EXPECT_FALSE(Mix_Playing(MusicChannel));
    EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Steam") << "kept for when the music comes back";
    Audio::SetMusicEnabled(true);
    EXPECT_TRUE(Mix_Playing(MusicChannel));

    Audio::Pause(true);
    // Paused channels still count as playing, so equal numbers mean that everything is paused.
    EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1));
    Audio::Pause(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    Audio::StopMusic();
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, AStaleVoiceLeavesTheSoundThatTookItsChannelAlone) {
    ASSERT_TRUE(Audio::Init());
    Scene scene;
    auto& source = scene.CreateNode("speaker").AddComponent<AudioSource>();
    source.Clip = "Sounds/Click";
    scene.RunFrame(0.016f);
    ASSERT_TRUE(source.IsPlaying());
    // Real time passes here without a scene frame, so the channel is free while the source still
    // believes it is playing.
    ASSERT_TRUE(WaitUntil([] { return Mix_Playing(-1) == 0; })) << "the click ends on the device";
    EXPECT_TRUE(source.IsPlaying()) << "no frame has told the source yet";

    Audio::PlayOneShot("Sounds/Steam");
    // The source's voice refers to a sound that has ended. Stopping it must not halt the steam
    // that now plays, so one channel stays busy.
    source.Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioTest, WithNoDeviceItWarnsOnceAndEverythingStillWorks) {
    // SDL reads this when audio is opened, so it must be set before Init.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        // Higher levels are gathered too, so an error from any call below would also break the
        // count of one.
        if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_FALSE(Audio::Init());
    EXPECT_FALSE(Audio::Init());
    Audio::PlayOneShot("Sounds/Coin", 0.5f, 1.2f);
    Audio::Preload("Sounds/Coin");
    Audio::PlayMusic("Sounds/Music/Valley");
    Audio::SetMusicEnabled(false);
    Audio::SetMusicEnabled(true);
    Audio::Pause(true);
    Audio::Pause(false);
    Log::SetSink({});
    EXPECT_FALSE(Audio::HasDevice());
    // The name survives switching music off and on, even though nothing could be played.
    EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Music/Valley");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("silently"), std::string::npos);
}
