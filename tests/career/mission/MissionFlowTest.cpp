/*
 * Plays missions from entry to exit and checks what surrounds the flying: results and pay,
 * restarts, the reward countdown, pausing and the slow-motion hints. The tests call the gameplay
 * handler directly and then let game time run, since panels and sounds follow with a delay.
 * Whatever the scene must find on loading is set between prepare() and enter(); start() does both
 * at once and so leaves room only for changes to a mission already running.
 */
#include "career/hud/HelpControlsHandler.h"
#include "career/mission/LevelManager.h"
#include "core/modes/GameModeGlobal.h"
#include "core/race/VehiclesRef.h"
#include "core/records/DataRef.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/sky/Environment.h"
#include "tests/career/mission/MissionTest.h"

using namespace QX::Generics;
using MissionFlowTest = MissionTest;

TEST_F(MissionFlowTest, TheFirstResultStandsAndPaysOnce) {
    start();
    mission().LevelCompleted();
    EXPECT_NE(mixer().level("volume_RCC"), -80) << "only the roll-out's finish cuts the engine at once";
    // Neither later call may change the outcome: a second payment would make Cash 202 instead of
    // 101, and the failure would show its own panel and be recorded.
    mission().LevelFailed();
    mission().LevelCompleted();
    run(4);
    EXPECT_TRUE(mission().LevelCompletePanel->isActive());
    EXPECT_FALSE(mission().levelFailedPanel->isActive());
    EXPECT_EQ(playerPrefs().Cash, kCoins);
    EXPECT_EQ(mission().rewardlevelText->text, "50");
    EXPECT_FALSE(mission().player->isActive());
    EXPECT_EQ(mixer().level("volume_RCC"), -80);
    EXPECT_TRUE(recorded("gameplaycareercomplete_1"));
    EXPECT_FALSE(recorded("gameplayfailed"));
}

TEST_F(MissionFlowTest, AWorseWinKeepsItsStarsTheLastLevelWrapsRoundAndARestartReplaysIt) {
    start();
    // The level being flown is 1, and 0 is the one that follows it. The win may overwrite neither
    // value, though the lost chance makes it poorer than the 4 stored for level 1.
    playerPrefs().SetLevelStatusValue(0, 0, 3);
    playerPrefs().SetLevelStatusValue(0, 1, 4);
    StarHandler::Instance->ChanceLost();
    mission().LevelCompleted();
    run(2.5F);
    // With two levels in the mode, the one after index 1 is index 0.
    EXPECT_EQ(playerPrefs().CurrentLevelIndex, 0);
    EXPECT_EQ(playerPrefs().GetLevelStatusValue(0, 0), 3);
    EXPECT_EQ(playerPrefs().GetLevelStatusValue(0, 1), 4);

    // The win has already moved the index on to 0, so a restart has to step back to 1, the level
    // just flown.
    mission().RestartGame();
    EXPECT_EQ(playerPrefs().CurrentLevelIndex, 1);
}

TEST_F(MissionFlowTest, ARacingLossIsReportedWithoutAModeAndRestartsThroughItsBriefing) {
    start();
    // The mode is changed after loading, so the career scene runs on but its loss and restart are
    // handled as those of a race.
    playerPrefs().CurrentModeIndex = 1;
    mission().LevelFailed();
    run(1.5F);
    EXPECT_TRUE(recorded("gameplayfailed__1"));
    mission().RestartGame();
    EXPECT_TRUE(runUntil([] { return scenes().activeName() == "RacingBriefing"; }));
}

TEST_F(MissionFlowTest, TheRewardCountdownEndsInAnAdvertisementOrElseInTheCompletePanel) {
    enum class Player { Watches, ClosesEarly, GoesOffline };
    for (const Player player : {Player::Watches, Player::ClosesEarly, Player::GoesOffline}) {
        prepare("", true);
        // Cash starts from zero in each round, so the sums below are those of one mission.
        playerPrefs().Cash = 0;
        enter();
        mission().LevelCompleted();
        // The countdown shows 1 at this point, so what is changed next still comes before it runs
        // out.
        run(6.5F);
        ASSERT_TRUE(mission().rewardCounterPanel->isActive());
        EXPECT_EQ(mission().rewardCounterText->text, "1");
        // The connection goes while the countdown is running, which leaves no advertisement to
        // open at its end.
        device().isOnline = player != Player::GoesOffline;
        // Seven seconds see the advertisement through, while one second closes it too early for
        // the reward. Offline, the screen should not be open and nothing is closed.
        run(player == Player::Watches ? 7 : 1);
        if (adScreen().isOpen()) adScreen().close();
        run(0.5F);

        // Watching doubles the pay, 2 * 101 = 202. The other two rounds keep the plain 101.
        EXPECT_EQ(playerPrefs().Cash, player == Player::Watches ? 2 * kCoins : kCoins);
        EXPECT_EQ(mission().rewardCashText->text, "101");
        EXPECT_FALSE(mission().rewardCounterPanel->isActive());
        EXPECT_EQ(mission().rewardCongratsPanel->isActive(), player == Player::Watches);
        EXPECT_EQ(mission().rewardSkippedPanel->isActive(), player == Player::ClosesEarly);
        EXPECT_EQ(mission().LevelCompletePanel->isActive(), player == Player::GoesOffline);
    }
}

