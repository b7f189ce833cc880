/*
 * Flies the aircraft along +z past things placed at known distances and checks what each costs or
 * gives. fliesPast() runs the game up to a given z, so the z coordinates fix the order of events,
 * and at 70 m/s they also serve as a clock: 35 m take half a second. Throttle and keys are set as
 * a player would set them, and the results are read from the chances, the course and the handlers'
 * own state.
 */
#include "career/flight/AirplaneCollisionHandler.h"
#include "career/flight/AirplaneSpeedHandler.h"
#include "career/rules/MissionCourse.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Ground.h"
#include "engine/ui/controls/Slider.h"
#include "kits/trail/BoostTrail.h"
#include "tests/career/mission/MissionTest.h"

using MissionRulesTest = MissionTest;

TEST_F(MissionRulesTest, HitsCostOneChanceASecondAndTheLastOnlyWhereTheLevelAllows) {
    // The hazard at 335 comes half a second after the one at 300 and is free, so 3 chances become
    // 2. The one at 450 follows more than 1.5 seconds later and costs another.
    start(
        "objects: [{use: missions/hazard, position: $item, each: [[0, 400, 300], [0, 400, 335], [0, 400, 450]]}, "
        "{use: missions/chance, position: [0, 400, 550]}]");
    ASSERT_TRUE(fliesPast(400));
    EXPECT_EQ(chances(), 2);
    ASSERT_TRUE(fliesPast(500));
    EXPECT_EQ(chances(), 1);
    StarHandler& stars = *StarHandler::Instance;
    // With failing switched off, the last chance cannot be lost. The count stays at 1, and the
    // pickup at 550 raises it to 2.
    stars.canLevelFailed = false;
    stars.ChanceLost();
    ASSERT_TRUE(fliesPast(600));
    EXPECT_EQ(chances(), 2);
    EXPECT_TRUE(stars.stars[1]->isActive() && !stars.stars[2]->isActive());

    stars.canLevelFailed = true;
    // Both calls count although no time passes between them: 2 becomes 1, then the mission ends.
    // The pause of a second therefore applies to hits, not to ChanceLost().
    stars.ChanceLost();
    EXPECT_FALSE(mission().GameCompleted);
    stars.ChanceLost();
    EXPECT_TRUE(mission().GameCompleted);
}

TEST_F(MissionRulesTest, ASecondShieldStartsItsFiveSecondsAfreshAndThenABombIsFatal) {
    // Five seconds cover 350 m. The first shield alone would end near 550, before the bomb at 660;
    // renewed at 400, it lasts to about 750. Were the times added up, it would reach 900 and spare
    // the bomb at 850 too.
    start(
        "objects: [{use: missions/shield, position: $item, each: [[0, 400, 200], [0, 400, 400]]}, "
        "{use: missions/bomb, name: Bomb $(number), position: $item, each: [[0, 398, 660], [0, 398, 850]]}]");
    ASSERT_TRUE(fliesPast(700));
    const Ref<SceneObject> spared = findObject("Bomb 1");
    EXPECT_TRUE(spared->isActive() && !spared->get<Collider>()->isEnabled());
    ASSERT_TRUE(runUntil([] { return mission().levelFailedPanel->isActive(); }));
    EXPECT_NEAR(position().z, 840, 15);
}

TEST_F(MissionRulesTest, RingsCountOnlyInOrderAndBuyTime) {
    // The third ring lies before the second on the way. Passing 350 is out of turn and counts for
    // nothing, 500 counts, and so the finish at 600 is crossed with a ring still open.
    start(
        "rings: [[0, 400, 200], [0, 400, 500], [0, 400, 350]], finish: [[0, 400, 600]], "
        "objects: [{use: missions/timer, with: {seconds: 5, perRing: 4}}]");
    ASSERT_TRUE(fliesPast(650));
    EXPECT_EQ(MissionCourse::instance->doneCount(), 2);
    EXPECT_EQ(mission().timeAddedText->text, "+4");
    EXPECT_FALSE(mission().GameCompleted);

    ASSERT_TRUE(runUntil([] { return mission().GameCompleted; }));
    // The clock had 5 seconds and two rings added 4 each: 5 + 2 * 4 = 13.
    EXPECT_NEAR(scenes().timeSinceLoad(), 13.15, 0.1);
    EXPECT_EQ(mission().timmerText->text, "Time Left: 0");
}

