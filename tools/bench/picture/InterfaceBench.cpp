/*
 * Costs two interface pages, a level page and a HUD, in two ways. The idle figures are processor
 * time for a frame of a world without a renderer; the drawn ones come from DrawnWorld, less what
 * an empty page costs there. Each measurement builds its page in a new world, so no page adds to
 * the cost of another.
 */
#include "engine/scene/DataCheck.h"
#include "tools/bench/picture/DrawnWorld.h"

namespace bench {
namespace {

constexpr const char* kLevelPage = R"(
- use: ui/canvas
  children:
    - {use: ui/top_bar, with: {title: Career, right: [{use: ui/currency_pill, each: 2}]}}
    - {use: ui/scroll_row, with: {items: [{use: ui/card, each: 18, with: {title: Level $(number), caption: Land safely}}]}}
    - {use: ui/button, with: {label: Fly}, Widget: {anchor: bottomRight, margin: 24}}
)";

constexpr const char* kHud = R"(
- use: ui/hud_canvas
  children:
    - use: ui/arrows_8
    - {use: ui/touch_button, with: {icon: missile}}
    - {use: ui/icon_button, with: {icon: pause}, Widget: {anchor: topRight, margin: 24}}
    - {use: ui/progress_bar, with: {amount: 0.6}, Widget: {anchor: bottom, margin: 24}}
    - name: Figures
      Widget: {anchor: topLeft, margin: 24, size: [200, 260]}
      Layout: {flow: column, spacing: 8}
      children: [{use: ui/hud_plate, each: 4, children: [{use: ui/hud_label, with: {text: "01:17.411"}}]}]
)";

constexpr int kIdleFrames = 5000;
constexpr int kDrawnFrames = 200;

double idleSeconds(const char* page) {
    BenchWorld bench;
    buildObjects(parseYaml(page, "page"));
    // One sample is 5,000 frames. The first also bears the page's first frames, which the median
    // keeps from weighing on the result.
    return medianCpuSeconds([&] { bench.frames(kIdleFrames); }) / kIdleFrames;
}

double drawMilliseconds(const char* page) {
    DrawnWorld drawn;
    buildObjects(parseYaml(page, "page"));
    return drawn.measure(kDrawnFrames).cpuMilliseconds;
}

const Benchmark kInterface("interface", [] {
    report("interface_idle_page_us", idleSeconds(kLevelPage) * kMicro);
    report("interface_idle_hud_us", idleSeconds(kHud) * kMicro);
    // An empty list builds no objects, so this is the cost of a drawn frame by itself. With 0.9 ms
    // here and 1.5 ms for a page, the page is reported as 0.6 ms.
    const double empty = drawMilliseconds("[]");
    report("interface_draw_page_cpu_ms", drawMilliseconds(kLevelPage) - empty);
    report("interface_draw_hud_cpu_ms", drawMilliseconds(kHud) - empty);
});

}  // namespace
}  // namespace bench
