/*
 * Measures frame rate and processor time of the main menu's home and garage panels, one after the
 * other in the same drawn world.
 */
#include "career/menu/MainMenuManager.h"
#include "engine/platform/Launch.h"
#include "engine/render/Quality.h"
#include "tools/bench/picture/DrawnWorld.h"

namespace bench {
namespace {

constexpr int kFrames = 180;

void reportPanel(DrawnWorld& drawn, std::string_view name) {
    const FrameCosts costs = drawn.measure(kFrames);
    report(fmt::format("menu_fps_{}", name), costs.framesPerSecond);
    report(fmt::format("menu_cpu_ms_{}", name), costs.cpuMilliseconds);
}

/// The menu's two views, on medium quality.
const Benchmark kMenu("menu", [] {
    DrawnWorld drawn;
    openFirstScene("CalmvexMainMenu");
    while (!MainMenuManager::Instance) drawn.bench().frames(1);
    // One more frame after the manager appears, before quality and panels are changed. The level
    // is set before the first measurement, so both panels are measured alike.
    drawn.bench().frames(1);
    quality().setLevel(1);
    MainMenuManager::Instance->EnableMenuPanel();
    reportPanel(drawn, "home");
    MainMenuManager::Instance->EnableGaragePanel();
    reportPanel(drawn, "garage");
});

}  // namespace
}  // namespace bench
