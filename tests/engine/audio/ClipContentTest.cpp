/*
 * Synthesises sounds and measures the samples themselves. One test holds every shipped clip to the
 * same limits for length, peak, loudness, offset and the jump from end to start; the other checks
 * the pitch and timing of written notes.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Tone.h"
#include "engine/scene/DataCheck.h"
#include "tests/support/WorldTest.h"

namespace {

// Brings 16-bit samples into the range from -1 to 1.
constexpr double kFullScale = 32768;

std::vector<std::string> shippedClips() {
    std::vector<std::string> names = assetNames("sounds");
    for (const std::string& name : assetNames("music")) {
        // Instruments are parts for tunes and not clips, so they are left out.
        if (!name.starts_with("instruments/")) names.push_back("music/" + name);
    }
    return names;
}

struct Measures {
    double peak = 0;
    double level = 0;
    double offset = 0;
    /// The usual step from one sample to the next, and the one from the last to the first.
    double step = 0;
    double seam = 0;

    explicit Measures(const Samples& samples) {
        const auto& values = samples.values;
        const int count = countOf(values);
        for (int i = 0; i < count; ++i) {
            const double value = values[i] / kFullScale;
            // Compares a sample with the next one of the same channel. The remainder wraps the
            // last samples round to the first, as a loop does.
            const double change = value - values[(i + samples.channels) % count] / kFullScale;
            peak = std::max(peak, std::abs(value));
            level += value * value / count;
            offset += value / count;
            step += change * change / count;
            // Overwritten at each turn, so what stays is the jump from the very last sample back
            // to the start.
            seam = std::abs(change);
        }
        // Until here level holds the mean square. A full-scale sine, with 0.5, would come to about
        // -3 dB.
        level = 10 * std::log10(level);
        step = std::sqrt(step);
    }
};

}  // namespace

using ClipContentTest = WorldTest;

TEST_F(ClipContentTest, EveryClipIsAudibleUnclippedAndEndsWithoutAClick) {
    ASSERT_FALSE(shippedClips().empty());
    for (const std::string& name : shippedClips()) {
        SCOPED_TRACE(name);
        const auto clip = Asset<AudioClip>::named(name);
        const Samples samples = clip->synthesise();
        const Measures measures(samples);
        EXPECT_NEAR(1. * countOf(samples.values) / samples.channels / kSampleRate, clip->length(), 1e-3);
        EXPECT_LT(measures.peak, 0.9);
        EXPECT_GT(measures.level, -32);
        EXPECT_LT(measures.level, -14);
        EXPECT_NEAR(measures.offset, 0, 0.01);
        // The jump is measured against the clip's own usual step, because a noisy clip hides a
        // larger one than a smooth hum does.
        EXPECT_LT(measures.seam, 4 * measures.step);
    }
}

TEST_F(ClipContentTest, NotesSoundAtTheirPitchAndTime) {
    useAssets({{"sounds/notes.yaml", R"(
seconds: 4
phrases: [{instrument: {tones: [{}]}, notes: A4 - . C#5 -, step: 1}]
)"}});
    const std::vector<std::int16_t> values = Asset<AudioClip>::named("notes")->synthesise().values;
    const auto hertzFrom = [&](float time) {
        int rises = 0;
        // Counts the rises through zero in half a second; doubled, they give the frequency in
        // steps of 2 Hz.
        for (int i = sampleCount(time); i < sampleCount(time + 0.5); ++i) rises += values[i] <= 0 && values[i + 1] > 0;
        return 2 * rises;
    };
    // With steps of one second, A4 sounds from 0 to 2 s, the rest lasts until 3 s, and C#5
    // follows. Each reading starts 0.25 s into a step, clear of the changes.
    EXPECT_NEAR(hertzFrom(1.25F), 440, 2);
    EXPECT_EQ(hertzFrom(2.25F), 0);
    EXPECT_NEAR(hertzFrom(3.25F), 554, 2);
}
