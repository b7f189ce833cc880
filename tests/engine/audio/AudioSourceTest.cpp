/*
 * Tests the playback state of a sound source without listening to it: its time, its voices and
 * whether it is playing. All playback tests use a clip of exactly one second, so clip times can be
 * worked out from the time run. The remaining tests feed in wrong sound and music descriptions and
 * check the errors.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/WorldTest.h"

class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() { useAssets({{"sounds/second.yaml", "{seconds: 1, tones: [{frequency: 440}]}"}}); }

    AudioSource& source(const std::string& fields) {
        return *build("- {name: Source, AudioSource: {clip: second, " + fields + "}}").get<AudioSource>();
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitchAtAnyTimeScale) {
    AudioSource& fast = source("playOnEnable: true, pitch: 2");
    setTimeScale(0);
    // At pitch 2 the clip lasts 0.5 s, so after 0.45 s it stands at 0.9 s, and 0.1 s later it is
    // over. The time scale of 0 must not hold it up.
    run(0.45F);
    EXPECT_TRUE(fast.isPlaying());
    EXPECT_NEAR(fast.time(), 0.9F, 0.04F);
    run(0.1F);
    EXPECT_FALSE(fast.isPlaying());
}

TEST_F(AudioSourceTest, SeeksLoopsPausesAndStopsWithItsObject) {
    AudioSource& looped = source("loop: true");
    looped.setTime(0.75F);
    looped.play();
    run(0.5F);
    // 0.75 + 0.5 = 1.25 s, which the loop wraps round to 0.25 s.
    EXPECT_NEAR(looped.time(), 0.25F, 0.02F);

    looped.pause();
    run(0.3F);
    EXPECT_FALSE(looped.isPlaying());
    looped.resume();
    AudioListener::setPaused(true);
    run(0.3F);
    // A paused listener stops the clock of the source but not its playing state, whereas pause()
    // on the source itself clears both.
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.25F, 0.02F);

    looped.object().setActive(false);
    // On an inactive object neither play() nor resume() may start the sound.
    looped.play();
    looped.resume();
    EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndNeverLoop) {
    AudioSource& shots = source("loop: true");
    shots.playOneShot(shots.clip);
    run(0.6F);
    shots.playOneShot(shots.clip);
    shots.playOneShot(nullptr);
    // The first shot is at 0.6 s and the second has just begun; the null clip adds no voice. At
    // 1.2 s the first is gone, and at 1.8 s both are, although the source is set to loop.
    EXPECT_EQ(shots.voices().size(), 2U);
    run(0.6F);
    EXPECT_EQ(shots.voices().size(), 1U);
    run(0.6F);
    EXPECT_FALSE(shots.isPlaying());
}

TEST_F(AudioSourceTest, WrongDescriptionsAreErrorsAtLoad) {
    const std::string tune = "{chords: C G, lines: [{instrument: bass, ";
    // The second bar holds one step where its neighbours hold two. The other files have a note
    // name that does not exist and a line that goes on to bar 3 of a two-bar tune.
    useAssets({{"music/short-bar.yaml", tune + "notes: C4 - | D4 | E4 -}]}"},
               {"music/no-note.yaml", tune + "notes: H4}]}"},
               {"music/too-long.yaml", tune + "notes: C4, to: 3}]}"}});
    for (const auto& [fields, message] : {std::pair{"clip: music/short-bar", "bar 2"},
                                          {"clip: music/no-note", "is not a note"},
                                          {"clip: music/too-long", "outside the tune's bars"},
                                          {"group: Choir", "no group"}}) {
        const std::string error = buildError(fmt::format("- {{name: Source, AudioSource: {{{}}}}}", fields));
        EXPECT_NE(error.find(message), std::string::npos) << fields << ": " << error;
    }
}

TEST_F(AudioSourceTest, ClipsBeyondTheLongestLengthAreRefusedWithTheirFileLineAndTheLimit) {
    constexpr const char* kLimit = "a sound lasts 120 s at most";
    // 120 is the longest length allowed and so expects no error, and 121 is the first whole number
    // refused.
    const std::pair<std::string, const char*> sounds[] = {
        {"0", "a sound needs a length"}, {"120", ""}, {"121", kLimit}, {"60000", kLimit}, {"100000", kLimit}};
    // Each description is on its second line, which the message must name.
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [seconds, message] : sounds) {
        files.emplace_back("sounds/s" + seconds + ".yaml", "# A hum\n{seconds: " + seconds + ", tones: [{}]}");
    }
    // At one beat a minute a beat lasts 60 s, and the two chords take four beats each: 8 × 60 =
    // 480 s.
    files.emplace_back("music/slow.yaml", "# A beat a minute\n{tempo: 1, chords: C G}");
    useAssets(files);

    for (const auto& [seconds, message] : sounds) {
        const std::string error = buildError("- {name: Source, AudioSource: {clip: s" + seconds + "}}");
        const std::string expected = *message == '\0' ? "" : fmt::format("s{}.yaml:2: {}", seconds, message);
        // An empty expected text is found in any string, so the check after this one cannot catch
        // an unwanted error. This one does.
        EXPECT_EQ(error.empty(), expected.empty()) << seconds << ": " << error;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    EXPECT_NE(buildError("- {name: Source, AudioSource: {clip: music/slow}}")
                  .find("slow.yaml:2: a tune lasts 120 s at most, and its tempo and chords make 480 s"),
              std::string::npos);
}
