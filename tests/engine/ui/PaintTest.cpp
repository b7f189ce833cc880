/*
 * Renders small pages of interface objects and judges the result by its pixels. Two kinds of check
 * are used: colours sampled at points of a snapshot, and the difference between two whole
 * snapshots, where 0 demands identical pictures. The comparing tests draw a reference first,
 * change one thing, let frames pass and draw again, so the order of these steps matters. One-off
 * pages go through drawn(), which takes its canvas off the screen again so that later snapshots
 * are not covered by it.
 */
#include "engine/base/Paths.h"
#include "engine/input/Input.h"
#include "engine/scene/DataCheck.h"
#include "engine/ui/Ui.h"
#include "tests/support/Near.h"
#include "tests/support/PictureTest.h"

namespace {

const Vec3 kBlack{0};
const Vec3 kRed{1, 0, 0};
const Vec3 kBlue{0, 0, 1};
constexpr float kTolerance = 0.03F;

class PaintTest : public PictureTest {
protected:
    /// Draws the objects that `list` holds over a black screen, and removes them.
    Snapshot drawn(const std::string& list) {
        SceneObject& canvas = build("- {use: ui/canvas, Image: {color: black}, children: [" + list + "]}");
        const Snapshot snapshot = draw();
        // The canvas has to go only after the snapshot is taken. It is switched off rather than
        // destroyed, which is enough to keep it out of the next drawing.
        canvas.setActive(false);
        return snapshot;
    }

    void buildGallery() {
        buildObjects(parseYamlFile(shippedAssets().parent_path() / "tests/engine/ui/Gallery.yaml"));
        frames();
    }
};

TEST_F(PaintTest, FillsMasksAndGroupsShowTheRightQuarters) {
    // Clockwise from the top right.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {"Image: {fillAmount: 0.5}", {0, 0, 1, 1}},
        {"Image: {fillAmount: 0.5, fill: down}", {1, 0, 0, 1}},
        {"Image: {fillAmount: 0.75, fill: clockwise}", {1, 1, 1, 0}},
        {"Image: {fillAmount: 0.25, fill: anticlockwise}", {0, 0, 0, 1}},
        {"Image: {}, CanvasGroup: {alpha: 0.5}", {0.5, 0.5, 0.5, 0.5}},
        {"Widget: {anchor: [0.5, 0, 1, 0.5]}, Mask: {}, children: [{name: B, Widget: {size: 4000}, Image: {}}]",
         {0, 1, 0, 0}}};
    // Points are fractions of the screen with y growing upwards, in the order of the levels above.
    // For example, a fill of 0.75 clockwise leaves only the last point, the top left, dark, so the
    // fill starts at the top middle. In the mask case the child of size 4000 is cut down to its
    // parent's box, the bottom right quarter.
    const Vec2 quarters[] = {{0.75, 0.75}, {0.75, 0.25}, {0.25, 0.25}, {0.25, 0.75}};
    for (const auto& [fields, levels] : cases) {
        const Snapshot snapshot = drawn(fmt::format("{{name: A, {}}}", fields));
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(isNear(snapshot.at(quarters[i].x, quarters[i].y), Vec3(levels[i]), kTolerance)) << fields;
        }
    }
}

