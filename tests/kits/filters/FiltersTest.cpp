/*
 * Compares pictures drawn with and without screen filters. One test switches the filters of a
 * showcase scene on one by one, another sets weather to zero strength, and the last checks the
 * colours when filters are stacked on one of two cameras.
 */
#include "engine/base/Paths.h"
#include "engine/render/ScreenFilter.h"
#include "engine/scene/DataCheck.h"
#include "tests/support/Near.h"
#include "tests/support/PictureTest.h"

using FiltersTest = PictureTest;

TEST_F(FiltersTest, EachChangesTheShowcaseWhileItIsOn) {
    buildObjects(parseYamlFile(shippedAssets().parent_path() / "tools/bench/picture/Showcase.yaml"));
    run(1.3F);
    const Snapshot plain = draw();
    const auto filters = findComponents<ScreenFilter>();
    ASSERT_EQ(countOf(filters), 7);
    for (const Ref<ScreenFilter>& filter : filters) {
        // The filters are off when the plain picture is drawn. Each must be switched off again
        // before the next, so that effects do not mix, and the exact 0 shows that it leaves
        // nothing behind.
        filter->setEnabled(true);
        EXPECT_GT(draw().differenceFrom(plain), 0.002F) << indexOf(filters, filter);
        filter->setEnabled(false);
        EXPECT_EQ(draw().differenceFrom(plain), 0) << indexOf(filters, filter);
    }
}

TEST_F(FiltersTest, WeatherFadesToNothing) {
    build("[{Camera: {}}]");
    const Snapshot plain = draw();
    build(
        "[{RainFilter: {Fade: 0}, Rain3DFilter: {Fade: 0}, Snow3DFilter: {Intensity: 0}, BlizzardFilter: {Fade: 0}}]");
    EXPECT_EQ(draw().differenceFrom(plain), 0);
}

TEST_F(FiltersTest, RepaintsChainAndStayOnTheirCamera) {
    build(R"(
- Camera: {clear: Color, background: "#cccccc", viewport: [0, 0, 0.5, 1]}
- Camera: {clear: Color, background: "#cccccc", viewport: [0.5, 0, 0.5, 1]}
  WobbleFilter: {}
  children:
    - {ColorFilter: {brightness: 0.5, contrast: 1}, each: 2})");
    const Snapshot picture = draw();
    // The background #cccccc is 0.8, and the left camera must keep it. On the right two filters
    // halve it in turn, 0.8 to 0.4 to 0.2, so 0.4 would mean that only one of them ran.
    EXPECT_TRUE(isNear(picture.at(0.25F, 0.5F), Vec3(0.8F), 0.02F));
    EXPECT_TRUE(isNear(picture.at(0.75F, 0.5F), Vec3(0.2F), 0.02F));
}
