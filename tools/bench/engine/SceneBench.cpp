// A scene of 2,000 objects, with 300 components that update and 100 routines that wait: its load, and a frame of it.

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "tools/bench/Benchmark.h"

namespace bench {
namespace {

// Each group is one parent with 19 parts, so 100 * (1 + 19) makes the 2,000 objects. Three
// drifters and one watcher in each group make the 300 and the 100.
constexpr int kGroups = 100;
constexpr int kPartsPerGroup = 19;
constexpr int kDriftersPerGroup = 3;
constexpr int kFrames = 2000;

class BenchDrifter : public Component {
public:
    Vec3 velocity;

protected:
    void onUpdate() override { object().setLocalPosition(object().localPosition() + velocity * deltaTime()); }
};

class BenchWatcher : public Component {
public:
    Ref<SceneObject> target;

protected:
    void onFirstRun() override { startRoutine(watch()); }

private:
    Routine watch() {
        while (true) {
            // The loop goes on only while the target keeps rising. At 1 unit a second, Part 0
            // passes height + 1 a little over a second after the height is read, and then the
            // timed wait starts again.
            co_await seconds(1);
            const float height = target->localPosition().y;
            co_await until([this, height] { return target->localPosition().y > height + 1; });
        }
    }
};

// Written out in full, without templates or repeats: the most that there can be to parse.
std::string sceneText() {
    std::string text;
    for (int group = 0; group < kGroups; ++group) {
        text += fmt::format("- name: Group {}\n  BenchWatcher: {{target: Part 0}}\n  children:\n", group);
        for (int part = 0; part < kPartsPerGroup; ++part) {
            text += fmt::format("    - name: Part {0}\n      position: [{0}, 0, {1}]\n", part, group);
            // Parts 0 to 2 drift, and Part 0 must be among them because the group's watcher waits
            // for it to rise. The six spaces make this a key of the part above, level with its
            // position.
            if (part < kDriftersPerGroup) text += "      BenchDrifter: {velocity: [0, 1, 0]}\n";
        }
    }
    return text;
}

// An asset folder that holds the shipped settings and the one generated scene. Worlds are opened
// on its path, so it is declared before them and goes after them.
struct CrowdAssets : ScratchFolder {
    CrowdAssets() {
        std::filesystem::copy(shippedAssets() / "settings", path() / "settings");
        replaceFile(path() / "scenes/Crowd.yaml", sceneText());
    }
};

void measureFrame() {
    const CrowdAssets assets;
    BenchWorld crowd(assets.path());
    scenes().load("Crowd");
    // This stretch is not measured, which keeps the work of the first frames after the load out of
    // both figures.
    crowd.frames(kFrames);
    // A sample is 2,000 frames, divided back to one: 0.5 s of processor time would be reported as
    // 250 microseconds.
    report("frame_us", medianCpuSeconds([&crowd] { crowd.frames(kFrames); }) / kFrames * kMicro);
    const std::int64_t before = allocationCount();
    crowd.frames(kFrames);
    report("frame_allocations", static_cast<double>(allocationCount() - before) / kFrames);
}

void measureLoad() {
    const CrowdAssets assets;
    const auto loadInNewWorld = [&assets] {
        // A new world for each run, so that the scene is never loaded over an earlier copy of
        // itself. Building the world stays outside the timed call.
        const BenchWorld crowd(assets.path());
        return cpuSeconds([] { scenes().load("Crowd"); });
    };
    report("scene_load_ms", median(loadInNewWorld) * kMilli);
}

const Benchmark kFrameBench("frame", measureFrame);
const Benchmark kLoadBench("scene_load", measureLoad);

}  // namespace

REGISTER(BenchDrifter) {
    FIELDS(velocity);
}

REGISTER(BenchWatcher) {
    FIELDS(target);
}

}  // namespace bench
