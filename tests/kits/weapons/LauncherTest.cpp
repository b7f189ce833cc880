/*
 * Sets up a launcher with targets and obstacles, lets it lock and fire, and follows what happens
 * through its events. These are written into one string in the order they arrive, so a single
 * comparison checks which events came, how often and in what order.
 */
#include "kits/weapons/Damageable.h"
#include "kits/weapons/HomingMissile.h"
#include "kits/weapons/MissileLauncher.h"
#include "tests/support/WorldTest.h"

namespace {

/// A launcher at the origin that looks along +z, and writes down its events.
class LauncherTest : public WorldTest {
protected:
    // The dart template has to be registered before the launcher that names it is used. The extra
    // objects are added to the same YAML list, so they must be list items without indentation.
    void arm(const std::string& others) {
        useAssets({{"templates/dart.yaml", "{name: Dart, HomingMissile: {lifetime: 4, obstacles: all}}"}});
        build("- {name: Launcher, MissileLauncher: {missile: dart, launchPoints: [.], obstacles: all}}\n" + others);
        heard.clear();
        launcher().fired.subscribe(launcher(), [this] { heard += "fired "; });
        launcher().firedAtTarget.subscribe(launcher(), [this](auto) { heard += "locked "; });
        launcher().missileHit.subscribe(launcher(), [this](auto) { heard += "hit "; });
        launcher().missileMissed.subscribe(launcher(), [this](auto) { heard += "missed "; });
    }

    static MissileLauncher& launcher() { return the<MissileLauncher>(); }

    std::string heard;
};

TEST_F(LauncherTest, LocksOnlyOnAnEnemyThatIsNearAheadAndInSight) {
    // The launcher's own team is 0. The target at x = 300 is about 583 away, nearer than others
    // that are locked in the next test, and fails only because it is some 31 degrees to the side.
    // In the last case a box stands in the line of sight, whereas the collider of the first target
    // must not hide the target itself.
    const std::pair<const char*, bool> cases[] = {
        {"- {position: [100, 0, 500], Damageable: {team: 1}, SphereCollider: {radius: 9}}", true},
        {"- {position: [0, 0, 500], Damageable: {team: 0}}", false},
        {"- {position: [0, 0, 800], Damageable: {team: 1}}", false},
        {"- {position: [300, 0, 500], Damageable: {team: 1}}", false},
        {"- {position: [0, 0, 500], Damageable: {team: 1}}\n- {position: [0, 0, 200], BoxCollider: {size: 9}}", false},
    };
    for (const auto& [others, locks] : cases) {
        arm(others);
        // A lock takes time: none may exist after 0.3 s, and a possible one must after 0.8 s.
        run(0.3F);
        EXPECT_FALSE(launcher().isLocked()) << others;
        run(0.5F);
        EXPECT_EQ(launcher().isLocked(), locks) << others;
    }
}

TEST_F(LauncherTest, HomesInAndMovesOnOnceEnoughMissilesAreOnTheirWay) {
    arm("- {name: Ship, position: [60, 0, 650], Damageable: {team: 1, hitPoints: 2, radius: 2}}\n"
        "- {name: Tank, position: [-200, 0, 600], Damageable: {team: 1, hitPoints: 1}}");
    run(1);
    launcher().fire();
    launcher().fire();
    // The second call came straight after the first and must be ignored, so only one missile is
    // out.
    EXPECT_EQ(heard, "fired locked ");

    run(1.3F);
    // One missile is not enough for the two hit points of the Ship, so it stays the target. The
    // next shot brings the number to two, and the launcher turns to the Tank.
    EXPECT_EQ(launcher().target()->object().name, "Ship");
    launcher().fire();
    frames();
    EXPECT_EQ(launcher().target()->object().name, "Tank");

    ASSERT_TRUE(runUntil([&] { return heard.ends_with("hit "); }));
    EXPECT_TRUE(at("Ship").isActive());
    run(6);
    EXPECT_FALSE(at("Ship").isActive());
    EXPECT_EQ(heard, "fired locked fired locked hit hit ");
    EXPECT_FALSE(findComponent<HomingMissile>(Search::All));
}

TEST_F(LauncherTest, AMissileMissesOnceWhateverItMeetsOrLoses) {
    arm("- {position: [0, 0, 200], BoxCollider: {size: 9}}");
    launcher().fire();
    run(2);
    // Without a target the event for a locked shot stays out, and running into the box counts as a
    // miss.
    EXPECT_EQ(heard, "fired missed ");

    arm("- {name: Jet, position: [0, 0, 500], Damageable: {team: 1}}");
    run(1);
    launcher().fire();
    // The missile loses its target in flight but goes on until its lifetime of 4 s is over.
    // Nothing may be reported at 3.9 s, and exactly one miss after that.
    at("Jet").destroy();
    run(3.9F);
    EXPECT_EQ(heard, "fired locked ");
    run(3);
    EXPECT_EQ(heard, "fired locked missed ");
}

}  // namespace