TEST_F(PaintTest, APictureFileIsShownUprightWithRoundCorners) {
    // Makes the test picture by drawing it: blue all over, with red filling down over the upper
    // half. Two different halves are needed, since a picture of one colour would look the same
    // upside down.
    drawn(R"({name: A, Image: {color: "#0000ff"}}, {name: B, Image: {color: "#ff0000", fill: down, fillAmount: 0.5}})");
    const std::filesystem::path file = userFolder.path() / "flag.png";
    ASSERT_TRUE(renderer.savePicture(file));

    build("- {use: ui/canvas, Image: {color: black}, children: [{name: A, Image: {radius: 300}}]}")
        .child(0)
        .get<Image>()
        ->picture = Asset<Picture>(std::make_shared<Picture>(file));
    const Snapshot snapshot = draw();
    EXPECT_TRUE(isNear(snapshot.at(0.5, 0.9), kRed, kTolerance));
    EXPECT_TRUE(isNear(snapshot.at(0.5, 0.1), kBlue, kTolerance));
    // So near the corner, the radius of 300 has cut the picture away and the black canvas shows
    // through.
    EXPECT_TRUE(isNear(snapshot.at(0.02, 0.02), kBlack, kTolerance));
}

TEST_F(PaintTest, APageLooksTheSameAfterTheAtlasHasOverflowed) {
    buildGallery();
    const Snapshot before = draw();
    // Five sizes of twenty different letters ask for a hundred large glyphs. Turning shrink off
    // keeps the letters at the size asked for instead of fitting them to the screen. The gallery's
    // own glyphs must come back exactly as before.
    for (int size = 900; size < 1000; size += 20) {
        drawn(fmt::format("{{name: A, Text: {{text: ABCDEFGHKMNOQRSUVWXZ, fontSize: {}, shrink: false}}}}", size));
    }
    EXPECT_EQ(draw().differenceFrom(before), 0);
}

TEST_F(PaintTest, TheFocusRingShowsOnlyWhileKeysAreInUse) {
    buildGallery();
    eventSystem().select(at("Canvas/Panel/Slider"));
    const Snapshot plain = draw();
    // A key press of any kind brings up the ring, so Shift serves here: it shows keys in use
    // without moving the slider, which would change the picture by itself.
    input().post(KeyEvent{Key::LeftShift, true});
    frames();
    EXPECT_GT(draw().differenceFrom(plain), 0.002);
    input().post(TouchEvent{0, TouchPhase::Began, {1, 1}});
    frames();
    EXPECT_EQ(draw().differenceFrom(plain), 0);
}

TEST_F(PaintTest, AHeldBackControlLooksInertUntilItIsLetGo) {
    // Static, so that the callback can read it without a capture and it still exists if a button
    // asks after the test body has returned. buttonLook sets it before running frames, so each
    // look starts from its own value.
    static bool isHeld = false;
    const auto buttonLook = [this](const char* fields, bool held) {
        SceneObject& canvas = build(fmt::format("- {{use: ui/canvas, children: [{{use: ui/button, {}}}]}}", fields));
        canvas.child(0).get<Button>()->holdBackWhile([] { return isHeld; });
        isHeld = held;
        frames();
        const Snapshot snapshot = draw();
        canvas.setActive(false);
        return snapshot;
    };
    const Snapshot ready = buttonLook("name: A", false);
    const Snapshot inert = buttonLook("name: A, Button: {interactable: false}", false);
    EXPECT_GT(inert.differenceFrom(ready), 0.01);
    // Held back must be pixel for pixel the same look as not interactable, and the next check
    // shows that nothing of it stays once the hold ends.
    EXPECT_EQ(buttonLook("name: A", true).differenceFrom(inert), 0);
    EXPECT_EQ(buttonLook("name: A", false).differenceFrom(ready), 0);
}

// Grey at once, since a refused press must not look taken; the colours come back over a moment, without a pop.
TEST_F(PaintTest, AControlGreysAtOnceAndTakesItsColoursBackOverAMoment) {
    static bool isHeld = false;
    build("- {use: ui/canvas, children: [{use: ui/button, name: A}]}").child(0).get<Button>()->holdBackWhile([] {
        return isHeld;
    });
    frames();
    const Snapshot ready = draw();
    isHeld = true;
    frames();
    const Snapshot inert = draw();
    // Half a second more must change nothing, which shows that the first frames already reached
    // the full grey and no fade is under way.
    run(0.5F);
    EXPECT_EQ(draw().differenceFrom(inert), 0);

    isHeld = false;
    frames();
    const float justLetGo = draw().differenceFrom(ready);
    run(0.08F);
    const float meanwhile = draw().differenceFrom(ready);
    // The bounds pin down the fade: right after the release over 80% of the grey is left, 0.08 s
    // later less but still some, and after another 0.2 s none at all.
    EXPECT_GT(justLetGo, 0.8F * inert.differenceFrom(ready));
    EXPECT_GT(justLetGo, meanwhile);
    EXPECT_GT(meanwhile, 0);
    run(0.2F);
    EXPECT_EQ(draw().differenceFrom(ready), 0);
}

}  // namespace
