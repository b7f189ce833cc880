/*
 * Pauses and resumes a small race by key, and checks the page shown, the paused state and the
 * sound. SetUp places the pause manager and the page machine under one Race object, and the pause
 * events open or close the menu page and the audio. A pause needs a page switch, so whatever holds
 * up a switch also holds up the keys.
 */
#include "core/audio/MusicManager.h"
#include "core/idioms/Sounds.h"
#include "core/idioms/Unpaused.h"
#include "core/pause/PauseManager.h"
#include "core/race/StepsAssistantModes.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "menus/pause/DisplayPauseMenu.h"
#include "tests/menus/PagesTest.h"

namespace {

class PauseMenuTest : public PagesTest {
protected:
    void SetUp() override {
        boot();
        build(R"(
- name: Race
  StepsAssistantModes: {}
  children:
    - use: core/scene_flow
      PauseManager: {isPauseModeEnable: true}
      with:
        pauses:
          - m_Pause: [~Menus:DisplayPauseMenu.EnableMenuPage, PauseManager.PauseAudio(true)]
            m_Unpause: [~Menus:DisplayPauseMenu.DisableMenuPage, PauseManager.PauseAudio(false)]
    - use: pages/machine
      DisplayPauseMenu: )" +
              pauseMenu() + R"(
      with:
        pages: [{use: pages/page, name: Flight, with: {shown: true}}, {use: pages/page, name: $item, each: [Pause, Other, Result]}]
        numbers: [Flight/Page, Pause/Page, ~, ~, ~, ~, ~, ~, Other/Page, Result/Page]
)");
        frames(2);
    }

    // Parameters of DisplayPauseMenu as a YAML map. SetUp calls this after construction, so the
    // override of a derived fixture takes effect.
    virtual std::string pauseMenu() const { return "{}"; }
};

class PauseKeysOffTest : public PauseMenuTest {
protected:
    std::string pauseMenu() const override { return "{b_EnablePauseModule: false}"; }
};

TEST_F(PauseMenuTest, KeysDoNotPauseOutsideTheRaceOrWhenThePageCouldNotFollow) {
    // The music is still fading in, so the page could not open and the first P must be ignored.
    // The second P meets a disabled pause mode.
    playMusic(0);
    press(Key::P);
    run(1.5F);
    PauseManager::instance->isPauseModeEnable = false;
    press(Key::P);
    EXPECT_FALSE(isGamePaused());

    PauseManager::instance->isPauseModeEnable = true;
    press(Key::Alpha1);
    press(Key::P);  // too soon
    EXPECT_EQ(settle(), "Pause");
    EXPECT_TRUE(isGamePaused());
}

TEST_F(PauseMenuTest, TheResultWaitsForAPauseToEnd) {
    the<StepsAssistantModes>().BStep7RaceCompleteTimeTrial(1);
    // The pause begins after the result was requested. Three seconds pass without the Result page,
    // which then opens within a second of the second Escape.
    press(Key::Escape);
    run(3);
    EXPECT_EQ(settle(), "Pause");
    press(Key::Escape);
    run(1);
    EXPECT_EQ(settle(), "Result");
    EXPECT_FALSE(isGamePaused());
}

TEST_F(PauseMenuTest, SoundsThatOutliveAPausedRaceGoOn) {
    // Built outside Race, so it outlives the race and its pause manager. Destroying them must set
    // the sound going again.
    const auto tune =
        build("- {name: Lasting, AudioSource: {clip: sea, loop: true, playOnEnable: true}}").get<AudioSource>();
    press(Key::P);
    EXPECT_FALSE(tune->isPlaying());
    at("Race").destroy();
    frames(2);
    EXPECT_TRUE(tune->isPlaying());
}

TEST_F(PauseMenuTest, TheMusicComesBackWhereItWasLeft) {
    playMusic(0);
    run(3);
    const auto clip = MusicManager::instance->currentAudioClip;
    the<DisplayPauseMenu>().MusicMenuPause(kNoMusic);
    run(2);
    the<DisplayPauseMenu>().MusicMenuUnPause();
    EXPECT_EQ(MusicManager::instance->currentAudioClip, clip);
    // The two silent seconds do not count: the clip goes on from the third second.
    EXPECT_NEAR(MusicManager::instance->currentSource()->time(), 3, 0.1);
}

TEST_F(PauseKeysOffTest, NeitherTheKeysNorTheReturnOfTheFocusPause) {
    run(1.5F);
    press(Key::P);
    // Losing and regaining the focus must not open the pause page either.
    device().setPaused(true);
    device().setPaused(false);
    EXPECT_EQ(settle(), "Flight");
    EXPECT_FALSE(isGamePaused());
}

}  // namespace
