/*
 * Puts real races in chosen states and checks how computer pilots pick routes, steer, set their
 * speed and get their aircraft. Racer 0 is the player in the one-player races and the higher slots
 * are computer pilots. The tests call a racer's path follower or pilot directly instead of waiting
 * for it to fly somewhere, then read the result back. A change of route goes into the racer's own
 * Track, so several tests compare that with the shared track, which must stay as it was.
 */
#include <set>

#include "engine/physics/Collider.h"
#include "race/path/AltPath.h"
#include "race/path/TrackTriggers.h"
#include "race/pilot/PilotSkill.h"
#include "race/pilot/VehicleAI.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tests/race/RaceFixture.h"
#include "vehicles/input/VehicleInputs.h"

namespace {

class PilotTest : public RaceFixture {
protected:
    static VehiclePathFollow& follower(int index) { return *racer(index).get<VehiclePathFollow>(); }
    // Hands the trigger's collider straight to the follower, so no flight and no physics step is
    // needed. The trigger's object must have a Collider, since the result of the lookup is
    // dereferenced.
    static void enter(int index, const Component& trigger) {
        follower(index).onTriggerEnter(*trigger.object().get<Collider>());
    }
    // The first of the route's tmpCheckpoints serves as its mark: a racer is on the route while
    // its own checkpoint list holds that entry. The route must have at least one.
    static bool isOnRoute(int index) {
        return contains(follower(index).Track->checkpoints, the<AltPath>().tmpCheckpoints.front());
    }
    // Returns a reference into the shared difficulty data, so an assignment to it changes what the
    // pilots read from then on.
    static std::vector<DifficultyManagerData::AICarParams>& skillRows() {
        return DataRef::instance->difficultyManagerData->difficultyParamsList[menuSelection().currentDifficulty]
            .aICarParams;
    }
};

TEST_F(PilotTest, APlayersOwnPathFollowsTheRouteTheyFlyInto) {
    start();
    const AltPath& route = the<AltPath>();
    enter(0, the<AltPathPlayerTrigger>());
    EXPECT_TRUE(isOnRoute(0));
    EXPECT_FLOAT_EQ(follower(0).Track->pathLength, route.pathLength);
    EXPECT_FALSE(isOnRoute(1));
    // The route was joined to racer 0's own list. If it had gone into the shared one, the two
    // lists here would differ.
    EXPECT_EQ(track().checkpoints, track().checkpointsRef);

    enter(0, *route.triggerAltPath);
    EXPECT_FALSE(isOnRoute(0));
    // Back on the main loop, progress is counted again from the checkpoint where the route forks
    // off. With a fork 1200 from the start and a nextPointDistance of 10, it would be 1210.
    const float fork = track().DistanceFromCheckpointToStart(indexOf(track().checkpoints, route.checkpointStart));
    EXPECT_FLOAT_EQ(follower(0).progressDistance, fork + follower(0).nextPointDistance);

    // The trigger that worked above must do nothing for a racer who has finished.
    race().posList[0].IsRaceComplete = true;
    enter(0, the<AltPathPlayerTrigger>());
    EXPECT_FALSE(isOnRoute(0));
}

TEST_F(PilotTest, ASkilledPilotAlwaysTakesTheBestRouteAndAnUnskilledOneEither) {
    start();
    TriggerAltPath& fork = *the<AltPath>().triggerAltPath;
    const auto routesInFifty = [&](float skill, int bestPath) {
        // One row is enough for slot 4, since slots beyond the end of the table take its last row.
        skillRows() = {{.chooseBestAltPath = skill}};
        fork.bestPath = bestPath;
        int taken = 0;
        for (int i = 0; i < 50; ++i) {
            follower(4).CheckAltPath(fork.object(), VehiclePathFollow::kMainLoop);
            enter(4, fork);
            // Read after both calls, so a pass counts where the pilot ends up, whatever the pass
            // before left in its path.
            taken += isOnRoute(4) ? 1 : 0;
        }
        return taken;
    };
    EXPECT_EQ(routesInFifty(100, 0), 50);
    EXPECT_EQ(routesInFifty(100, -1), 0);
    // With no skill the choice is an even draw: 25 of 50 expected, with a standard deviation of
    // about 3.5, so a margin of 12 leaves room for chance.
    EXPECT_NEAR(routesInFifty(0, 0), 25, 12);
}

TEST_F(PilotTest, ADetourIsSplicedInOnceAndKeepsTheLoopsOrigin) {
    start();
    VehiclePathFollow& path = follower(3);
    const int count = countOf(track().checkpoints);
    SceneObject& pickup = build("[{name: Pickup, position: [30, 60, -500]}]");
    // A detour goes in right after the checkpoint it is given: after number 2 it gets index 3.
    path.ForcedFollowSpecificTarget(pickup, track().checkpoints[2]);
    EXPECT_EQ(path.Track->checkpointsPosition[3], pickup.position());
    path.ForcedFollowSpecificTarget(pickup, track().checkpoints.back());
    // The list had count entries, so a detour after the last one gets index count. Had the first
    // detour stayed in, this one would be found at another index.
    EXPECT_EQ(indexOf(path.Track->checkpoints, path.objColliderForcedFollowTHePath), count);
    // This detour lies on the stretch that closes the loop, where a wrong splice would most easily
    // shift the point at distance 0.
    EXPECT_EQ(path.Track->pointAt(0), track().pointAt(0));

    path.ForcedFollowThePath();
    EXPECT_EQ(path.target->name, "P3_Target");
    EXPECT_EQ(path.currentTargetOffsetAIPos, path.offsetAIPos);
}

TEST_F(PilotTest, SteersTowardsItsAimPointBeyondADeadBand) {
    start();
    VehicleInputs& inputs = *racer(2).get<VehicleInputs>();
    std::string turn;
    std::string pitch;
    // The handlers keep the last word they were given. Each case below expects another word than
    // the case before, so a call that raises no event fails.
    inputs.DirLeftGetKeyPressed.subscribe(inputs, [&] { turn = "left"; });
    inputs.DirRightGetKeyPressed.subscribe(inputs, [&] { turn = "right"; });
    inputs.DirResetLeftRight.subscribe(inputs, [&] { turn = "none"; });
    inputs.DirUpGetKeyPressed.subscribe(inputs, [&] { pitch = "up"; });
    inputs.DirDownGetKeyPressed.subscribe(inputs, [&] { pitch = "down"; });
    inputs.DirResetUpDown.subscribe(inputs, [&] { pitch = "none"; });
    // A dive is "up" to the controller, as on a control column.
    struct Aim {
        float toTheRight, below;
        const char* turn;
        const char* pitch;
    };
    for (const auto& [toTheRight, below, expectedTurn, expectedPitch] :
         {Aim{5, 5, "right", "up"}, {-5, -5, "left", "down"}, {-1.5F, 1.5F, "none", "none"}}) {
        // A yaw of 180 is straight ahead: 185 turns right, 175 turns left and 178.5 is left alone.
        // The dead band is therefore at least 1.5 degrees wide on the tested sides and narrower
        // than 5.
        follower(2).objLookAtTargetY->setLocalEuler({0, 180 + toTheRight, 0});
        follower(2).objLookAtTargetX->setLocalEuler({below, 0, 0});
        racer(2).get<VehicleAI>()->TurnLeftAndRight();
        EXPECT_EQ(turn, expectedTurn) << toTheRight;
        EXPECT_EQ(pitch, expectedPitch) << below;
    }
}

TEST_F(PilotTest, SpeedsUpWhileItTrailsThePlayerAndEasesOffAfter) {
    start();
    VehicleAI& pilot = *racer(5).get<VehicleAI>();
    // Sets the gap as a part of a lap, 0.5 against 0.45 for 0.05, and calls the check 300 times so
    // that the offset can settle. No frame runs in between, so the values set here hold
    // throughout.
    const auto offsetAfterTrailingBy = [&](float partOfLap) {
        follower(0).lapProgression = 0.5F;
        follower(5).lapProgression = 0.5F - partOfLap;
        race().posList[5].RacePos = 2;
        for (int frame = 0; frame < 300; ++frame) pilot.CheckDistanceToRealPlayer();
        return pilot.OffsetSpeedDistanceAiToP1;
    };
    // The order of these calls matters, because the offset depends on what came before. A gap of
    // 0.035 gives 0 while the gap grows and 10 while it shrinks: the boost sets in above 0.035 and
    // lasts until the gap is smaller than that.
    EXPECT_EQ(offsetAfterTrailingBy(0), 0);
    EXPECT_EQ(offsetAfterTrailingBy(0.035F), 0);
    EXPECT_EQ(offsetAfterTrailingBy(0.05F), 10);
    EXPECT_EQ(offsetAfterTrailingBy(0.035F), 10);
    EXPECT_EQ(offsetAfterTrailingBy(0.02F), 0);
}

TEST_F(PilotTest, SkillRowsCountFromTheLastSlot) {
    open({});
    skillRows() = {{.speedOffset = 10}, {.speedOffset = 11}, {.speedOffset = 12}};
    // The roster's size gives the number of slots. With six, slot 5 takes row 0, slot 4 row 1 and
    // slot 3 row 2; slot 1 would need row 4 and gets the last row, 2.
    GameModeGlobal::instance->vehicleIDList.assign(6, 0);
    for (const auto& [slot, offset] : {std::pair{5, 10.F}, {4, 11.F}, {3, 12.F}, {1, 12.F}}) {
        EXPECT_EQ(skillOfSlot(slot).speedOffset, offset);
    }
}

TEST_F(PilotTest, EachComputerPilotTakesTheSpeedOffsetOfItsSlot) {
    start();
    const auto baseSpeed = [](int index) { return racer(index).get<QX::VYR::AirplaneController>()->defaultSpeed; };
    for (int slot = 1; slot < 8; ++slot) {
        EXPECT_FLOAT_EQ(baseSpeed(slot), baseSpeed(0) + skillOfSlot(slot).speedOffset) << slot;
    }
}

TEST_F(PilotTest, TheRosterRepeatsAnAircraftOnlyWhenNoneIsLeft) {
    open({.mode = GameMode::kArcade, .players = 1, .aircraft = 3});
    // A reference to the live list, so the later calls of choose show up in it.
    const std::vector<int>& roster = GameModeGlobal::instance->vehicleIDList;
    const int types = countOf(vehicleRecords().carParametersList);
    ASSERT_EQ(countOf(roster), 8);
    // A set drops duplicates, so its size equals the number of types only if the first entries are
    // all different. The roster must be at least that long.
    EXPECT_EQ(countOf(std::set(roster.begin(), roster.begin() + types)), types);
    EXPECT_EQ(roster[0], 3);
    EXPECT_EQ(std::ranges::count(roster, 3), 1);

    tools::RaceSetUp{.mode = GameMode::kTimeTrial, .players = 2, .aircraft = 1}.choose();
    EXPECT_EQ(roster, (std::vector{1, 2}));

    // With a single type left, all eight slots have to share id 0.
    vehicleRecords().carParametersList.resize(1);
    tools::RaceSetUp{.mode = GameMode::kArcade, .players = 1}.choose();
    EXPECT_EQ(roster, std::vector<int>(8, 0));
}

TEST_F(PilotTest, OverrideTriggersMoveOnlyAPilotsAimPointAndPutItBack) {
    start();
    build(R"(
- {name: Aside, BoxCollider: {isTrigger: true}, TriggerPathOverride: {OverrideTargetPosition: [9, 4, 0]}}
- {name: Back, BoxCollider: {isTrigger: true}, TriggerPathOverride: {refPosition: true, OverrideTargetPosition: 1}})");
    for (const int index : {0, 3}) enter(index, *at("Aside").get<TriggerPathOverride>());
    EXPECT_EQ(follower(0).target->child(0).localPosition(), Vec3(0));
    EXPECT_EQ(follower(3).target->child(0).localPosition(), Vec3(9, 4, 0));
    // With refPosition the aim point goes back to its origin, and the OverrideTargetPosition of 1
    // has no effect.
    enter(3, *at("Back").get<TriggerPathOverride>());
    EXPECT_EQ(follower(3).target->child(0).localPosition(), Vec3(0));
}

}  // namespace
