/*
 * Checks that preferences outlive a restart of the game and that the stored volumes and the music
 * reach the audio side. Values meant to be found at start are written to the store before boot(),
 * and reboot() then shows what was really kept.
 */
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/GameTest.h"

using PreferencesTest = GameTest;

TEST_F(PreferencesTest, OnlyTheFirstStartPicksTheQualityByMemory) {
    // Both limits belong to the higher quality: 6144 gives 2 and 4096 gives 1, one megabyte less
    // drops a step.
    for (const auto& [megabytes, quality] : {std::pair{6144, 2}, {6143, 1}, {4096, 1}, {4095, 0}}) {
        restart();
        // An emptied store makes each round a first start, and it must be empty before boot()
        // picks the quality.
        prefs().clear();
        device().memoryMegabytes = megabytes;
        boot();
        EXPECT_EQ(playerPrefs().qualitySettings.get(), quality) << megabytes;
    }
    reboot();
    EXPECT_EQ(playerPrefs().qualitySettings.get(), 0);
}

TEST_F(PreferencesTest, ValuesAreKeptUnderTheirKeys) {
    boot();
    playerPrefs().Cash += 100;
    playerPrefs().Cash -= 30;
    playerPrefs().SetLevelStatusValue(1, 3, 3);
    playerPrefs().SetVehicleStatusValue(12, 1);
    reboot();
    EXPECT_EQ(prefs().getInt("Cash"), 70);
    EXPECT_EQ(prefs().getInt("LevelStatus1-3"), 3);
    EXPECT_EQ(prefs().getInt("vehicle12"), 1);
    // Mode and level are not interchangeable: 1-3 was written, so 3-1 is still 0.
    EXPECT_EQ(playerPrefs().GetLevelStatusValue(3, 1), 0);
    EXPECT_EQ(playerPrefs().controlsValue.get(), 1);
}

TEST_F(PreferencesTest, TheStoredVolumesReachTheMixerWithinEachGroupsMaximum) {
    prefs().setFloat("sfxVolume", -40);
    boot();
    SoundsManager& sounds = the<SoundsManager>();
    sounds.maxVolumeRccAudioMixer = -20;
    run(1);
    EXPECT_NEAR(*mixer().level("volume_UISFX"), -40, 1e-3);
    // -40 lies halfway between -80 and 0, and -50 lies halfway between -80 and this group's
    // maximum of -20.
    EXPECT_NEAR(*mixer().level("volume_RCC"), -50, 1e-3);
    EXPECT_NEAR(*mixer().level("volume_MenuMusic"), 1, 1e-3);
}

TEST_F(PreferencesTest, ANewTuneTakesOverFromOneThatIsStillFadingIn) {
    boot();
    SoundsManager& sounds = the<SoundsManager>();
    sounds.PlayMainMenuMusic();
    run(0.5F);
    // The menu tune is still fading in here, and its fade must not go on raising the volume.
    sounds.PlayGameplayMusicFromMenu();
    run(6);
    EXPECT_EQ(sounds.menuAudioSource->volume, 0);
    EXPECT_FLOAT_EQ(sounds.gameplayAudioSource->volume, sounds.maxGameplayMusicVolume);
    EXPECT_TRUE(sounds.menuAudioSource->isPlaying());
}