TEST_F(MissionRulesTest, LandAndTheBoundaryCostAChanceAndLetTheAircraftGo) {
    const std::string dive = "start: [0, 330, 0], flats: [{at: [0, 100, 0], size: [2500, 2500]}]";
    for (const std::string& level : {dive, std::string("start: [0, 800, 2700]")}) {
        start(level);
        // The key goes down only for the dive. For the flight towards the boundary this posts a
        // release, which changes nothing.
        input().post(KeyEvent{Key::DownArrow, level == dive});
        ASSERT_TRUE(runUntil([] { return chances() < 3; })) << level << " at " << position().z;
        input().post(KeyEvent{Key::DownArrow, false});
        const Vec3 knock = position();
        // Three free seconds at 70 m/s make about 210 m. More than 150, with a single chance lost,
        // shows that the aircraft neither sticks nor is hit again and again.
        run(3);
        EXPECT_EQ(chances(), 2);
        EXPECT_GT(glm::distance(position(), knock), 150);
        EXPECT_GT(position().y, groundHeightAt(position().x, position().z) + 20);
        EXPECT_LT(position().z, 3000);
    }
}

TEST_F(MissionRulesTest, ARunwayIsFreeToRollOnAndALandingEndsInItsRollOut) {
    // The text closes the `with` map itself and opens a MissionLevel map beside it. That one is
    // left open on purpose, as prepare() appends the closing braces.
    prepare(
        "start: [0, 102.3, -600], speed: 0, flats: [{at: [0, 100, 0], size: [300, 2000]}], "
        "scenery: [{use: missions/airfield, position: [0, 100, -200]}], landing: true, ending: 1, "
        "goals: [{use: missions/landing_zone, position: [0, 100, 400]}]}, "
        "MissionLevel: {landingPostion: ~Landing/Touchdown");
    enter();
    run(3);
    // At speed 0 the aircraft must rest on the runway without sliding, sinking or losing a chance.
    EXPECT_LT(glm::distance(position(), Vec3(0, 102.3F, -600)), 0.3F);
    the<AirplaneSpeedHandler>().speedSlider->setValue(80);
    input().post(KeyEvent{Key::DownArrow, true});
    ASSERT_TRUE(runUntil([] { return mission().GameCompleted; }));
    EXPECT_EQ(mixer().level("volume_RCC"), -80) << "the roll-out cuts the engine";
    run(5);
    EXPECT_EQ(chances(), 3);
    EXPECT_LT(glm::distance(position(), Vec3(0, 102.3F, 290)), 1);
}

TEST_F(MissionRulesTest, TheSpeedFollowsTheThrottleThroughABoostAndNeverStopsInTheAir) {
    start("objects: [{use: missions/boost, position: [0, 400, 500]}]");
    AirplaneSpeedHandler& speed = the<AirplaneSpeedHandler>();
    ASSERT_TRUE(fliesPast(700));
    EXPECT_TRUE(speed.trailEffect->isEnabled());
    EXPECT_EQ(speed.speedText->plainText(), "210KTS");

    input().post(KeyEvent{Key::S, true});
    // Twelve seconds outlast the boost and bring the speed down to its floor, which is 90 and not
    // 0.
    run(12);
    EXPECT_FALSE(speed.trailEffect->isEnabled());
    EXPECT_EQ(speed.speedText->plainText(), "90KTS");
}

TEST_F(MissionRulesTest, AnAircraftIsAsFastAndAsQuickToSlowAsTheGarageSays) {
    struct Flight {
        float topSpeed, secondsToTop, secondsToHalf;
    };
    prepare("start: [0, 400, -2500]");
    const auto flown = [](int vehicle) {
        playerPrefs().CurrentVehicleIndex = vehicle;
        enter();
        // Each enter() loads the scene anew, so the slider has to be fetched again for each
        // vehicle.
        Slider& throttle = *the<AirplaneSpeedHandler>().speedSlider;
        const auto secondsTo = [&](float share) {
            const auto began = scenes().timeSinceLoad();
            throttle.setValue(share * throttle.maxValue);
            // Top speed counts as reached within 2 of the throttle's value, since waiting for an
            // exact match might never end.
            runUntil([&] { return std::abs(aircraft().speed - throttle.value) < 2; });
            return static_cast<float>(scenes().timeSinceLoad() - began);
        };
        const float secondsToTop = secondsTo(1);
        // Values in braces are evaluated from left to right, so the velocity is read at full speed
        // before the last call halves the throttle.
        return Flight{glm::length(aircraft().rb->velocity), secondsToTop, secondsTo(0.5F)};
    };
    const Flight sparrow = flown(0), albatross = flown(1), bumblebee = flown(3), comet = flown(5);
    EXPECT_GT(comet.topSpeed, 1.25F * sparrow.topSpeed);
    EXPECT_LT(bumblebee.secondsToTop, sparrow.secondsToTop);
    EXPECT_GT(albatross.secondsToTop, sparrow.secondsToTop);
    EXPECT_LT(bumblebee.secondsToHalf, sparrow.secondsToHalf);
    EXPECT_GT(albatross.secondsToHalf, sparrow.secondsToHalf);
}
