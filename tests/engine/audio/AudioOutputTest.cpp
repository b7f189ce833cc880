/*
 * Tests the final mix as numbers: a loopback output hands the samples back, and hear() turns them
 * into one level per channel. One looping hum plays in front of the listener, and the tests change
 * groups, pauses or positions and compare levels with each other.
 */
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "tests/support/WorldTest.h"

class AudioOutputTest : public WorldTest {
protected:
    AudioOutputTest() {
        useAssets({{"sounds/hum.yaml", "{seconds: 1, loop: true, tones: [{frequency: 440}]}"}});
        build(R"(
- {name: Ears, AudioListener: {}}
- name: Hum
  position: [0, 0, 10]
  AudioSource: {clip: hum, group: Vehicles, loop: true, playOnEnable: true, spatialBlend: 1}
)");
        output.emplace(AudioOutput::Device::Loopback);
    }

    /// The levels of the left and right channels, once the mix has settled.
    Vec2 hear() {
        // Frames go on until the output has the clip ready; otherwise the mix could still be
        // silent.
        for (frames(); output->isPreparing(); frames()) std::this_thread::yield();
        // This first stretch is thrown away, since it may still hold the change from the old
        // levels to the new.
        output->render(0.1F);
        const std::vector<float> mix = output->render(0.1F);
        Vec2 energy(0);
        for (int i = 0; i < countOf(mix); ++i) energy[i % 2] += mix[i] * mix[i];
        // The samples alternate left and right, so each channel has half of mix.size(), hence the
        // factor 2 in this root mean square.
        return glm::sqrt(energy * 2.F / static_cast<float>(mix.size()));
    }

    std::optional<AudioOutput> output;
};

TEST_F(AudioOutputTest, TheMixFollowsTheGroupsAndTheListener) {
    const float full = hear().x;
    ASSERT_GT(full, 0.05F);
    mixer().setLevel("volume_MenuMusic", kSilentDecibels);
    mixer().setLevel("volume_RCC", -6);
    // -6 dB is a factor of about 0.5, and the silenced music group has no part in it. The master's
    // -6 dB and the listener's 0.5 then make 0.5 × 0.5 × 0.5 = 0.125.
    EXPECT_NEAR(hear().x / full, 0.5F, 0.02F);
    mixer().setLevel("MasterVol", -6);
    AudioListener::setVolume(0.5F);
    EXPECT_NEAR(hear().x / full, 0.125F, 0.01F);

    AudioListener::setPaused(true);
    EXPECT_LT(hear().x, 1e-4F);
    AudioListener::setPaused(false);
    hear();
    device().setPaused(true);
    output->render(0.1F);
    EXPECT_LT(std::ranges::max(output->render(0.1F)), 1e-4F);
    device().setPaused(false);
    EXPECT_NEAR(hear().x / full, 0.125F, 0.01F);
    mixer().setLevel("SfxVol", kSilentDecibels);
    EXPECT_LT(hear().x, 1e-4F);
}

TEST_F(AudioOutputTest, TheMixFollowsASourcesSideAndDistance) {
    at("Hum").setPosition({20, 0, 0});
    const Vec2 near = hear();
    EXPECT_GT(near.y, 3 * near.x);

    // Turning the listener round puts a source at +X on its left, so the louder channel changes
    // sides.
    at("Ears").setEuler({0, 180, 0});
    at("Hum").setPosition({120, 0, 0});
    const Vec2 far = hear();
    EXPECT_GT(far.x, 3 * far.y);
    EXPECT_LT(far.x, near.y / 3);

    the<AudioSource>().spatialBlend = 0;
    const Vec2 flat = hear();
    EXPECT_NEAR(flat.x, flat.y, 0.002F);
    EXPECT_GT(flat.x, far.x);
}
