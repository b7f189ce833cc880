// Each landscape with a course and a runway: the time until it can be flown and drawn, and the triangles in a view.

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/DataCheck.h"
#include "tools/bench/Benchmark.h"

namespace bench {
namespace {

constexpr int kHeadings = 8;
// The text goes through fmt::format, so each doubled brace comes out as a single one and the lone
// pair takes the landscape's name.
constexpr char kScene[] = R"(
- use: landscapes/{}
  with:
    courses: [{{points: [[0, 90, -1800], [1700, 120, 0], [0, 80, 1800], [-1700, 110, 0]], closed: true}}]
    flats: [{{at: [900, 10, 900], size: [300, 1100], approach: 1200}}]
- {{name: Camera, position: [0, 120, 0], Camera: {{}}}})";

void buildLandscape(std::string_view name) {
    buildObjects(parseYaml(fmt::format(kScene, name), "landscape"));
}

// Needs a world in which the landscape and its camera are already built. It fills a new draw list
// from the camera's view and counts the triangles there, so no window or renderer is needed.
int trianglesSeen(float heading) {
    const Ref<Camera> camera = findComponent<Camera>();
    camera->object().setEuler({0, heading, 0});
    DrawList list;
    list.begin(camera->view());
    findComponent<Terrain>()->draw(list);
    return list.triangleCount();
}

double secondsUntilReady(std::string_view name) {
    BenchWorld land;
    return cpuSeconds([&] {
        buildLandscape(name);
        land.frames(2);
        // The count is dropped: the call is here so that the time includes filling the first draw
        // list.
        trianglesSeen(0);
    });
}

int mostTriangles(std::string_view name, int level) {
    const BenchWorld land;
    // Set before the landscape is built, so that the build already runs at the level being
    // counted.
    quality().setLevel(level);
    buildLandscape(name);
    int most = 0;
    // Eight headings are 45 degrees apart, from 0 to 315, and the fullest view counts.
    for (int i = 0; i < kHeadings; ++i) most = std::max(most, trianglesSeen(360.F / kHeadings * static_cast<float>(i)));
    return most;
}

void measureTerrain() {
    for (const std::string name : {"islands", "farmland", "canyon", "mountains", "city"}) {
        report(name + "_ready_ms", median([&] { return secondsUntilReady(name); }) * kMilli);
        report(name + "_triangles_low", mostTriangles(name, 0));
        report(name + "_triangles_medium", mostTriangles(name, 1));
    }
}

const Benchmark kTerrainBench("terrain", measureTerrain);

}  // namespace
}  // namespace bench
