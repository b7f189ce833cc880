/*
 * Checks what the aircraft's sound, pilot, camera and music do around the start and finish of a
 * race. The sound tests share fadeIn, which sets the number of players, spawns three racers and
 * waits until their engines have reached full volume. The finish tests call
 * VehicleActionsWhenRaceEnded directly on a racer already in flight.
 */
#include "core/audio/AudioLists.h"
#include "core/audio/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "tests/vehicles/FlightTest.h"
#include "vehicles/camera/Cam_Follow.h"
#include "vehicles/effects/VehicleActionsWhenRaceEnded.h"
#include "vehicles/effects/VehicleInitAudio.h"

class VehicleEffects : public FlightTest {
protected:
    static AudioSource& source(int racer, int index) { return *part<VehicleInitAudio>(racer).listAudioSources[index]; }

    // The player count is set before the spawn, and 2.1 s outlasts the fade, so the tests can
    // compare final volumes.
    void fadeIn(int players) {
        menuSelection().HowManyPlayer = players;
        buildTrack();
        spawn({0, 0, 0});
        finishStep(&StepsAssistantModes::bStep2_TT_AllowVehiclesToMoveAllAI);
        run(2.1F);
    }
};

TEST_F(VehicleEffects, OpponentsFadeInQuieterAndOutToSilence) {
    fadeIn(1);
    EXPECT_FLOAT_EQ(source(0, 0).volume, 0.6F);
    EXPECT_FLOAT_EQ(source(2, 0).volume, 0.5F);
    EXPECT_TRUE(source(2, 0).isPlaying());

    part<VehicleInitAudio>(2).FadeOut();
    // Half a second takes the volume from 0.5 to about 0.25, so the fade lasts about a second;
    // after 1.1 s the source has stopped.
    run(0.5F);
    EXPECT_NEAR(source(2, 0).volume, 0.25F, 0.02F);
    run(0.6F);
    EXPECT_FALSE(source(2, 0).isPlaying());
}

TEST_F(VehicleEffects, TwoPlayersShareTheLoudspeakers) {
    fadeIn(2);
    EXPECT_FLOAT_EQ(source(1, 0).volume, 0.4F);
    EXPECT_FLOAT_EQ(source(2, 0).volume, 0.6F);
    EXPECT_EQ(source(1, 0).spatialBlend, 0);
    EXPECT_FLOAT_EQ(source(1, 2).spatialBlend, 0.6F);
}

TEST_F(VehicleEffects, TheAutopilotFliesAFinishedPlayerOnRoundTheTrack) {
    build("- {name: Rig, use: cameras/follow_rig}");
    buildTrack();
    takeOff();
    // An argument of 1 leaves the player in control; 0 hands over to the autopilot.
    part<VehicleActionsWhenRaceEnded>().VechicleFinishTheRace(1);
    EXPECT_FALSE(aircraft().isComputerFlown());

    part<VehicleActionsWhenRaceEnded>().VechicleFinishTheRace(0);
    EXPECT_EQ(the<Cam_Follow>().CamState, Cam_Follow::kAfterRaceMode);
    float worstSlide = 0;
    ASSERT_TRUE(runUntil([&] {
        // Gathered inside the condition, so that the whole flight to x 1000 is covered and not
        // just its end.
        worstSlide = std::max(worstSlide, angleBetween(aircraft().heading(), aircraft().rb->velocity));
        return body().position().x > 1000;
    }));
    EXPECT_LT(worstSlide, 25);
}

TEST_F(VehicleEffects, OnlyAPlayersFinishChangesTheMusic) {
    takeOff({0, 1});
    const auto& clips = MusicList::instance->ListAudioClip;
    const auto finishWith = [](int racer, int music) {
        part<VehicleActionsWhenRaceEnded>(racer).PlayMusic(music);
        return MusicManager::instance->currentAudioClip;
    };
    EXPECT_EQ(finishWith(0, 1), clips[1]);
    // A computer racer's request and an index one past the list both leave clip 1 in place, while
    // -1 leaves no clip at all.
    EXPECT_EQ(finishWith(1, 2), clips[1]);
    EXPECT_EQ(finishWith(0, countOf(clips)), clips[1]);
    EXPECT_FALSE(finishWith(0, -1));
}