TEST_F(MissionFlowTest, APauseLeavesFlightClockAndSoundAsTheyWere) {
    start("objects: [{use: missions/timer}]");
    // An unusual volume shows that resuming brings back the stored value and not a default.
    playerPrefs().sfxVolume = -12;
    run(6);
    // The key stays down into the pause, so the aircraft is turning when it is frozen.
    input().post(KeyEvent{Key::LeftArrow, true});
    run(0.5F);
    const Vec3 place = position();
    const Vec3 velocity = aircraft().rb->velocity;
    const std::string clock = mission().timmerText->text;
    const auto music = mixer().level("volume_GameplayMusic");

    mission().PauseGame(true);
    input().post(KeyEvent{Key::LeftArrow, false});
    run(5);
    EXPECT_EQ(mixer().level("volume_RCC"), -80);
    EXPECT_EQ(mission().timmerText->text, clock);
    mission().PauseGame(false);
    // No frame has run since the game resumed, so place and velocity can be compared exactly.
    EXPECT_EQ(position(), place);
    EXPECT_EQ(aircraft().rb->velocity, velocity);

    // Input and mixer are looked at only after a few frames, which let them catch up with the end
    // of the pause.
    frames(3);
    EXPECT_FALSE(aircraft().b_Left) << "the key was let go during the pause";
    EXPECT_EQ(mixer().level("volume_RCC"), -12);
    EXPECT_EQ(mixer().level("volume_GameplayMusic"), music);
    EXPECT_TRUE(aircraft().aSourceEngineSound->isPlaying());
    EXPECT_TRUE(aircraft().aSourceWind->isPlaying());
}

TEST_F(MissionFlowTest, OneAircraftSpawnsWhateverWasRacedOrStoredBefore) {
    prepare("heading: 90, lighting: 2, night: true");
    // These are the leftovers of an arcade race for two with three vehicles. The mission must
    // spawn its single aircraft in spite of them.
    menuSelection().currentGameMode = GameMode::kArcade;
    menuSelection().HowManyPlayer = 2;
    GameModeGlobal::instance->vehicleIDList = {3, 1, 4};
    // 99 is out of range for all three, and the level and the controls are seen below to fall back
    // to 0 and 1.
    playerPrefs().CurrentVehicleIndex = playerPrefs().CurrentLevelIndex = playerPrefs().controlsValue = 99;
    enter();
    run(2);
    EXPECT_EQ(countOf(VehiclesRef::instance->listVehicles), 1);
    // Heading 90 turns the flight from +z to +x. At 70 m/s, 2.5 seconds make up to 175 m, so 50
    // proves the direction with room to spare.
    EXPECT_GT(position().x, 50);
    EXPECT_EQ(the<LevelManager>().levelNumber, 0);
    EXPECT_TRUE(mission().controlsTypes[1]->isActive());
    EXPECT_EQ(Environment::current()->sky.name(), "dusk");
    EXPECT_FALSE(the<DirectionalLight>().isLive());

    // Once the mission is left, the mode chosen in the menu must be found as it was.
    scenes().load("CareerBriefing");
    frames(2);
    EXPECT_EQ(menuSelection().currentGameMode, GameMode::kArcade);
}

TEST_F(MissionFlowTest, EachHintWaitsInSlowMotionForItsOwnControl) {
    prepare();
    // prepare() leaves level 1 selected, but the hints belong to level 0.
    playerPrefs().CurrentLevelIndex = 0;
    enter();
    const auto press = [](Key key) {
        input().post(KeyEvent{key, true});
        run(0.2F);
        input().post(KeyEvent{key, false});
        frames(2);
    };
    Key wrong = Key::DownArrow;
    for (const Key right : {Key::W, Key::UpArrow, Key::LeftArrow, Key::RightArrow, Key::DownArrow}) {
        ASSERT_TRUE(runUntil([] { return timeScale() == 0.5F; }, 8));
        // The wrong key is the right one of the hint before: the first hint gets DownArrow and
        // then W, the second W and then UpArrow. A control already learned must not dismiss the
        // next hint.
        press(std::exchange(wrong, right));
        EXPECT_EQ(timeScale(), 0.5F);
        press(right);
        EXPECT_EQ(timeScale(), 1);
    }
    EXPECT_FALSE(runUntil([] { return timeScale() != 1; }, 3));
}

TEST_F(MissionFlowTest, SlowMotionEndsWithTheMissionAndNeverBeginsInALaterLevel) {
    start();
    EXPECT_FALSE(runUntil([] { return timeScale() != 1; }, 8));
    // Both ways out are taken in the middle of a hint. The scale is read before another frame
    // runs, so the call itself must restore it.
    for (const auto leave : {&GameplayHandler::LevelFailed, &GameplayHandler::GoToMainMenu}) {
        playerPrefs().CurrentLevelIndex = 0;
        enter();
        ASSERT_TRUE(runUntil([] { return timeScale() == 0.5F; }, 8));
        (mission().*leave)();
        EXPECT_EQ(timeScale(), 1);
    }
}
