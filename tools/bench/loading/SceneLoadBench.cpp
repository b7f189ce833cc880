/*
 * Finds the scene and level that take longest to load, then reports the median of further loads of
 * that one. The search loads each pair once, in a new world that has already been through the
 * first scene and the renderer's warm-up. What is timed runs from the request for the scene to a
 * finished picture.
 */
#include "career/prefs/PlayerPrefHandler.h"
#include "core/startup/IntroInfo.h"
#include "core/startup/LoadScene.h"
#include "engine/platform/Launch.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/Scenes.h"
#include "tools/bench/picture/DrawnWorld.h"
#include "tools/common/RaceSetUp.h"

namespace bench {
namespace {

using namespace QX::Generics;

/// Time enough for a scene to build its level and its aircraft.
constexpr int kSetUpFrames = 90;

struct Visit {
    std::string scene;
    int level = 0;
};

// A scene whose name starts with Career or Racing has as many levels as there are templates of its
// kind; any other counts as one, level 0.
int levelCount(const std::string& scene) {
    if (scene.starts_with("Career")) return countOf(assetNames("templates/levels/career"));
    return scene.starts_with("Racing") ? countOf(assetNames("templates/levels/racing")) : 1;
}

std::vector<Visit> allVisits() {
    const BenchWorld game;
    std::vector<Visit> visits;
    // The first scene is left out because every visit starts from it. The build order must hold at
    // least that one.
    for (const std::string& scene : std::span(scenes().buildOrder()).subspan(1)) {
        for (int level = 0; level < levelCount(scene); ++level) visits.push_back({scene, level});
    }
    return visits;
}

/// The work, in all threads, from asking for a scene that this launch has not seen to its first whole picture.
double loadSeconds(const Visit& visit) {
    DrawnWorld drawn;
    openFirstScene("");
    while (!IntroInfo::instance->introAlreadyLoaded) drawn.bench().frames(1);
    drawn.warmUp();
    // The level and the race choices are made before the scene is asked for, and outside the timed
    // part.
    playerPrefs().CurrentLevelIndex = visit.level;
    tools::RaceSetUp{.mode = GameMode::kArcade, .players = 1}.choose();
    return cpuSeconds([&] {
        LoadScene::instance->loadNamed(visit.scene);
        while (scenes().activeName() == scenes().nameAt(0)) drawn.bench().frames(1);
        // By now the active scene is no longer the first one, but its set-up still takes frames,
        // and these belong to the load.
        drawn.bench().frames(kSetUpFrames);
        drawn.drawFrame();
    });
}

const Benchmark kSceneLoad("scene_load_s", [] {
    // Ordered by time, so the last entry is the slowest. Visits with equal times share one entry,
    // which does not change the greatest time.
    std::map<double, Visit> bySeconds;
    for (const Visit& visit : allVisits()) bySeconds[loadSeconds(visit)] = visit;
    const Visit& slowest = bySeconds.rbegin()->second;
    printLine(fmt::format("The slowest to load is {}, level {}", slowest.scene, slowest.level + 1));
    report("scene_load_s", median([&] { return loadSeconds(slowest); }));
});

}  // namespace
}  // namespace bench
