/*
 * Samples small interface motions at chosen moments on widgets placed under one canvas. startWith
 * boots the game and builds the widgets beside a PauseManager, whose flag the tests flip directly
 * to see which motions wait. Values read in mid-motion have a tolerance, as a motion advances by
 * whole frames, while most end values are compared exactly.
 */
#include "core/pause/PauseManager.h"
#include "engine/scene/Scenes.h"
#include "menus/effects/RectTransVariousMethods.h"
#include "menus/effects/TitleEffects.h"
#include "tests/menus/PagesTest.h"

namespace {

class WidgetEffectsTest : public PagesTest {
protected:
    void startWith(const std::string& widgets) {
        boot();
        build("- {name: Canvas, Canvas: {}, PauseManager: {}, children: [" + widgets + "]}");
    }

    static Widget& widget(const std::string& path) { return *at("Canvas/" + path).get<Widget>(); }
    static void setPaused(bool paused) { PauseManager::instance->Bool_IsGamePaused = paused; }
};

TEST_F(WidgetEffectsTest, ATranslationLoopsAndHoldsDuringAPause) {
    startWith(R"({name: A, Widget: {offset: [-100, 0]}}, {name: B, Widget: {offset: [100, 0]}},
                 {name: Hint, Widget: {}, UITranslation: {rect: ., posStart: ../A, posEnd: ../B}})");
    run(0.75F);
    setPaused(true);
    run(2);
    // The way from -100 to 100 takes one second, so 0.75 s gives 50, and the two paused seconds
    // add nothing.
    EXPECT_NEAR(at("Canvas/Hint").localPosition().x, 50, 8);
    setPaused(false);
    run(0.5F);
    // At 1.25 s of motion the second trip is a quarter done, at -50. It starts again from A; a
    // motion that turned round at B would be at 50 here.
    EXPECT_NEAR(at("Canvas/Hint").localPosition().x, -50, 12);
}

TEST_F(WidgetEffectsTest, TheUnderlineAndTheStripWaitOutAPauseAndEndWhereTheyShould) {
    startWith(R"({name: Line, Widget: {}, Image: {}, DisText: {rectGrp: ., rightLine: ., initSizeDelta: [0, 4]}},
                 {name: Strip, Widget: {}, StripFx: {rect: ., delay: 0.3, targetRectPivot: [1, 0.5, 0]}})");
    // The pause comes before the requests, so both must be remembered and start only when it ends.
    setPaused(true);
    the<DisText>().NewScale(100);
    the<StripFx>().NewScale(0);
    run(2);
    EXPECT_EQ(widget("Line").size.x, 0);
    EXPECT_EQ(widget("Strip").pivotPoint(), Vec2(0));
    setPaused(false);
    run(2);
    // A request of 100 ends at a width of 200, while the height keeps the 4 of initSizeDelta and
    // the line fades out.
    EXPECT_NEAR(widget("Line").size.x, 200, 1);
    EXPECT_EQ(widget("Line").size.y, 4);
    EXPECT_NEAR(the<DisText>().rightLine->color.a, 0, 0.01);
    EXPECT_EQ(widget("Strip").pivotPoint(), Vec2(1, 0.5F));
}

TEST_F(WidgetEffectsTest, ANewRequestReplacesTheMotionAndAHiddenWidgetJumps) {
    startWith("{name: Card, Widget: {}, RectTransVariousMethods: {}}");
    auto& card = the<RectTransVariousMethods>();
    card.ChangePivotSmooth(1);
    run(0.25F);
    EXPECT_NEAR(widget("Card").pivotPoint().y, 0.25, 0.03);
    // Sent while the first motion is a quarter done. The pivot must settle on the second target,
    // which it would not if the first motion went on running.
    card.ChangePivotSmooth(0);
    run(1);
    EXPECT_EQ(widget("Card").pivotPoint(), Vec2(0.5F, 0.4F));
    card.object().setActive(false);
    card.ChangeScaleSmooth(1);
    // Read without a frame in between: a hidden widget cannot play the motion, so it takes the
    // final scale at once.
    EXPECT_EQ(card.object().localScale(), Vec3(1.05F, 1.05F, 1));
}

TEST_F(WidgetEffectsTest, AListScrollsToItsSelectionUntilTheWheelTurns) {
    startWith(R"({name: List, Widget: {size: 200}, ScrollView: {content: Content, followSelection: false},
                  UpDown: {_RefPos: Top, ScrollMovement: 0.1}, children: [
                      {name: Top, Widget: {anchor: top}},
                      {name: Content, Widget: {anchor: top, size: [200, 1000]}, Layout: {flow: column, spacing: 0}, children: [
                          {name: Entry $(index), each: 10, Widget: {size: 100},
                           children: [{name: Row, children: [{name: Button, Button: {}}]}]}]}]})");
    // Ten entries of 100 lie in a window of 200, so Entry 8, at 800 to 900, starts far below it,
    // and Entry 1 then needs the way back up. followSelection is off, which leaves the scrolling
    // to UpDown.
    for (const std::string entry : {"Entry 8", "Entry 1"}) {
        SceneObject& button = at("Canvas/List/Content/" + entry + "/Row/Button");
        eventSystem().select(button);
        run(0.5F);
        EXPECT_TRUE(the<ScrollView>().contains(button.get<Button>()->screenBounds().centre())) << entry;
    }
    input().post(ScrollEvent{{0, -1}});
    frames();
    // Turning the wheel drops the selection, so that the list is not pulled back to the selected
    // entry.
    EXPECT_FALSE(eventSystem().selected());
}

TEST_F(WidgetEffectsTest, AKeyCutsTheSplashShort) {
    useAssets({{"scenes/Splash.yaml", "- name: Next"}});
    build("- {name: Cloud, SplashScreen: {cloudSprite: .}}");
    run(1);
    EXPECT_NEAR(at("Cloud").localScale().x, 2, 0.05);
    press(Key::Space);
    EXPECT_TRUE(runUntil([] { return scenes().activeName() == "Splash"; }, 0.5F));
}

}  // namespace
