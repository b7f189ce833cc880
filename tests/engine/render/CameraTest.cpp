/*
 * Checks how a camera maps world points to the screen, what it culls, which camera counts as the
 * main one, and how a DrawList filters and orders what it is given. Each test builds its cameras
 * from YAML and reads them back at once, with no frame run in between. The expected numbers follow
 * from a 1280 by 720 screen.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using CameraTest = WorldTest;

TEST_F(CameraTest, ProjectsIntoItsOwnViewport) {
    build("[{position: [0, 10, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90, viewport: [0.5, 0, 0.5, 1]}}]");
    const Camera& camera = the<Camera>();
    EXPECT_TRUE(isNear(camera.worldToScreen({100, 10, 0}), Vec3(960, 360, 100), 0.01F));
    // Yaw 90 looks along +x, so -z is to the right. The half-wide viewport is 640 by 720 around x
    // = 960; at depth 100 it shows 88.9 to each side, so 50 lands 180 pixels right of the centre,
    // at 1140. 100 up is the top edge, 720.
    EXPECT_TRUE(isNear(camera.worldToScreen({100, 110, -50}), Vec3(1140, 720, 100), 0.01F));
    EXPECT_LT(camera.worldToScreen({-5, 10, 0}).z, 0);
    // The point is the camera's own position, where the depth to divide by is zero.
    EXPECT_TRUE(std::isfinite(camera.worldToScreen({0, 10, 0}).x));
}

TEST_F(CameraTest, OrthographicViewIgnoresDistance) {
    build("[{position: [0, 500, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 100}}]");
    for (const float height : {0.F, 400.F}) {
        // The size is half the height of the view: 50 of 100 is a quarter of the viewport above
        // the middle, 0.75, whatever the distance.
        EXPECT_NEAR(the<Camera>().worldToViewport({0, height, 50}).y, 0.75F, 1e-4F);
    }
}

TEST_F(CameraTest, SeesWhatTouchesItsFrustum) {
    build("[{Camera: {fieldOfView: 90, farClip: 1000}}]");
    // The boxes are 10 wide in full, so they reach 5 from their centre. At 90 degrees the top
    // plane is y = z: the box at 108 starts at 103 and reaches depth 105, so it is touched, while
    // the one at 115 starts at 110 and is not.
    const std::pair<Vec3, bool> boxes[] = {{{0, 0, 100}, true},    {{0, 0, -100}, false},  {{0, 0, 1020}, false},
                                           {{0, 108, 100}, true},  {{0, 115, 100}, false}, {{170, 0, 100}, true},
                                           {{-200, 0, 100}, false}};
    for (const auto& [center, seen] : boxes) {
        EXPECT_EQ(the<Camera>().sees(Bounds::around(center, Vec3(10))), seen) << center.x << " " << center.y;
    }
    EXPECT_FALSE(the<Camera>().sees({}));
}

TEST_F(CameraTest, MainIsTheLastThatShowsTheSky) {
    build(R"(
- {name: Chase, Camera: {}}
- {name: Cutscene, Camera: {order: 1}}
- {name: Minimap, Camera: {order: 5, orthographic: true}})");
    // Minimap has the highest order but is orthographic, so it is passed over.
    EXPECT_EQ(Camera::main()->object().name, "Cutscene");
    at("Cutscene").setActive(false);
    EXPECT_EQ(Camera::main()->object().name, "Chase");
}

TEST_F(CameraTest, RefusesClipPlanesThatShowNothing) {
    EXPECT_NE(buildError("[{Camera: {nearClip: 0}}]"), "");
    EXPECT_NE(buildError("[{Camera: {nearClip: 5, farClip: 2}}]"), "");
}

TEST_F(CameraTest, DrawListCullsJoinsAndSorts) {
    build("[{Camera: {}}]");
    Mesh mesh;
    mesh.addTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {});
    const auto ahead = [](float z) { return Mat4(Vec4(kRight, 0), Vec4(kUp, 0), Vec4(kForward, 0), Vec4(0, 0, z, 1)); };
    DrawList list;
    list.begin(the<Camera>().view());
    for (const float z : {20.F, 40.F}) list.add(mesh, ahead(z), {.blend = Material::Blend::Alpha});
    for (const float z : {90.F, 50.F, -50.F, 8000.F}) list.add(mesh, ahead(z));
    const Instance copies[] = {{{0, 0, 70}}, {{0, 0, -70}}};
    list.addInstances(mesh, copies);
    list.addInstances(mesh, copies);
    list.sort();

    std::vector<int> distances;
    for (const DrawList::Item& item : list.items()) distances.push_back(static_cast<int>(item.distance));
    // Opaque items come first, nearest to farthest, then the blended ones from farthest to
    // nearest. The meshes at -50 and 8000 give no item.
    EXPECT_EQ(distances, (std::vector{50, 70, 90, 40, 20}));
    // Four single triangles and two instances: the copies at -70 are culled, and the two equal
    // additions at 70 share one item.
    EXPECT_EQ(list.triangleCount(), 6);
}
