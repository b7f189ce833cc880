/*
 * Moves a plane, switches virtual cameras on and off, and reads where the real camera, Eye, ends
 * up. CameraBrain carries the pose and field of view of the chosen virtual camera over to Eye, so
 * the tests have to run frames before they look.
 */
#include "engine/render/Camera.h"
#include "kits/cameras/CameraBrain.h"
#include "kits/cameras/ClearShot.h"
#include "tests/support/WorldTest.h"

class VirtualCameraTest : public WorldTest {
protected:
    // The blend of one second is what the waiting times in the tests are measured against.
    SceneObject& eye = build("- {name: Eye, Camera: {}, CameraBrain: {blendSeconds: 1}}");
    SceneObject& plane = build("- {name: Plane}");
};

TEST_F(VirtualCameraTest, ADampedChaseHoldsStillBehindASteadyTurnAtUnevenFrameRates) {
    build("- {name: Chase, VirtualCamera: {follow: /Plane, lookAt: /Plane, followOffset: [0, 3, 12], damping: 0.05}}");
    // The fixed seed repeats the same uneven frame lengths, 4 to 50 ms, on each run.
    Random lengths(3);
    std::optional<Vec3> settled;
    for (float time = 0; time < 6;) {
        const float frame = lengths.range(0.004F, 0.05F);
        time += frame;
        const Quat heading = fromEuler({0, 20 * time, 0});
        plane.setPose(heading * Vec3(250, 0, 0), heading);
        world().runFrame(frame);
        // The first three seconds let the damping settle. After that the first position seen from
        // the plane is the mark, and no later one may stray from it by 0.01.
        if (time < 3) continue;
        if (!settled) settled = plane.toLocal(eye.position());
        ASSERT_LT(glm::distance(plane.toLocal(eye.position()), *settled), 0.01F);
    }
    // At radius 250 and 20 degrees a second the plane covers about 87 units a second. A damping of
    // 0.05 s lets the camera trail by roughly 87 * 0.05 = 4.4 units on top of its offset of 12.
    EXPECT_NEAR(settled->z, 12 + 4.3F, 0.2F);
    EXPECT_LT(angleBetween(eye.forward(), plane.position() - eye.position()), 0.1F);
}

TEST_F(VirtualCameraTest, TheBrainCutsToTheFirstCameraAndBlendsToABetterOne) {
    build(R"(
- {name: Wide, position: [10, 0, 0], VirtualCamera: {fieldOfView: 80}}
- {name: Spare, position: [99, 0, 0], VirtualCamera: {priority: 1}}
- {name: Close, position: [30, 0, 0], active: false, VirtualCamera: {fieldOfView: 40}}
)");
    frames();
    EXPECT_EQ(eye.position().x, 10);
    // Close has the same default priority as Wide and takes over when switched on, while Spare
    // loses with its priority of 1. Half of the blend later Eye is midway: x between 10 and 30,
    // field of view between 80 and 40.
    at("Close").setActive(true);
    run(0.5F);
    EXPECT_NEAR(eye.position().x, 20, 0.6F);
    EXPECT_NEAR(the<Camera>().fieldOfView, 60, 1.2F);

    at("Close").setActive(false);
    frames();
    // Turning back in mid-blend must start from where Eye is, without a jump to either camera.
    EXPECT_NEAR(eye.position().x, 20, 0.6F);
    run(1.1F);
    EXPECT_EQ(eye.position().x, 10);
}

TEST_F(VirtualCameraTest, AClearShotLeavesACameraWhoseViewIsBlocked) {
    build(R"(
- {name: Wall, position: [-10, 50, 0], BoxCollider: {size: [1, 20, 20]}}
- name: Rig
  ClearShot: {lookAt: /Plane, minShotSeconds: 1}
  children:
    - {name: Left, position: [-20, 0, 0], VirtualCamera: {priority: 30}}
    - {name: Right, position: [20, 0, 0], VirtualCamera: {}}
)");
    frames();
    EXPECT_EQ(eye.position().x, -20);
    // The line from Left to the plane now passes x = -10 at y = 50, the middle of the wall. The
    // line from Right stays at positive x and is clear.
    plane.setPosition({0, 100, 0});
    run(0.5F);
    // The blocked shot is still held until its minimum of one second is over. The exact 20 after
    // 1.1 s shows that the rig then cuts and does not blend.
    EXPECT_EQ(eye.position().x, -20);
    run(0.6F);
    EXPECT_EQ(eye.position().x, 20);
}
