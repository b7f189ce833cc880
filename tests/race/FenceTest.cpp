/*
 * Compares pictures drawn with and without the fence, which must be invisible from afar and
 * visible from close by.
 */
#include "tests/support/PictureTest.h"

using FenceTest = PictureTest;

TEST_F(FenceTest, ShowsOnlyFromNearby) {
    SceneObject& camera = build(R"(
- {position: [100, 50, 50], rotation: [0, 90, 0], Camera: {clear: Color, background: "#404040"}}
- name: Path
  Path: {checkpoints: ./*}
  children: [{position: $item, each: [[0, 0, 0], [0, 0, 100], [100, 0, 100], [100, 0, 0]]}])");
    const Snapshot empty = draw();
    build("- {LimitCollider: {path: /Path, distanceToPath: 400}, LimitFence: {limit: ., color: coral}}");
    EXPECT_EQ(draw().differenceFrom(empty), 0);
    // The square ends at x = 100 and the limit lies 400 further out, so this is about 40 short of
    // it.
    camera.setPosition({460, 50, 50});
    EXPECT_GT(draw().differenceFrom(empty), 0.1F);
}
