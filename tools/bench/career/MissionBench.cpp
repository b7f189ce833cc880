/*
 * Measures the processor time needed to load each level of the career and racing modes, and
 * reports the median and the worst. Every load gets a new world that first runs the menu, so no
 * level profits from an earlier one.
 */
#include "career/mission/CareerNumbers.h"
#include "career/mission/LevelManager.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/rules/MissionCourse.h"
#include "engine/platform/Launch.h"
#include "engine/scene/Scenes.h"
#include "tools/bench/picture/DrawnWorld.h"

namespace bench {
namespace {

constexpr int kMenuFrames = 180;

struct Load {
    double cpuSeconds;
    int levelCount;
};

/// From the request, in a game that has loaded no mission yet, to the first drawn frame that shows the level's objects.
Load loadLevel(int mode, int level) {
    DrawnWorld drawn;
    openFirstScene("CalmvexMainMenu");
    drawn.bench().frames(kMenuFrames);
    drawn.drawFrame();
    // Chosen before the scene is requested, outside the measured time.
    playerPrefs().CurrentModeIndex = mode;
    playerPrefs().CurrentLevelIndex = level;
    const double spent = cpuSeconds([&] {
        scenes().load(mode == CareerMode::kCareer ? "CareerMissions" : "RacingMissions");
        while (!MissionCourse::instance) drawn.bench().frames(1);
        drawn.drawFrame();
    });
    return {spent, countOf(findComponent<LevelManager>()->Levels)};
}

const Benchmark kMissionLoad("mission_load_s", [] {
    std::vector<double> times;
    for (const int mode : {CareerMode::kCareer, CareerMode::kRacing}) {
        // The number of levels is known only after a load, so count starts at 1 to let level 0
        // run; with 3 levels it then becomes 3.
        for (int level = 0, count = 1; level < count; ++level) {
            const Load load = loadLevel(mode, level);
            times.push_back(load.cpuSeconds);
            count = load.levelCount;
        }
    }
    std::ranges::sort(times);
    report("mission_load_s", times[times.size() / 2]);
    report("mission_load_worst_s", times.back());
});

}  // namespace
}  // namespace bench
