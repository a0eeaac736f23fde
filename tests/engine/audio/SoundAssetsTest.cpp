/*
 * Loads the sound files of the source tree and measures their samples, first by a fixed list of
 * names and then by walking the folder. Loudness and length are checked for each file, and the
 * seam only for clips that loop. The clip cache is emptied before and after each test, so files
 * are read afresh.
 */
#include "engine/audio/AudioClip.h"
#include "engine/base/Assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct SoundAssetsTest : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(fs::path(SUNPRESS_SOURCE_DIR) / "assets");
        AudioClip::ClearCache();
    }
    void TearDown() override { AudioClip::ClearCache(); }
};

int Peak(const std::vector<int16_t>& samples) {
    // Samples are widened before taking the absolute value, because -32768 has no positive
    // counterpart in 16 bits. No samples give 0.
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The largest step between neighbouring samples of one channel near the seam, a tenth of a second either side.
int LargestStepNearTheSeam(const std::vector<int16_t>& samples, int channels, int channel) {
    // Samples of all channels are interleaved, so a frame holds one sample per channel and f *
    // channels + channel picks one of them.
    const size_t frames = samples.size() / channels, window = 4410;
    int largest = 0;
    for (size_t f = 1; f < frames; f = f == window ? frames - window : f + 1)
        largest = std::max(largest, std::abs(samples[f * channels + channel] - samples[(f - 1) * channels + channel]));
    return largest;
}
} // namespace

TEST_F(SoundAssetsTest, EverySoundTheGameAsksForIsThere) {
    const char* names[] = {"Click", "PopupOpen", "PopupClose", "Coin",   "CoinBurst",       "Upgrade", "Evolve",
                           "Build", "Purchase",  "Error",      "Reward", "MissionComplete", "LevelUp", "Cutting",
                           "Truck", "Whoosh",    "Crush",      "Steam",  "Splash",          "Tap",     "Music/Valley"};
    for (const char* name : names) {
        auto clip = AudioClip::Load(std::string("Sounds/") + name);
        // A failed load shows as an empty clip, and every missing name is listed rather than just
        // the first.
        EXPECT_FALSE(clip->Empty()) << name;
    }
}

TEST_F(SoundAssetsTest, EverySoundIsShortSoftAndNeverSilentAndEveryLoopIsWithoutASeam) {
    // One decibel below full scale is a factor of about 0.891, which gives 29203. The lower bound
    // used below, an eighth of that, is 3650.
    const int minusOneDb = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20));
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::Root() / "Sounds")) {
        const fs::path& file = entry.path();
        if (file.extension() != ".sfx" && file.extension() != ".music") continue;
        // Turns a file into the name Load expects: relative to the root, without extension and
        // with forward slashes, such as "Sounds/Music/Valley".
        std::string path = fs::relative(file, Assets::Root()).replace_extension().generic_string();
        SCOPED_TRACE(path);
        ++count;
        auto clip = AudioClip::Load(path);
        // Stops the test at once, since the seam check below indexes the first and last samples.
        ASSERT_FALSE(clip->Empty());
        const auto& samples = clip->Samples();
        // Duration counts frames, not samples: half a second in stereo is 22050 * 2 values.
        ASSERT_EQ(samples.size(), static_cast<size_t>(std::lround(clip->Duration() * 44100)) * clip->Channels());
        const int peak = Peak(samples);
        EXPECT_LE(peak, minusOneDb);
        EXPECT_GE(peak, minusOneDb / 8) << "too quiet to be heard over the music";
        // Effects are short; a working machine or an idling engine may hum in a loop of its own.
        if (file.extension() == ".sfx") {
            EXPECT_LE(clip->Duration(), 3.0);
            if (!clip->Loops()) continue;
        } else {
            EXPECT_TRUE(clip->Loops());
            EXPECT_GE(clip->Duration(), 60.0);
        }
        const int channels = clip->Channels();
        for (int c = 0; c < channels; ++c) {
            // The jump made when the loop wraps, from this channel's last sample to its first. It
            // may be no larger than the steps already found nearby, or it would be heard as a
            // click.
            int seam = std::abs(samples[c] - samples[samples.size() - channels + c]);
            EXPECT_LE(seam, LargestStepNearTheSeam(samples, channels, c)) << "channel " << c;
        }
    }
    // As many files as names in the list above, which also keeps an empty folder from passing.
    EXPECT_GE(count, 21);
}
