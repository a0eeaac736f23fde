#include "engine/audio/SoundScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {
const char* const Bell = "instrument bell\n"
                         "    osc sine\n"
                         "    env 0.001 0.05 0 0.01\n";

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}
} // namespace

TEST(SoundScript, ErrorsNameTheFileAndLineAndLeaveTheSoundEmpty) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string bell = Bell;
    const Case cases[] = {
        {"instrument a\n  osc sinus\nnote a C4 1", "Sounds/Test.sfx:2: no wave called 'sinus'"},
        {bell + "note bell H4 0.1", "Sounds/Test.sfx:4: 'H4' is not a pitch"},
        {bell + "note harp C4 0.1", "Sounds/Test.sfx:4: no instrument called 'harp'"},
        {bell + "note bell C4", "Sounds/Test.sfx:4: missing note length"},
        {bell + "note bell C4 0.1 at=soon", "Sounds/Test.sfx:4: 'soon' is not a number (at)"},
        {bell + "note bell C4 0.1 loud=1", "Sounds/Test.sfx:4: unknown option 'loud'"},
        {"volume 2\n" + bell + "note bell C4 0.1", "Sounds/Test.sfx:1: volume must be from 0 to 1"},
        {"osc sine", "Sounds/Test.sfx:1: 'osc' belongs under an instrument"},
        {bell + "pattern p\n  - C4", "Sounds/Test.sfx:5: '-' holds nothing"},
        {bell + "pattern p\n  C4\nplay bell q", "Sounds/Test.sfx:6: no pattern called 'q'"},
        {bell + "pattern p\n  C4\nplay bell p*0", "Sounds/Test.sfx:6: 'p*0' needs a count"},
        {bell + "wobble 3", "Sounds/Test.sfx:4: unknown word 'wobble'"},
        {"\n# only a comment\ninstrument quiet\n  env 0 0 1 0\nnote quiet C4 1",
         "Sounds/Test.sfx:3: instrument 'quiet' has no osc"},
        {bell, "Sounds/Test.sfx:4: nothing plays"},
        {bell + "note bell C4 1 at=700", "Sounds/Test.sfx:4: the sound lasts 700 s"},
    };
    for (const Case& c : cases) {
        SoundScript script = SoundScript::Parse(c.text, "Sounds/Test.sfx");
        EXPECT_EQ(script.Error().rfind(c.error, 0), 0u) << "got: " << script.Error() << "\nfor:\n" << c.text;
        EXPECT_TRUE(script.Empty());
        EXPECT_EQ(script.FrameCount(), 0u);
        EXPECT_TRUE(script.Render().empty());
    }
}

TEST(SoundScript, PatternsAndNotesLandOnTheBeat) {
    // At 120 beats a minute a beat is half a second.
    SoundScript script = SoundScript::Parse(std::string(Bell) + "instrument drum\n"
                                                                "    osc noise\n"
                                                                "    pitch A4\n"
                                                                "tempo 120\n"
                                                                "pattern p step=1/2\n"
                                                                "    C4 - . E4+G4:0.5 | x\n"
                                                                "note bell A4 1 vel=0.8   # a comment\n"
                                                                "play bell p+12*2\n"
                                                                "play drum p at=8\n",
                                            "test");
    ASSERT_EQ(script.Error(), "");
    struct Expected {
        int instrument;
        double start, gate;
        float frequency, velocity;
    };
    const float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, C4 = 261.63f, E4 = 329.63f, G4 = 392.0f;
    const Expected expected[] = {
        {0, 0.0, 0.5, 440.0f, 0.8f}, // the note
        {0, 0.5, 0.5, C5, 1},        // the pattern an octave up, from where the note ended: held for two steps
        {0, 1.25, 0.25, E5, 0.5f},   // a chord after a rest
        {0, 1.25, 0.25, G5, 0.5f},   //
        {0, 1.5, 0.25, C5, 1},       // a hit sounds the instrument's pitch, moved with the rest
        {0, 1.75, 0.5, C5, 1},       // and again
        {0, 2.5, 0.25, E5, 0.5f},    //
        {0, 2.5, 0.25, G5, 0.5f},    //
        {0, 2.75, 0.25, C5, 1},      //
        {1, 4.0, 0.5, C4, 1},        // the drum at beat 8, as written
        {1, 4.75, 0.25, E4, 0.5f},   //
        {1, 4.75, 0.25, G4, 0.5f},   //
        {1, 5.0, 0.25, 440.0f, 1},   // its hit is its own pitch, A4
    };
    ASSERT_EQ(script.Notes().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ScriptNote& note = script.Notes()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(note.instrument, e.instrument);
        EXPECT_DOUBLE_EQ(note.start, e.start);
        EXPECT_DOUBLE_EQ(note.gate, e.gate);
        EXPECT_NEAR(note.frequency, e.frequency, 0.02f);
        EXPECT_FLOAT_EQ(note.velocity, e.velocity);
    }
}

TEST(SoundScript, RenderingIsRepeatableAndNeverReachesFullScale) {
    // Far too loud on purpose: stacked saws, noise and plucks through an echo.
    const char* text = "echo 0.1 0.6\n"
                       "instrument loud\n"
                       "    osc saw\n"
                       "    osc noise level=2\n"
                       "    osc pluck level=2\n"
                       "    gain 4\n"
                       "    send 1\n"
                       "note loud C3+E3+G3+C4 0.3\n";
    SoundScript first = SoundScript::Parse(text, "loud");
    ASSERT_EQ(first.Error(), "");
    auto samples = first.Render();
    EXPECT_EQ(samples, first.Render());
    EXPECT_EQ(samples, SoundScript::Parse(text, "loud").Render());
    EXPECT_EQ(samples.size(), first.FrameCount() * 2);
    const int minusOneDb = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20));
    EXPECT_LE(Peak(samples), minusOneDb);
    EXPECT_GT(Peak(samples), minusOneDb / 2) << "only the excess is taken off";
}

TEST(SoundScript, ALoopIsExactlyItsLengthAndWhatRingsPastTheEndOpensIt) {
    const std::string notes = "instrument tone\n"
                              "    osc sine\n"
                              "    env 0.01 0 1 0.3\n"
                              "note tone 200 0.3 at=0.8\n";
    SoundScript once = SoundScript::Parse(notes, "once");
    SoundScript loop = SoundScript::Parse("length 1\n" + notes, "loop");
    ASSERT_EQ(loop.Error(), "");
    EXPECT_FALSE(once.Loops());
    EXPECT_TRUE(loop.Loops());
    EXPECT_EQ(once.FrameCount(), static_cast<size_t>(std::lround(1.4 * 44100)));
    EXPECT_EQ(loop.FrameCount(), 44100u);

    auto samples = loop.Render();
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_GT(Peak({samples.begin(), samples.begin() + 4410}), 1000) << "the release is heard at the start";
    EXPECT_EQ(Peak({samples.begin() + 22050, samples.begin() + 30000}), 0);
    // Across the seam the wave moves no more than a 200 Hz sine does from one sample to the next.
    const int step = static_cast<int>(Peak(samples) * 2 * std::numbers::pi * 200 / 44100) + 2;
    EXPECT_LE(std::abs(samples.front() - samples.back()), step);
}
