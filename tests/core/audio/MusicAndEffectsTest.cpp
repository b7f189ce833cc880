/*
 * Drives the audio managers of a booted game and judges them by which sources under
 * AllScenes/Audio are playing. Each test asks for a sound, lets game time pass with run(), then
 * reads the clips through playing() or the volumes directly. The fades are checked part way and
 * after their end, so the lengths given to run() are chosen around a fade of one second. The last
 * two tests add a pause manager and an audio page to the same scene.
 */
#include "core/audio/AmbianceManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundFxManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/SoundUIManager.h"
#include "core/idioms/Gate.h"
#include "core/idioms/Sounds.h"
#include "core/pause/PauseManager.h"
#include "engine/ui/Ui.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;

namespace {

class MusicAndEffectsTest : public GameTest {
protected:
    MusicAndEffectsTest() { boot(); }

    // Returns clip names in the order of the group's children, so an expected list fixes the
    // number and order of the playing sources as well as their names.
    static std::vector<std::string> playing(const std::string& group) {
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : at("AllScenes/Audio/" + group).getAllInChildren<AudioSource>()) {
            if (source->isPlaying()) clips.push_back(source->clip.name());
        }
        return clips;
    }
};

using Clips = std::vector<std::string>;

TEST_F(MusicAndEffectsTest, ACrossFadeTakesASecondAndTheSameClipIsLeftAlone) {
    MusicManager& music = the<MusicManager>();
    playMusic(0);
    run(2);
    playMusic(0);
    EXPECT_FALSE(music.b_IsFading);

    // The fade is linear over one second: after 0.25 s the old source is at 1 - 0.25 = 0.75 and
    // the new one at 0.25. The last argument is the start position, so the new clip stands at 4 +
    // 0.25 = 4.25 s.
    music.MCrossFade(1, Asset<AudioClip>::named("music/menu"), 0, 4);
    run(0.25F);
    EXPECT_NEAR(music.ListAudioSource[0]->volume, 0.75, 0.04);
    EXPECT_NEAR(music.ListAudioSource[1]->volume, 0.25, 0.04);
    EXPECT_NEAR(music.currentSource()->time(), 4.25, 0.04);
    run(0.8F);
    EXPECT_FALSE(music.b_IsFading);
    EXPECT_EQ(playing("Music"), Clips{"music/menu"});
}

TEST_F(MusicAndEffectsTest, AFadeThatCutsAnotherShortEndsAsAsked) {
    // Every request comes 0.5 s after the one before, in the middle of its fade. The last one asks
    // for silence, so no source may be left playing.
    for (const int id : {0, 1, kNoMusic}) {
        playMusic(id);
        run(0.5F);
    }
    run(1);
    EXPECT_EQ(playing("Music"), Clips{});

    // The track is asked for again only 0.2 s into its own fade-out; the abandoned fade must not
    // silence it later.
    for (const int id : {0, kNoMusic, 0}) {
        playMusic(id);
        run(id == kNoMusic ? 0.2F : 2);
    }
    EXPECT_EQ(playing("Music"), Clips{"music/race"});
}

TEST_F(MusicAndEffectsTest, AmbienceWithoutAClipTakesTheListsOwn) {
    the<AmbianceManager>().MCrossFade(1, nullptr);
    run(2);
    EXPECT_EQ(playing("Ambiance"), Clips{"sea"});
    the<AmbianceManager>().MFadeOut();
    run(2);
    EXPECT_EQ(playing("Ambiance"), Clips{});
}

TEST_F(MusicAndEffectsTest, AFullPoolDropsASoundAndFreesItself) {
    const int poolSize = at("AllScenes/Audio/Effects").childCount();
    for (int i = 0; i < poolSize; ++i) playSfx(1);
    // The clicks hold every source of the pool, so this sound has none left and must neither play
    // nor cut off a click.
    playSfx(4);
    EXPECT_EQ(playing("Effects"), Clips(poolSize, "click"));
    run(2);
    playSfx(4);
    the<SoundFxManager>().PlayRandomAudioList({Asset<AudioClip>::named("coin")});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(playing("Effects"), (Clips{"error", "coin"}));
}

TEST_F(MusicAndEffectsTest, APausePairHoldsEverySoundThatDoesNotIgnoreIt) {
    // Pair 0 is empty and pair 1 calls PauseAudio, so PauseGame(0) must leave the engine running
    // while PauseGame(1) stops it. The music plays on through both.
    build(R"(
- name: Engine
  AudioSource: {clip: propeller, loop: true, playOnEnable: true}
  PauseManager:
    listOfPause: [{}, {m_Pause: [PauseManager.PauseAudio(true)], m_Unpause: [PauseManager.PauseAudio(false)]}])");
    const Ref<AudioSource> engine = at("Engine").get<AudioSource>();
    playMusic(0);
    the<PauseManager>().PauseGame(0);
    EXPECT_TRUE(engine->isPlaying());
    the<PauseManager>().PauseGame(1);
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_EQ(playing("Music"), Clips{"music/race"});
    the<PauseManager>().UnpauseGame(1);
    EXPECT_TRUE(engine->isPlaying());
}

TEST_F(MusicAndEffectsTest, TheAudioPageSetsAndSavesTheVolumes) {
    build(R"(
- name: Music
  Slider: {onValueChanged: [AudioSliderAssistant.UpdateAudioValue(1)]}
  AudioSliderAssistant: {slider: .}
  SoundUIManager: {slidersList: [., .]})");
    the<SoundUIManager>().B_InitSliders();
    EXPECT_EQ(the<Slider>().value, 1);
    EXPECT_EQ(logged("Slider Error: The slider doesn't exist"), 1);

    the<Slider>().setValue(0);
    // Leaving the menu has to end this custom part too, or the gate would stay shut.
    beginPageCustomPart();
    the<SoundUIManager>().ExitAudioMenu();
    EXPECT_TRUE(isGateOpen());
    // A fresh start can know the silent level only from what ExitAudioMenu saved.
    reboot();
    EXPECT_EQ(the<SoundManager>().GetLevel("MusicVol"), kSilentDecibels);
}

}  // namespace
